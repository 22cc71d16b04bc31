#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class Error500Screen : public PlaceholderScreen {
public:
    explicit Error500Screen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Error500Screen"), QStringLiteral("500"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
