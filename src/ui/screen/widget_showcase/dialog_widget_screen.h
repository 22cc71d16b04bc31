#pragma once

// The dialog page: one card with the alert dialog, time picker and date picker previews.

#include "ui/screen/widget_showcase/single_card_page.h"

namespace ostrivane {

class DialogWidgetScreen : public SingleCardPage {
    Q_OBJECT
public:
    explicit DialogWidgetScreen(QWidget* parent = nullptr);
};

} // namespace ostrivane
