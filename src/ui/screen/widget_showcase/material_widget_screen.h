#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class MaterialWidgetScreen : public PlaceholderScreen {
public:
    explicit MaterialWidgetScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("MaterialWidgetScreen"), QStringLiteral("Material Widget"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
