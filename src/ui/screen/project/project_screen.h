#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ProjectScreen : public PlaceholderScreen {
public:
    explicit ProjectScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ProjectScreen"), QStringLiteral("Project"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
