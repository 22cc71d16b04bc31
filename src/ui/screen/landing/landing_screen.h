#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class LandingScreen : public PlaceholderScreen {
public:
    explicit LandingScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("LandingScreen"), QStringLiteral("Landing"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
