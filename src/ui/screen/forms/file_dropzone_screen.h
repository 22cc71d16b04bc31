#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class FileDropzoneScreen : public PlaceholderScreen {
public:
    explicit FileDropzoneScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("FileDropzoneScreen"), QStringLiteral("File Dropzone"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
