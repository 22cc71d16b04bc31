#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class WizardFormScreen : public PlaceholderScreen {
public:
    explicit WizardFormScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("WizardFormScreen"), QStringLiteral("Wizard Form"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
