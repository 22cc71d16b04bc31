#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ProductScreen : public PlaceholderScreen {
public:
    explicit ProductScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ProductScreen"), QStringLiteral("Product"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
