#pragma once

// One segment of a toggle-button group or a segmented button: a checkable button that owns
// its interaction state and ink but paints nothing itself; its group paints the whole row
// (fills, borders, state layers, ink, content, focus ring), so the segments share one outline.

#include "component_support.h"
#include "material/state_layer.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QList>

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

} // namespace material::detail
