#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ProjectDashboardScreen : public PlaceholderScreen {
public:
    explicit ProjectDashboardScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ProjectDashboardScreen"), QStringLiteral("ProjectDashboard"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
