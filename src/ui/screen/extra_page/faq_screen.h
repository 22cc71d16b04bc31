#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class FaqScreen : public PlaceholderScreen {
public:
    explicit FaqScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("FaqScreen"), QStringLiteral("Frequently Asked Questions"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
