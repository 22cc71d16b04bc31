#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ProjectGridViewScreen : public PlaceholderScreen {
public:
    explicit ProjectGridViewScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ProjectGridViewScreen"), QStringLiteral("Project Grid View"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
