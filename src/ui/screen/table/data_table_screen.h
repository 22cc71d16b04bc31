#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class DataTableScreen : public PlaceholderScreen {
public:
    explicit DataTableScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("DataTableScreen"), QStringLiteral("DataTable"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
