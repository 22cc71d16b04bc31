#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class RegisterScreen : public PlaceholderScreen {
public:
    explicit RegisterScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("RegisterScreen"), QStringLiteral("Register"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
