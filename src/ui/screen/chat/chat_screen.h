#pragma once

// Stand-in until the real page is built: its heading and screen type.
#include "ui/screen/placeholder/placeholder_screen.h"

namespace ostrivane {

class ChatScreen : public PlaceholderScreen {
public:
    explicit ChatScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("ChatScreen"), QStringLiteral("chat.title"), PlaceholderScreen::Heading::key, parent)
    {
    }
};

} // namespace ostrivane
