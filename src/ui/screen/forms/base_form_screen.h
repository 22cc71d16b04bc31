#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class BaseFormScreen : public PlaceholderScreen {
public:
    explicit BaseFormScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("BaseFormScreen"), QStringLiteral("Base Form"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
