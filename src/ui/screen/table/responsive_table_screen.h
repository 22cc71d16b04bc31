#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ResponsiveTableScreen : public PlaceholderScreen {
public:
    explicit ResponsiveTableScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ResponsiveTableScreen"), QStringLiteral("Responsive Table"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
