#pragma once

// One segment of a toggle-button group or a segmented button: a checkable button that owns
// its interaction state and ink but paints nothing itself; its group paints the whole row
// (fills, borders, state layers, ink, content, focus ring), so the segments share one outline.

#include "component_support.h"
#include "material/ink_ripple.h"
#include "material/state_layer.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace material::detail {

class Segment : public QAbstractButton {
public:
    explicit Segment(QWidget* group) : QAbstractButton(group), tracker(new InteractionTracker(this))
    {
        setCheckable(true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_TranslucentBackground);
        wireKeyboardClick(this, tracker);
    }

    InteractionState state() const
    {
        InteractionState s = tracker->state();
        s.pressed = s.pressed || isDown();
        s.checked = isChecked();
        return s;
    }

    InteractionTracker* tracker;
    QString iconName;
    int value = 0;

protected:
    void paintEvent(QPaintEvent*) override {}
    // The arrow keys move focus along the row (mirrored right to left); Tab leaves it.
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            const bool forward = (key == Qt::Key_Right) != (layoutDirection() == Qt::RightToLeft);
            const QList<Segment*> row = parentWidget()->findChildren<Segment*>(QString(), Qt::FindDirectChildrenOnly);
            const qsizetype at = row.indexOf(this);
            for (qsizetype i = at + (forward ? 1 : -1); i >= 0 && i < row.size(); i += forward ? 1 : -1)
                if (row[i]->isEnabled()) {
                    row[i]->setFocus(Qt::TabFocusReason);
                    break;
                }
            event->accept();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QAbstractButton::changeEvent(event);
    }
};

// The back of segment `s`, clipped to the row's `outer` shape: its fill (a disabled selected
// segment keeps a faint fill, so the selection still shows) and, while enabled, its state layer
// and ink in `overlay`.
inline void paintSegmentBack(QPainter* p, const Segment* s, const QPainterPath& outer, const QColor& selectedFill,
                             const QColor& unselectedFill, const QColor& overlay, const QColor& onSurface)
{
    QPainterPath cell;
    cell.addRect(QRectF(s->geometry()));
    const QPainterPath shape = outer.intersected(cell);
    QColor fill = s->isChecked() ? selectedFill : unselectedFill;
    if (!s->isEnabled() && s->isChecked())
        fill = StateLayer::withOpacity(onSurface, stateopacity::disabledContainer);
    if (fill.alpha() > 0)
        p->fillPath(shape, fill);
    if (s->isEnabled()) {
        StateLayer::paint(p, shape, overlay, s->state());
        p->save();
        p->translate(s->pos());
        s->tracker->ink()->paint(p, shape.translated(-QPointF(s->pos())), overlay);
        p->restore();
    }
}

// The row's one outline inside `band`; the pen stays set for the lines between segments.
inline void paintSegmentOutline(QPainter* p, const QRectF& band, double radius, const QColor& border, double width)
{
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(border, width));
    const double hw = width / 2;
    p->drawPath(roundedPath(band.adjusted(hw, hw, -hw, -hw), radius - hw));
}

// The keyboard focus ring of the focused enabled segment; the end segments follow the row's
// corner `radius`.
inline void paintSegmentFocusRings(QPainter* p, const QList<Segment*>& segments, double radius, const Theme& theme)
{
    for (const Segment* s : segments)
        if (s->state().focused && s->isEnabled()) {
            const bool end = s == segments.front() || s == segments.back();
            paintFocusRing(p, QRectF(s->geometry()), end ? radius : 0, theme);
        }
}

} // namespace material::detail
