#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class EmailScreen : public PlaceholderScreen {
public:
    explicit EmailScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("EmailScreen"), QStringLiteral("menu.email"), PlaceholderScreen::Heading::key, parent)
    {
    }
};

} // namespace ostrivane
