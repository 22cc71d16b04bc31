#pragma once

#include <QWidget>

namespace material {

// A widget that drags by itself (a slider thumb, a switch thumb, a carousel, a long-pressed
// chip) carries this marker, so the application's drag-to-scroll handling neither holds its
// press back nor turns its drags into scrolling. The marker covers the widget's whole subtree;
// on a scroll area (or its viewport) it means "this area scrolls by its own rules".
inline constexpr char ownsDragProperty[] = "m3ownsDrag";

// Set while the pointer holds a control's thumb; the theme cross-fade waits for its release.
inline constexpr char draggingProperty[] = "m3dragging";

inline void setOwnsDrag(QWidget* widget, bool owns = true)
{
    widget->setProperty(ownsDragProperty, owns);
}

inline bool ownsDrag(const QWidget* widget)
{
    return widget && widget->property(ownsDragProperty).toBool();
}

inline void setDragging(QWidget* widget, bool dragging)
{
    widget->setProperty(draggingProperty, dragging);
}

} // namespace material
