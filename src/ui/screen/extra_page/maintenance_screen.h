#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class MaintenanceScreen : public PlaceholderScreen {
public:
    explicit MaintenanceScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("MaintenanceScreen"), QStringLiteral("Site is Under Maintenance"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
