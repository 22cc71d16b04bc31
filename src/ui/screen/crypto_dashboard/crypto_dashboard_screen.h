#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class CryptoDashboardScreen : public PlaceholderScreen {
public:
    explicit CryptoDashboardScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("CryptoDashboardScreen"), QStringLiteral("Crypto Dashboard"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
