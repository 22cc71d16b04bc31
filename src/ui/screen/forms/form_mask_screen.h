#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class FormMaskScreen : public PlaceholderScreen {
public:
    explicit FormMaskScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("FormMaskScreen"), QStringLiteral("Form Mask"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
