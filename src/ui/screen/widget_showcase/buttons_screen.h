#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ButtonsScreen : public PlaceholderScreen {
public:
    explicit ButtonsScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ButtonsScreen"), QStringLiteral("Buttons"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
