/*
 * Adds a partial state to QAbstractButton's checked flag and paints the result. Partial is stored
 * as the checked flag plus m_partial, and checkState() folds the two into one value. Mouse input
 * is left to the interaction tracker, whose activated() calls click(); that runs nextCheckState()
 * and setCheckState(), and checkStateSet() then repaints and emits checkStateChanged(). Colours
 * and sizes are resolved from the theme on each paint, so a style change needs just a repaint.
 */
#include "material/components/checkbox.h"

#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/state_layer.h"
#include "material/theme.h"
#include "material/theme_subscriber.h"
#include "selection_support.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace material {

Checkbox::Checkbox(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Before the name: naming may already make the interface, which must have our role.
    selection::installAccessibility();
    setAccessibleName(QStringLiteral("Checkbox"));
    m_tracker = new InteractionTracker(this);
    // click() does nothing on a disabled button; on an enabled one it runs nextCheckState() before
    // emitting clicked(), so slots there read the new state.
    connect(m_tracker, &InteractionTracker::activated, this, &QAbstractButton::click);
    ThemeSubscriber::attach(this);
}

void Checkbox::setTristate(bool tristate)
{
    m_tristate = tristate;
    // The checked flag stays true on this path, so toggled() is not emitted; checkStateChanged()
    // is what reports the move from partial to checked.
    if (!tristate && m_partial)
        setCheckState(Qt::Checked);
}

Qt::CheckState Checkbox::checkState() const
{
    if (m_partial)
        return Qt::PartiallyChecked;
    return isChecked() ? Qt::Checked : Qt::Unchecked;
}

void Checkbox::setCheckState(Qt::CheckState state)
{
    const bool partial = state == Qt::PartiallyChecked;
    // Together with setTristate(false), which clears a partial state, this keeps m_partial from
    // being set while m_tristate is false.
    if (partial)
        m_tristate = true;
    const bool wasChecked = isChecked();
    // Must precede setChecked(): slots on toggled() run inside that call and read checkState(),
    // which tests m_partial first. In the other order, going from unchecked to partial would look
    // like plain checked to them.
    m_partial = partial;
    setChecked(state != Qt::Unchecked);
    // setChecked() reports only changes of the checked flag.
    if (wasChecked == isChecked())
        checkStateSet();
}

void Checkbox::nextCheckState()
{
    if (!m_tristate) {
        setCheckState(isChecked() ? Qt::Unchecked : Qt::Checked);
        return;
    }
    // The step from checked to partial leaves the checked flag true, so listeners that need it
    // must use checkStateChanged() rather than toggled().
    switch (checkState()) {
    case Qt::Unchecked: setCheckState(Qt::Checked); break;
    case Qt::Checked: setCheckState(Qt::PartiallyChecked); break;
    case Qt::PartiallyChecked: setCheckState(Qt::Unchecked); break;
    }
}

void Checkbox::checkStateSet()
{
    QAbstractButton::checkStateSet();
    // A direct setChecked(false) bypasses setCheckState(), so m_partial is dropped here; otherwise
    // checkState() would still answer partial for an unchecked box.
    if (!isChecked())
        m_partial = false;
    const Qt::CheckState now = checkState();
    update();
    // One change can reach this hook more than once, so m_reported filters repeats. It is updated
    // before the signal so that a slot calling setCheckState() compares against the current value.
    if (now != m_reported) {
        m_reported = now;
        emit checkStateChanged(now);
    }
}

// No updateGeometry() is needed: sizeHint() depends on the reaction radius and the theme, not on
// the overridden style.
void Checkbox::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    update();
}

CheckboxTheme Checkbox::style() const
{
    const auto theme = selection::themeOf(this);
    return m_override ? m_override(*theme) : theme->checkbox;
}

QSize Checkbox::sizeHint() const
{
    const auto theme = selection::themeOf(this);
    const double visual = 2 * selection::reactionRadius;
    const double h = selection::tapEdge(*theme, visual, theme->density.vertical);
    const double w = selection::tapEdge(*theme, visual, theme->density.horizontal);
    return QSize(int(std::ceil(w)), int(std::ceil(h)));
}

void Checkbox::paintEvent(QPaintEvent*)
{
    const auto themePtr = selection::themeOf(this);
    const Theme& theme = *themePtr;
    const CheckboxTheme s = m_override ? m_override(theme) : theme.checkbox;
    InteractionState state = m_tracker->state();
    const Qt::CheckState cs = checkState();
    const bool marked = cs != Qt::Unchecked;
    // Changes the local copy so that a partial box gets the same state layer treatment as a
    // checked one.
    state.checked = marked;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();

    // State layer and ink in the reaction circle.
    QPainterPath reaction;
    reaction.addEllipse(c, selection::reactionRadius, selection::reactionRadius);
    const QColor layerColour = marked ? s.overlay : theme.color(Role::onSurface);
    StateLayer::paint(&painter, reaction, layerColour, state);
    if (!state.disabled)
        m_tracker->ink()->paint(&painter, reaction, layerColour);

    // The box: filled when marked, outlined otherwise.
    const double e = s.size;
    const QRectF box(c.x() - e / 2, c.y() - e / 2, e, e);
    if (marked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(state.disabled ? s.disabled : s.fill);
        painter.drawRoundedRect(box, s.radius, s.radius);
        // The mark: the surface shows through a disabled box.
        QPen mark(state.disabled ? theme.color(Role::surface) : s.check, 2);
        mark.setCapStyle(Qt::SquareCap);
        mark.setJoinStyle(Qt::MiterJoin);
        painter.setPen(mark);
        painter.setBrush(Qt::NoBrush);
        // The mark is laid out on an 18-unit grid that scales with the box. At e = 18 the tick
        // runs from 3.5 to 7 to 14.5 across, falling 3.5 and then rising 7.5, so both strokes lie
        // at 45 degrees.
        const double u = e / 18.0;
        if (cs == Qt::PartiallyChecked) {
            painter.drawLine(QPointF(box.left() + 4 * u, c.y()), QPointF(box.right() - 4 * u, c.y()));
        } else {
            QPainterPath tick;
            tick.moveTo(box.left() + 3.5 * u, c.y() + 0.5 * u);
            tick.lineTo(box.left() + 7 * u, c.y() + 4 * u);
            tick.lineTo(box.right() - 3.5 * u, c.y() - 3.5 * u);
            painter.drawPath(tick);
        }
    } else {
        const double w = s.borderWidth;
        // A pen straddles its path, so the path moves in by half the width: with w = 2 it moves in
        // by 1 and the stroke's outer edge meets the filled box's edge. The corner radius shrinks
        // equally, stopping at 0.
        const QRectF in = box.adjusted(w / 2, w / 2, -w / 2, -w / 2);
        painter.setPen(QPen(state.disabled ? s.disabled : s.border, w));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(in, std::max(0.0, s.radius - w / 2), std::max(0.0, s.radius - w / 2));
    }

    if (state.focused && !state.disabled) {
        QPainterPath ring;
        const double r = selection::reactionRadius - focusring::width / 2;
        ring.addEllipse(c, r, r);
        focusring::paint(&painter, ring, theme);
    }
}

bool Checkbox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

// The tracker turns a press and a release inside into activated(); the base class must not
// click a second time.
void Checkbox::mousePressEvent(QMouseEvent* event)
{
    // Other buttons are left unaccepted and can reach the parent. As the base handler is not
    // called, isDown() does not follow the mouse here.
    event->setAccepted(event->button() == Qt::LeftButton && isEnabled());
}

void Checkbox::mouseReleaseEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton && isEnabled());
}

void Checkbox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace material
