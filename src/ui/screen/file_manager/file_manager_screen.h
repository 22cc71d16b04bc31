#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class FileManagerScreen : public PlaceholderScreen {
public:
    explicit FileManagerScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("FileManagerScreen"), QStringLiteral("File Manager"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
