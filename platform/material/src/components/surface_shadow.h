#pragma once

// Paints a raised surface's shadow onto its parent, so the shadow reaches past the surface's
// own rectangle (a widget cannot paint outside itself, and a clipped shadow shows a hard
// edge). The parent's paint runs first and its children (the surface among them) paint over
// it, so the shadow stands behind the surface and its neighbours. A surface without a parent
// paints its own shadow.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>

class QWidget;

namespace material::detail {

class ShadowCaster : public QObject {
public:
    struct Shape {
        QRectF rect;          // in the surface's coordinates
        double radius = 0;
        double elevation = 0;
        QColor shadow;        // invalid or transparent: none
        bool opaque = false;  // the surface covers its whole shape with an opaque fill
    };
    ShadowCaster(QWidget* surface, std::function<Shape()> describe);

    // True while the parent paints the shadow (the surface then paints none of its own).
    bool castsOnParent() const;
    // Asks the parent to repaint the area the shadow covers, before and after a change.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchParent();
    QRect coveredArea() const;

    QWidget* m_surface;
    QPointer<QWidget> m_parent;
    std::function<Shape()> m_describe;
    QRect m_lastArea;
};

} // namespace material::detail
