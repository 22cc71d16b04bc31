#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class CalanderScreen : public PlaceholderScreen {
public:
    explicit CalanderScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("CalanderScreen"), QStringLiteral("menu.calendar"), PlaceholderScreen::Heading::key, parent)
    {
    }
};

} // namespace ostrivane
