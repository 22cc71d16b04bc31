#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class TwoStepScreen : public PlaceholderScreen {
public:
    explicit TwoStepScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("TwoStepScreen"), QStringLiteral("Two-Step Verification"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
