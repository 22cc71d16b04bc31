#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class DialogWidgetScreen : public PlaceholderScreen {
public:
    explicit DialogWidgetScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("DialogWidgetScreen"), QStringLiteral("Dialog Widget"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
