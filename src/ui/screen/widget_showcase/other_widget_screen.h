#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class OtherWidgetScreen : public PlaceholderScreen {
public:
    explicit OtherWidgetScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("OtherWidgetScreen"), QStringLiteral("LoadersWidget"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
