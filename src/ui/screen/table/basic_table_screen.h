#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class BasicTableScreen : public PlaceholderScreen {
public:
    explicit BasicTableScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("BasicTableScreen"), QStringLiteral("Basic Table"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
