#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class JobDashboardScreen : public PlaceholderScreen {
public:
    explicit JobDashboardScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("JobDashboardScreen"), QStringLiteral("JobDashboard"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
