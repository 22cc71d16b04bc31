#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class InvoiceDetailsScreen : public PlaceholderScreen {
public:
    explicit InvoiceDetailsScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("InvoiceDetailsScreen"), QStringLiteral("Invoice Details"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
