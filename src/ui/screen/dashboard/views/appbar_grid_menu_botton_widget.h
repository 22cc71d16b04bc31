#pragma once

// The app bar's mega-menu button: an outlined dashboard icon that opens a wide panel of three
// columns of links below it (start edges aligned). The links are demonstration content and
// do nothing.

#include "ui/widget/app_large_dropdown_widget.h"

namespace ostrivane {

// The panel: a heading and three columns of seven links, 740 wide.
class AppbarGridMenuButtonWidget : public DropDownBox {
public:
    static constexpr int kWidth = 740;
    explicit AppbarGridMenuButtonWidget(QWidget* parent = nullptr);
};

class AppbarMenuBottonWidget : public AppLargeDropDownWidget {
    Q_OBJECT
public:
    explicit AppbarMenuBottonWidget(QWidget* parent = nullptr);
};

} // namespace ostrivane
