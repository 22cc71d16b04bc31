#pragma once

// The tabs page: the two tab bars and the navigation components, each with its explanation,
// in one card.

#include "ui/screen/widget_showcase/single_card_page.h"

namespace ostrivane {

class TabWidgetScreen : public SingleCardPage {
    Q_OBJECT
public:
    explicit TabWidgetScreen(QWidget* parent = nullptr);
};

} // namespace ostrivane
