#pragma once

// The loaders page: avatars, tooltips, progress indicators, sliders and the primary text theme,
// each under a centred heading, in one card.

#include "ui/screen/widget_showcase/single_card_page.h"

namespace ostrivane {

class OtherWidgetScreen : public SingleCardPage {
    Q_OBJECT
public:
    explicit OtherWidgetScreen(QWidget* parent = nullptr);
};

} // namespace ostrivane
