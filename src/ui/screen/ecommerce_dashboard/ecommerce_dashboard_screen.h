#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class EcommerceDashboardScreen : public PlaceholderScreen {
public:
    explicit EcommerceDashboardScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("EcommerceDashboardScreen"), QStringLiteral("eCommerce"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
