#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ChartsScreen : public PlaceholderScreen {
public:
    explicit ChartsScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ChartsScreen"), QStringLiteral("charts.title"), PlaceholderScreen::Heading::key, parent)
    {
    }
};

} // namespace ostrivane
