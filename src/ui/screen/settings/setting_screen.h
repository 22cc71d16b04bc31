#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class SettingScreen : public PlaceholderScreen {
public:
    explicit SettingScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("SettingScreen"), QStringLiteral("Settings"), PlaceholderScreen::Heading::text, parent)
    {
    }
};

} // namespace ostrivane
