#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class SalesDashboardScreen : public PlaceholderScreen {
public:
    explicit SalesDashboardScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("SalesDashboardScreen"), QStringLiteral("SalesDashboard"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
