#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ToasrWidgetScreen : public PlaceholderScreen {
public:
    explicit ToasrWidgetScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ToasrWidgetScreen"), QStringLiteral("Toast Widget"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
