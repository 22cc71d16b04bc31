#pragma once

// MenuBar: a menu bar that lives in a layout (never the platform's native bar). MaterialStyle
// paints it from MenuBarTheme (fill, radius, elevation, height) and its items from
// MenuItemTheme; its menus are pop-up menus with their shadow. Accelerators ("&File") and
// keyboard use are the bar's own.

#include <QMenuBar>

namespace material {

class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar(QWidget* parent = nullptr);
};

} // namespace material
