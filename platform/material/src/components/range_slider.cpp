/*
 * A slider with two thumbs on one range. Mouse and keyboard both end in moveActiveTo(), which
 * snaps the value, holds the active thumb at its neighbour and hands the pair to setValues(),
 * where the values are put in order, stored and announced by valuesChanged. setHeld() brackets a
 * drag with dragStarted and dragEnded. The labels float in a separate indicator, which
 * refreshIndicator() shows, places or hides according to m_held, m_keyShown and the widget's
 * state, so it has to run after those change.
 */
#include "material/components/range_slider.h"

#include "material/drag_marker.h"
#include "material/state_layer.h"
#include "material/theme.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"
#include "selection_support.h"
#include "slider_parts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace material {

RangeSlider::RangeSlider(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Before the name: naming may already make the interface, which must have our role.
    selection::installAccessibility();
    setAccessibleName(QStringLiteral("Range slider"));
    setOwnsDrag(this);
    m_tracker = new InteractionTracker(this);
    ThemeSubscriber::attach(this, [this] {
        // The indicator is a widget of its own, so the slider's repaint would leave it in the old
        // theme.
        if (m_indicator)
            m_indicator->update();
        refreshIndicator();
    });
}

RangeSlider::~RangeSlider()
{
    delete m_indicator;
}

void RangeSlider::setRange(double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max))
        return;
    // std::clamp needs the lower bound first, so reversed bounds are put in order here.
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    // Pulls the thumbs into the new range: 20 and 80 in a range of 0 to 50 become 20 and 50, with
    // a signal. If the values stay, setValues() returns early, yet their places on the track have
    // changed, hence the update() below.
    setValues(m_start, m_end);
    update();
}

void RangeSlider::setValues(double start, double end)
{
    if (!std::isfinite(start) || !std::isfinite(end))
        return;
    start = std::clamp(start, m_min, m_max);
    end = std::clamp(end, m_min, m_max);
    if (start > end)
        std::swap(start, end);
    if (start == m_start && end == m_end)
        return;
    m_start = start;
    m_end = end;
    update();
    refreshIndicator();
    // Sent last, so a listener that reads the slider or sets it again finds the new pair.
    emit valuesChanged(m_start, m_end);
}

void RangeSlider::setDivisions(int divisions)
{
    // Stored values are not snapped here; that happens at the next move of a thumb.
    m_divisions = std::max(0, divisions);
    update();
}

void RangeSlider::setLabels(const QString& startLabel, const QString& endLabel)
{
    if (startLabel == m_startLabel && endLabel == m_endLabel)
        return;
    m_startLabel = startLabel;
    m_endLabel = endLabel;
    refreshIndicator();
}

void RangeSlider::setActiveThumb(Thumb thumb)
{
    m_active = thumb;
    update();
}

void RangeSlider::setActiveValueByUser(double value)
{
    moveActiveTo(value);
}

void RangeSlider::moveActiveTo(double value)
{
    const double v = sliderparts::snapped(value, m_min, m_max, m_divisions);
    // The thumb stops at its neighbour. With 20 and 60 and the start thumb active, a move to 75
    // gives 60 and 60; passed on raw, setValues() would swap the pair to 60 and 75 and the end
    // thumb would move instead.
    if (m_active == Thumb::start)
        setValues(std::min(v, m_end), m_end);
    else
        setValues(m_start, std::max(v, m_start));
}

double RangeSlider::keyStep() const
{
    return sliderparts::keyStep(m_min, m_max, m_divisions);
}

void RangeSlider::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    update();
}

SliderTheme RangeSlider::style() const
{
    const auto theme = selection::themeOf(this);
    return m_override ? m_override(*theme) : theme->slider;
}

QStringList RangeSlider::visibleLabels() const
{
    return m_indicator ? m_indicator->texts() : QStringList();
}

QSize RangeSlider::sizeHint() const
{
    return sliderparts::sizeHint(this);
}

QSize RangeSlider::minimumSizeHint() const
{
    return sliderparts::minimumSizeHint(this);
}

double RangeSlider::fractionOf(double v) const
{
    return sliderparts::fractionOf(v, m_min, m_max);
}

double RangeSlider::valueAtX(double x) const
{
    return sliderparts::valueAtX(this, style(), x, m_min, m_max);
}

void RangeSlider::paintEvent(QPaintEvent*)
{
    const auto themePtr = selection::themeOf(this);
    const Theme& theme = *themePtr;
    const SliderTheme s = m_override ? m_override(theme) : theme.slider;
    const auto look = sliderparts::lookFor(theme, s, isEnabled());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF track = sliderparts::trackRect(rect(), look);
    const double f1 = fractionOf(m_start), f2 = fractionOf(m_end);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    sliderparts::paintTrack(&p, track, f1, f2, rtl, look, m_divisions);

    InteractionState base = m_tracker->state();
    for (Thumb t : {Thumb::start, Thumb::end}) {
        const QPointF c(sliderparts::xAt(track, t == Thumb::start ? f1 : f2, rtl), track.center().y());
        InteractionState state = base;
        // Only the thumb in use shows the press and the keyboard.
        const bool inUse = t == m_active;
        state.pressed = inUse && (base.pressed || m_held);
        state.focused = inUse && base.focused;
        state.hovered = base.hovered && inUse;
        sliderparts::paintThumb(&p, c, look, state, theme, isEnabled(), ThemeScope::generationFor(this));
    }
    // A resize or a change of direction moves the thumbs without calling refreshIndicator(), so
    // open bubbles are placed again from the repaint.
    if (m_indicator && m_indicator->isVisible())
        refreshIndicator();
}

