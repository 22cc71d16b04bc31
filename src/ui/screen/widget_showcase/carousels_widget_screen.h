#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class CarouselsWidgetScreen : public PlaceholderScreen {
public:
    explicit CarouselsWidgetScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("CarouselsWidgetScreen"), QStringLiteral("Carousels Widget"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
