#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class CustomerScreen : public PlaceholderScreen {
public:
    explicit CustomerScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("CustomerScreen"), QStringLiteral("Customer"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