void RangeSlider::refreshIndicator()
{
    const auto theme = selection::themeOf(this);
    const SliderTheme s = m_override ? m_override(*theme) : theme->slider;
    const bool wanted = (m_held || m_keyShown) && isEnabled() && isVisible()
                        && sliderparts::showsIndicator(s, m_divisions);
    QList<sliderparts::ValueIndicator::Bubble> bubbles;
    if (wanted) {
        const auto look = sliderparts::lookFor(*theme, s, true);
        const QRectF track = sliderparts::trackRect(rect(), look);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        if (!m_startLabel.isEmpty())
            bubbles.append({QPointF(sliderparts::xAt(track, fractionOf(m_start), rtl), track.center().y()), m_startLabel});
        if (!m_endLabel.isEmpty())
            bubbles.append({QPointF(sliderparts::xAt(track, fractionOf(m_end), rtl), track.center().y()), m_endLabel});
    }
    if (bubbles.isEmpty()) {
        if (m_indicator)
            m_indicator->hide();
        return;
    }
    if (!m_indicator)
        m_indicator = new sliderparts::ValueIndicator(this);
    m_indicator->showBubbles(bubbles);
}

void RangeSlider::setHeld(bool held)
{
    // Release, hiding and disabling can all end a drag; this check lets just the first of them
    // emit dragEnded.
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

void RangeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        event->ignore();
        return;
    }
    m_keyShown = false;
    const double v = valueAtX(event->position().x());
    m_pressX = event->position().x();
    m_undecided = false;
    // If both sit at 50 and keyStep() is 2, a press at 50.8 stays undecided, while one at 53 takes
    // the end thumb at once.
    if (m_start == m_end) {
        // Both thumbs under the press: the side of the press, or the first move, picks one.
        if (std::abs(v - m_start) <= keyStep() / 2)
            m_undecided = true;
        else
            m_active = v < m_start ? Thumb::start : Thumb::end;
    } else {
        // The nearer thumb wins and a tie goes to the start: between 20 and 60, a press at 40
        // takes the start thumb.
        m_active = std::abs(v - m_start) <= std::abs(v - m_end) ? Thumb::start : Thumb::end;
    }
    // Before the move, so that dragStarted comes ahead of the first valuesChanged.
    setHeld(true);
    if (!m_undecided)
        moveActiveTo(v);
    event->accept();
}

void RangeSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_held)
        return;
    const double x = event->position().x();
    if (m_undecided) {
        if (std::abs(x - m_pressX) < QApplication::styleHints()->startDragDistance() / 2.0)
            return;
        // In a right-to-left layout a move to the right lowers the value, so the comparison flips
        // and takes the start thumb.
        const bool towardsEnd = (x > m_pressX) != (layoutDirection() == Qt::RightToLeft);
        m_active = towardsEnd ? Thumb::end : Thumb::start;
        m_undecided = false;
    }
    moveActiveTo(valueAtX(x));
}

void RangeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_held)
        return;
    // A press that never chose a thumb leaves the values alone.
    if (!m_undecided)
        moveActiveTo(valueAtX(event->position().x()));
    m_undecided = false;
    setHeld(false);
}

void RangeSlider::keyPressEvent(QKeyEvent* event)
{
    if (!isEnabled()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const double current = m_active == Thumb::start ? m_start : m_end;
    const auto target = sliderparts::keyTarget(event->key(), current, m_min, m_max, keyStep(),
                                               layoutDirection() == Qt::RightToLeft);
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Set before the move, since setValues() refreshes the indicator. At the end of the range
    // nothing changes and setValues() returns early, so the explicit refresh below still shows the
    // bubbles.
    m_keyShown = true;
    moveActiveTo(*target);
    refreshIndicator();
    event->accept();
}

void RangeSlider::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Tab enters at the start thumb and Shift+Tab at the end one, matching focusNextPrevChild().
    // Other reasons, such as a click, keep the active thumb.
    if (event->reason() == Qt::TabFocusReason)
        m_active = Thumb::start;
    else if (event->reason() == Qt::BacktabFocusReason)
        m_active = Thumb::end;
    update();
}

bool RangeSlider::focusNextPrevChild(bool next)
{
    // Tab visits both thumbs before it leaves the slider.
    if (next && m_active == Thumb::start) {
        setActiveThumb(Thumb::end);
        return true;
    }
    if (!next && m_active == Thumb::end) {
        setActiveThumb(Thumb::start);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void RangeSlider::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_keyShown = false;
    refreshIndicator();
}

void RangeSlider::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The release may not reach a hidden widget, so the drag ends here. Without a drag setHeld()
    // returns early, and bubbles shown by the keyboard need the hide() below.
    setHeld(false);
    if (m_indicator)
        m_indicator->hide();
}

void RangeSlider::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setHeld(false);
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
}

} // namespace material
