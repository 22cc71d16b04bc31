/*
 * A radio button whose checked state follows its group: a click asks the RadioGroup for a new
 * value, the group emits valueChanged, and each connected Radio compares that value with its own
 * in sync(). Clicks come from the InteractionTracker's activated signal, which calls click() and
 * so reaches nextCheckState(). Painting combines the checked state, the tracker's state and the
 * theme.
 */
#include "material/components/radio.h"

#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/state_layer.h"
#include "material/theme.h"
#include "material/theme_subscriber.h"
#include "selection_support.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

#include <cmath>

namespace material {

RadioGroup::RadioGroup(QObject* parent) : QObject(parent) {}

RadioGroup::RadioGroup(const QVariant& value, QObject* parent) : QObject(parent), m_value(value) {}

void RadioGroup::setValue(const QVariant& value)
{
    // Validity is compared too, as an invalid variant means that nothing is chosen.
    if (value == m_value && value.isValid() == m_value.isValid())
        return;
    m_value = value;
    emit valueChanged(m_value);
}

Radio::Radio(const QVariant& value, RadioGroup* group, QWidget* parent) : QAbstractButton(parent), m_value(value)
{
    setCheckable(true);
    setAutoExclusive(false);  // the group decides, by value
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Before the name: naming may already make the interface, which must have our role.
    selection::installAccessibility();
    setAccessibleName(QStringLiteral("Radio"));
    m_tracker = new InteractionTracker(this);
    connect(m_tracker, &InteractionTracker::activated, this, &QAbstractButton::click);
    ThemeSubscriber::attach(this);
    setGroup(group);
}

void Radio::setGroup(RadioGroup* group)
{
    // The old group must not drive this radio any more; on the first call the connection is empty
    // and this does nothing.
    disconnect(m_groupConnection);
    m_group = group;
    if (m_group)
        m_groupConnection = connect(m_group, &RadioGroup::valueChanged, this, &Radio::sync);
    sync();
}

void Radio::sync()
{
    // No group, or a group with an invalid value, leaves the radio unchecked, so a radio whose own
    // value is invalid is never selected by a group. Two radios with equal values are checked
    // together.
    const bool selected = m_group && m_group->value().isValid() && m_group->value() == m_value;
    setChecked(selected);
    update();
}

void Radio::nextCheckState()
{
    // Choosing sets the group's value; the group then marks every radio of that value.
    if (!m_group) {
        setChecked(m_toggleable ? !isChecked() : true);
        return;
    }
    // An invalid variant clears the choice for the whole group.
    if (isChecked() && m_toggleable)
        m_group->setValue(QVariant());
    else
        m_group->setValue(m_value);
    // setValue() emits nothing if the value is the same, so this radio reads the group again
    // itself.
    sync();
}

void Radio::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    update();
}

RadioTheme Radio::style() const
{
    const auto theme = selection::themeOf(this);
    return m_override ? m_override(*theme) : theme->radio;
}

QSize Radio::sizeHint() const
{
    const auto theme = selection::themeOf(this);
    const double visual = 2 * selection::reactionRadius;
    const double h = selection::tapEdge(*theme, visual, theme->density.vertical);
    const double w = selection::tapEdge(*theme, visual, theme->density.horizontal);
    return QSize(int(std::ceil(w)), int(std::ceil(h)));
}

void Radio::paintEvent(QPaintEvent*)
{
    const auto themePtr = selection::themeOf(this);
    const Theme& theme = *themePtr;
    const RadioTheme s = m_override ? m_override(theme) : theme.radio;
    InteractionState state = m_tracker->state();
    const bool on = isChecked();
    state.checked = on;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();

    QPainterPath reaction;
    reaction.addEllipse(c, selection::reactionRadius, selection::reactionRadius);
    const QColor layerColour = on ? s.overlay : theme.color(Role::onSurface);
    StateLayer::paint(&painter, reaction, layerColour, state);
    if (!state.disabled)
        m_tracker->ink()->paint(&painter, reaction, layerColour);

    // A 2 px ring, with a dot while selected.
    const QColor colour = state.disabled ? s.disabled : (on ? s.fill : s.unselected);
    // The pen is centred on its path, so the radius is 1 less than outer: a size of 20 gives a
    // path at 9, a ring from 8 to 10 and a dot of radius 5.
    const double outer = s.size / 2;
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, outer - 1, outer - 1);
    if (on) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(c, outer / 2, outer / 2);
    }

    if (state.focused && !state.disabled) {
        QPainterPath ring;
        const double r = selection::reactionRadius - focusring::width / 2;
        ring.addEllipse(c, r, r);
        focusring::paint(&painter, ring, theme);
    }
}

bool Radio::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void Radio::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called, since its own press and release handling would click the
    // button besides the tracker. Other mouse buttons, and presses while disabled, are ignored and
    // go on to the parent.
    event->setAccepted(event->button() == Qt::LeftButton && isEnabled());
}

void Radio::mouseReleaseEvent(QMouseEvent* event)
{
    event->setAccepted(event->button() == Qt::LeftButton && isEnabled());
}

void Radio::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace material
