#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class InvoiceScreen : public PlaceholderScreen {
public:
    explicit InvoiceScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("InvoiceScreen"), QStringLiteral("Invoice"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
