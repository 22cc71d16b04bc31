#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class NestedFormScreen : public PlaceholderScreen {
public:
    explicit NestedFormScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("NestedFormScreen"), QStringLiteral("Nested Form"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
