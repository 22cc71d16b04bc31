#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class PricingScreen : public PlaceholderScreen {
public:
    explicit PricingScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("PricingScreen"), QStringLiteral("Pricing Plans"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
