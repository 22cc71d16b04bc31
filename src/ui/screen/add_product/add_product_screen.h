#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class AddProductScreen : public PlaceholderScreen {
public:
    explicit AddProductScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("AddProductScreen"), QStringLiteral("menu.addProduct"), PlaceholderScreen::Heading::key, parent)
    {
    }
};

} // namespace ostrivane
