#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ModelWidgetScreen : public PlaceholderScreen {
public:
    explicit ModelWidgetScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ModelWidgetScreen"), QStringLiteral("ModelWidget"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
