/*
 * A single-thumb slider that turns mouse and key input into a value. Positions and keys are
 * converted by the sliderparts functions and reach setValue() through setValueByUser(), which
 * snaps first. setHeld() tracks the drag, and m_held and m_keyShown together decide in
 * refreshIndicator() whether the value bubble shows. The bubble is a separate widget that belongs
 * to the window, so this class must move, hide and delete it itself.
 */
#include "material/components/slider.h"

#include "material/drag_marker.h"
#include "material/ink_ripple.h"
#include "material/state_layer.h"
#include "material/theme.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"
#include "selection_support.h"
#include "slider_parts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace material {

Slider::Slider(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Before the name: naming may already make the interface, which must have our role.
    selection::installAccessibility();
    setAccessibleName(QStringLiteral("Slider"));
    setOwnsDrag(this);
    m_tracker = new InteractionTracker(this);
    ThemeSubscriber::attach(this, [this] {
        if (m_indicator)
            m_indicator->update();
        refreshIndicator();
    });
}

Slider::~Slider()
{
    // The bubble is a child of the window, not of the slider, so it would outlive the slider.
    delete m_indicator;
}

// Bounds in the wrong order are swapped. The current value is clamped into the new range, with a
// signal only if it moved: 80 becomes 50 when the range turns to 0..50. The extra update() is
// needed because an unchanged value now sits at another place on the track.
void Slider::setRange(double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max))
        return;
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    setValue(m_value);
    update();
}

// Clamps but does not snap, so code may set a value between divisions. The comparison follows the
// clamp, so pushing past an end that is already reached emits nothing; the signal comes last, when
// value and bubble agree.
void Slider::setValue(double value)
{
    if (!std::isfinite(value))
        return;
    value = std::clamp(value, m_min, m_max);
    if (value == m_value)
        return;
    m_value = value;
    update();
    refreshIndicator();
    emit valueChanged(m_value);
}

void Slider::setValueByUser(double value)
{
    setValue(sliderparts::snapped(value, m_min, m_max, m_divisions));
}

// Leaves the current value alone; the divisions apply from the next user input on.
void Slider::setDivisions(int divisions)
{
    m_divisions = std::max(0, divisions);
    update();
}

void Slider::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    refreshIndicator();
}

double Slider::keyStep() const
{
    return sliderparts::keyStep(m_min, m_max, m_divisions);
}

void Slider::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    updateGeometry();
    update();
}

SliderTheme Slider::style() const
{
    const auto theme = selection::themeOf(this);
    return m_override ? m_override(*theme) : theme->slider;
}

QStringList Slider::visibleLabels() const
{
    return m_indicator ? m_indicator->texts() : QStringList();
}

QSize Slider::sizeHint() const
{
    return sliderparts::sizeHint(this);
}

QSize Slider::minimumSizeHint() const
{
    return sliderparts::minimumSizeHint(this);
}

double Slider::fraction() const
{
    return sliderparts::fractionOf(m_value, m_min, m_max);
}

double Slider::valueAtX(double x) const
{
    return sliderparts::valueAtX(this, style(), x, m_min, m_max);
}

void Slider::paintEvent(QPaintEvent*)
{
    const auto themePtr = selection::themeOf(this);
    const Theme& theme = *themePtr;
    const SliderTheme s = m_override ? m_override(theme) : theme.slider;
    InteractionState state = m_tracker->state();
    // A drag keeps the thumb looking pressed even when the tracker itself reports no press.
    state.pressed = state.pressed || m_held;
    const auto look = sliderparts::lookFor(theme, s, isEnabled());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF track = sliderparts::trackRect(rect(), look);
    const double f = fraction();
    const QPointF thumb(sliderparts::xAt(track, f, rtl), track.center().y());

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    sliderparts::paintTrack(&p, track, 0.0, f, rtl, look, m_divisions);

    sliderparts::paintThumb(&p, thumb, look, state, theme, isEnabled(), ThemeScope::generationFor(this));
    // Scrolling moves the slider without moving it within its parent: keep the bubble on it.
    if (m_indicator && m_indicator->isVisible())
        refreshIndicator();
}

// Brings the bubble in line with the current state: hidden unless the slider is being dragged or
// was moved by key, has a label, and its style shows one. It is called after any change to these,
// and creates the bubble on first need.
void Slider::refreshIndicator()
{
    const auto theme = selection::themeOf(this);
    const SliderTheme s = m_override ? m_override(*theme) : theme->slider;
    const bool wanted = (m_held || m_keyShown) && isEnabled() && isVisible() && !m_label.isEmpty()
                        && sliderparts::showsIndicator(s, m_divisions);
    if (!wanted) {
        if (m_indicator)
            m_indicator->hide();
        return;
    }
    if (!m_indicator)
        m_indicator = new sliderparts::ValueIndicator(this);
    const auto look = sliderparts::lookFor(*theme, s, true);
    const QRectF track = sliderparts::trackRect(rect(), look);
    const QPointF thumb(sliderparts::xAt(track, fraction(), layoutDirection() == Qt::RightToLeft), track.center().y());
    m_indicator->showBubbles({{thumb, m_label}});
}

// The early return keeps dragStarted and dragEnded in pairs, although release, hiding and
// disabling may each try to end the same drag.
void Slider::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    setDragging(this, held);
    refreshIndicator();
    update();
    if (held)
        emit dragStarted();
    else
        emit dragEnded();
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        event->ignore();
        return;
    }
    m_keyShown = false;
    // Held before the value is set, so dragStarted precedes the first valueChanged.
    setHeld(true);
    setValueByUser(valueAtX(event->position().x()));
    event->accept();
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    // Also stops moves that arrive after hiding or disabling has ended the drag.
    if (!m_held)
        return;
    setValueByUser(valueAtX(event->position().x()));
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_held)
        return;
    // The final value is set before dragEnded, so a listener that reads it there gets the end
    // position.
    setValueByUser(valueAtX(event->position().x()));
    setHeld(false);
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    if (!isEnabled()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const auto target = sliderparts::keyTarget(event->key(), m_value, m_min, m_max, keyStep(),
                                               layoutDirection() == Qt::RightToLeft);
    // Keys that do not move the slider go to the base class, so a parent can still handle them.
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_keyShown = true;
    // The target may lie past the range and is clamped here: 98 plus a step of 5 in 0..100 gives
    // 100.
    setValueByUser(*target);
    // Needed on its own, because at an end of the range setValue() returns early and would not
    // show the bubble.
    refreshIndicator();
    event->accept();
}

void Slider::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // A bubble shown by key stays until the focus leaves or a mouse press takes over.
    m_keyShown = false;
    refreshIndicator();
}

void Slider::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden slider may never see the button release, so the drag ends here.
    setHeld(false);
    if (m_indicator)
        m_indicator->hide();
}

void Slider::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setHeld(false);
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
}

} // namespace material
