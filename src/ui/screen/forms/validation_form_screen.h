#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ValidationFormScreen : public PlaceholderScreen {
public:
    explicit ValidationFormScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ValidationFormScreen"), QStringLiteral("Validation Form"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
