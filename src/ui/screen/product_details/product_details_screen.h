#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ProductDetailsScreen : public PlaceholderScreen {
public:
    explicit ProductDetailsScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ProductDetailsScreen"), QStringLiteral("Product Details"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
