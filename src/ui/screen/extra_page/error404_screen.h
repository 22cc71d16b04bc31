#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class Error404Screen : public PlaceholderScreen {
public:
    explicit Error404Screen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Error404Screen"), QStringLiteral("extraPages.error404.title"), PlaceholderScreen::Heading::key, parent)
    {
    }
};

} // namespace ostrivane
