#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class CreateInvoiceScreen : public PlaceholderScreen {
public:
    explicit CreateInvoiceScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("CreateInvoiceScreen"), QStringLiteral("Create Invoice"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
