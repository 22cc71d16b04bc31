#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class EditableTableScreen : public PlaceholderScreen {
public:
    explicit EditableTableScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("EditableTableScreen"), QStringLiteral("Editable Table"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
