#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ForgetPasswordScreen : public PlaceholderScreen {
public:
    explicit ForgetPasswordScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ForgetPasswordScreen"), QStringLiteral("Forgot Password"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
