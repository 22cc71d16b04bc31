#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class PortfolioScreen : public PlaceholderScreen {
public:
    explicit PortfolioScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("PortfolioScreen"), QStringLiteral("Portfolio"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
