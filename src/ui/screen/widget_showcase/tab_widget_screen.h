#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class TabWidgetScreen : public PlaceholderScreen {
public:
    explicit TabWidgetScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("TabWidgetScreen"), QStringLiteral("TabWidget"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
