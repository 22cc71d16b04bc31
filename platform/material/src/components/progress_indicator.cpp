/*
 * Draws a circular and a linear progress indicator on a shared base that holds an optional value
 * and an endless animation. A set value is painted as a fixed fraction. An empty one makes the
 * base run the animation, whose valueChanged handler stores a phase from 0 to 1 and asks for a
 * repaint. Both paintEvent() methods work out the whole picture from the value, the phase, the
 * size and the style. Changes of value or visibility go through updateAnimation(), which starts or
 * stops the loop.
 */
#include "material/components/progress_indicator.h"

#include "material/theme.h"
#include "material/theme_subscriber.h"
#include "selection_support.h"

#include <motion/motion.h>

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr int kCircularCycleMs = 1333 * 2;
// Both the duration of the animation and the divisor for the millisecond figures in the linear
// paintEvent(), so a change here affects the two together.
constexpr int kLinearCycleMs = 1800;

// A Material motion curve over part [begin, end] of a cycle (0 before, 1 after).
double interval(double t, double begin, double end, const QEasingCurve& curve)
{
    if (t <= begin)
        return 0;
    if (t >= end)
        return 1;
    return curve.valueForProgress((t - begin) / (end - begin));
}

QEasingCurve bezier(double x1, double y1, double x2, double y2)
{
    // A spline starts at (0, 0) implicitly; the segment has to end at (1, 1) for the curve to
    // cover the whole progress range.
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return c;
}

} // namespace

ProgressIndicatorBase::ProgressIndicatorBase(int cycleMs, QWidget* parent) : QWidget(parent)
{
    selection::installAccessibility();
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(QStringLiteral("Progress"));
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setLoopCount(-1);
    m_animation->setDuration(cycleMs);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_phase = v.toDouble();
        update();
    });
    ThemeSubscriber::attach(this);
}

void ProgressIndicatorBase::setValue(std::optional<double> value)
{
    // NaN and infinities become 0 before the clamp: NaN would pass through std::clamp and never
    // compare equal to m_value, so the check below could not stop a repeated call.
    if (value && !std::isfinite(*value))
        value = 0.0;
    if (value)
        value = std::clamp(*value, 0.0, 1.0);
    if (value == m_value)
        return;
    m_value = value;
    updateAnimation();
    update();
}

void ProgressIndicatorBase::setStyleOverride(StyleOverride style)
{
    m_override = std::move(style);
    // The size hints read the style, so the layout has to ask for them again.
    updateGeometry();
    update();
}

ProgressIndicatorTheme ProgressIndicatorBase::style() const
{
    const auto theme = selection::themeOf(this);
    return m_override ? m_override(*theme) : theme->progressIndicator;
}

bool ProgressIndicatorBase::isAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void ProgressIndicatorBase::updateAnimation()
{
    const int cycle = m_animation->duration();
    // A zero from motion::duration() keeps the indeterminate form still, at its last phase.
    const bool run = !m_value && isVisible() && motion::duration(cycle) > 0;
    if (run && !isAnimating())
        m_animation->start();
    else if (!run && isAnimating())
        m_animation->stop();
}

void ProgressIndicatorBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateAnimation();
}

void ProgressIndicatorBase::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateAnimation();
}

// ----- circular -----

CircularProgressIndicator::CircularProgressIndicator(QWidget* parent) : ProgressIndicatorBase(kCircularCycleMs, parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

double CircularProgressIndicator::strokeWidth() const
{
    return style().circularStrokeWidth;
}

QSize CircularProgressIndicator::sizeHint() const
{
    const int edge = int(std::ceil(style().circularSize));
    return QSize(edge, edge);
}

QSize CircularProgressIndicator::minimumSizeHint() const
{
    return sizeHint();
}

void CircularProgressIndicator::paintEvent(QPaintEvent*)
{
    const ProgressIndicatorTheme s = style();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double stroke = s.circularStrokeWidth;
    // Half the pen falls outside its path, so the box shrinks by one stroke: 36 px with a stroke
    // of 4 gives a side of 32, starting at 2. A widget thinner than the stroke gives 0.
    const double side = std::max(0.0, std::min(width(), height()) - stroke);
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    if (s.circularTrack.alpha() > 0) {
        p.setPen(QPen(s.circularTrack, stroke));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(box);
    }
    double startDeg = 90;  // twelve o'clock, in Qt's counter-clockwise degrees
    double spanDeg = 0;
    if (value()) {
        spanDeg = -360.0 * *value();
    } else {
        // The arc grows from a sliver to three quarters and back while the whole turns.
        const double t = phase();
        // Goes 0, 1, 0 as t goes 0, 0.5, 1, so the arc spans 10, 270 and again 10 degrees.
        const double breathe = 0.5 - 0.5 * std::cos(2.0 * M_PI * t);
        spanDeg = -(10.0 + 260.0 * breathe);
        // Ends where it began: 90 at t = 0 and -630 at t = 1, which is the same angle two turns
        // on, so the loop shows no jump.
        startDeg = 90.0 - 720.0 * t - 90.0 * breathe;
    }
    if (spanDeg == 0)
        return;
    p.setPen(QPen(s.colour, stroke, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(box, int(std::lround(startDeg * 16)), int(std::lround(spanDeg * 16)));
}

// ----- linear -----

LinearProgressIndicator::LinearProgressIndicator(QWidget* parent) : ProgressIndicatorBase(kLinearCycleMs, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize LinearProgressIndicator::sizeHint() const
{
    return QSize(200, int(std::ceil(style().linearHeight)));
}

QSize LinearProgressIndicator::minimumSizeHint() const
{
    return QSize(16, sizeHint().height());
}

void LinearProgressIndicator::paintEvent(QPaintEvent*)
{
    const ProgressIndicatorTheme s = style();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double h = std::min<double>(s.linearHeight, height());
    const QRectF track(0, (height() - h) / 2.0, width(), h);
    p.fillRect(track, s.linearTrack);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Takes fractions in reading direction and mirrors them for right-to-left: on a 200 px track,
    // 0 to 0.25 then starts at x = 150 instead of 0. An empty or reversed stretch draws nothing.
    auto bar = [&](double from, double to) {
        from = std::clamp(from, 0.0, 1.0);
        to = std::clamp(to, 0.0, 1.0);
        if (to <= from)
            return;
        const double x1 = rtl ? track.right() - to * track.width() : track.left() + from * track.width();
        p.fillRect(QRectF(x1, track.top(), (to - from) * track.width(), h), s.colour);
    };
    if (value()) {
        bar(0.0, *value());
        return;
    }
    // Two lines chase across the track, each with its own head and tail curves.
    static const QEasingCurve head1 = bezier(0.2, 0.0, 0.8, 1.0);
    static const QEasingCurve tail1 = bezier(0.4, 0.0, 1.0, 1.0);
    static const QEasingCurve head2 = bezier(0.0, 0.0, 0.65, 1.0);
    static const QEasingCurve tail2 = bezier(0.10, 0.0, 0.45, 1.0);
    const double t = phase();
    const double c = kLinearCycleMs;
    // The stretch between a tail and its head is the line. At 900 ms the first head has arrived at
    // 1 while its tail, moving from 333 to 1083, is still under way. At 0 and 1800 ms both lines
    // are empty, so the loop joins.
    bar(interval(t, 333 / c, 1083 / c, tail1), interval(t, 0, 750 / c, head1));
    bar(interval(t, 1267 / c, 1800 / c, tail2), interval(t, 1000 / c, 1567 / c, head2));
}

} // namespace material
