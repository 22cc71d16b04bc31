#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class LoginScreen : public PlaceholderScreen {
public:
    explicit LoginScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("LoginScreen"), QStringLiteral("Login"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
