#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ComingSoonScreen : public PlaceholderScreen {
public:
    explicit ComingSoonScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ComingSoonScreen"), QStringLiteral("Coming Soon"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
