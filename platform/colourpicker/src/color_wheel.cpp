/*
 * Shows and edits one colour as a hue ring around a saturation/value square. Hue in degrees,
 * saturation and value from 0 to 1, and alpha are the state from which painting and colour() are
 * derived. A mouse press selects ring or square and feeds positions to dragTo(), while keys change
 * the numbers directly; both paths end in report(), which emits the signals. setColour() writes
 * the same state without emitting.
 */
#include "colourpicker/color_wheel.h"

#include <material/focus_ring.h>
#include <material/theme.h>
#include <material/theme_scope.h>
#include <material/theme_subscriber.h>

#include <QConicalGradient>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace colourpicker {

namespace detail {
void installAccessibleFactory();
}

ColorWheel::ColorWheel(const Geometry& geometry, QWidget* parent) : QWidget(parent), m_geometry(geometry)
{
    detail::installAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Colour wheel"));
    material::ThemeSubscriber::attach(this);
}

QColor ColorWheel::colour() const
{
    // A full turn is the same red as 0, and dragTo() can round a tiny negative angle up to exactly
    // 360, so that end is folded back.
    QColor c = QColor::fromHsvF(float(m_hue >= 360 ? 0 : m_hue / 360.0), float(m_sat), float(m_val));
    c.setAlpha(m_alpha);
    return c.toRgb();
}

void ColorWheel::setColour(const QColor& colour)
{
    const QColor hsv = colour.toHsv();
    if (hsv.hsvHueF() >= 0) // achromatic colours keep the hue shown
        m_hue = hsv.hsvHueF() * 360.0;
    m_sat = hsv.hsvSaturationF();
    m_val = hsv.valueF();
    m_alpha = colour.alpha();
    setAccessibleDescription(colour.name(QColor::HexArgb).toUpper());
    update();
}

QSize ColorWheel::sizeHint() const
{
    const int d = int(std::ceil(m_geometry.diameter));
    return QSize(d, d);
}

QRectF ColorWheel::ringRect() const
{
    const double d = std::min({double(width()), double(height()), m_geometry.diameter});
    return QRectF((width() - d) / 2, (height() - d) / 2, d, d);
}

// The largest square inside the ring: dividing the free radius by the square root of 2 puts the
// corners on that radius. A 200 px ring of width 20 with padding 10 leaves 100 - 20 - 10 = 70, so
// a side of about 99. Too little room gives an empty square.
QRectF ColorWheel::squareRect() const
{
    const QRectF ring = ringRect();
    const double inner = ring.width() / 2 - m_geometry.ringWidth - m_geometry.squarePadding;
    const double half = std::max(0.0, inner / std::numbers::sqrt2);
    return QRectF(ring.center().x() - half, ring.center().y() - half, 2 * half, 2 * half);
}

void ColorWheel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto theme = material::ThemeScope::themeFor(this);
    const QRectF ring = ringRect();
    const QPointF c = ring.center();

    // Hue ring: red at 3 o'clock, hue growing counter-clockwise as QConicalGradient runs.
    QConicalGradient hues(c, 0);
    // Seven stops for six hues: i % 6 makes the last stop red again, so the ring closes without a
    // seam.
    for (int i = 0; i <= 6; ++i)
        hues.setColorAt(i / 6.0, QColor::fromHsvF(float(i % 6) / 6.0f, 1, 1));
    QPainterPath ringPath;
    ringPath.addEllipse(ring);
    ringPath.addEllipse(ring.adjusted(m_geometry.ringWidth, m_geometry.ringWidth, -m_geometry.ringWidth,
                                      -m_geometry.ringWidth));
    ringPath.setFillRule(Qt::OddEvenFill);
    p.fillPath(ringPath, hues);

    // Saturation across, value down.
    const QRectF sq = squareRect();
    QPainterPath sqPath;
    sqPath.addRoundedRect(sq, m_geometry.squareRadius, m_geometry.squareRadius);
    QLinearGradient sat(sq.topLeft(), sq.topRight());
    sat.setColorAt(0, Qt::white);
    sat.setColorAt(1, QColor::fromHsvF(float(m_hue >= 360 ? 0 : m_hue / 360.0), 1, 1));
    p.fillPath(sqPath, sat);
    // Black fading in downwards scales the layer below by the value, so it has to be painted
    // second.
    QLinearGradient val(sq.topLeft(), sq.bottomLeft());
    val.setColorAt(0, QColor(0, 0, 0, 0));
    val.setColorAt(1, QColor(0, 0, 0, 255));
    p.fillPath(sqPath, val);

    // Markers: a ring on the hue, a circle on the saturation/value point.
    const double mid = ring.width() / 2 - m_geometry.ringWidth / 2;
    const double a = m_hue * std::numbers::pi / 180.0;
    // Screen y grows downwards, so the sine is subtracted and hue 90 lands at the top. dragTo()
    // must flip y the same way.
    const QPointF hp(c.x() + mid * std::cos(a), c.y() - mid * std::sin(a));
    const QPointF sp(sq.left() + m_sat * sq.width(), sq.top() + (1 - m_val) * sq.height());
    const double mr = m_geometry.ringWidth / 2 - 1;
    for (const QPointF& pt : {hp, sp}) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 140), 3));
        p.drawEllipse(pt, mr, mr);
        p.setPen(QPen(Qt::white, 1.5));
        p.drawEllipse(pt, mr, mr);
    }
    if (m_keyboardFocus && hasFocus() && theme) {
        QPainterPath focus;
        const double g = material::focusring::gap;
        focus.addEllipse(ring.adjusted(-g + 1, -g + 1, g - 1, g - 1));
        material::focusring::paint(&p, focus, material::focusring::colour(*theme), 2);
    }
}

// Steers the target fixed at press time, even when the pointer has left it. atan2 is negative
// below the centre, so 360 is added: straight down is -90, hence hue 270. Positions outside the
// square clamp to its edges, and an empty square returns before the division.
void ColorWheel::dragTo(const QPointF& pos)
{
    if (m_drag == Drag::ring) {
        const QPointF c = ringRect().center();
        double deg = std::atan2(c.y() - pos.y(), pos.x() - c.x()) * 180.0 / std::numbers::pi;
        if (deg < 0)
            deg += 360;
        m_hue = deg;
    } else if (m_drag == Drag::square) {
        const QRectF sq = squareRect();
        if (sq.width() <= 0)
            return;
        m_sat = std::clamp((pos.x() - sq.left()) / sq.width(), 0.0, 1.0);
        m_val = std::clamp(1 - (pos.y() - sq.top()) / sq.height(), 0.0, 1.0);
    }
    report(false);
}

// A commit emits colourChanged first, then colourCommitted with the same colour; drag steps send
// just the first.
void ColorWheel::report(bool commit)
{
    update();
    const QColor c = colour();
    setAccessibleDescription(c.name(QColor::HexArgb).toUpper());
    emit colourChanged(c);
    if (commit)
        emit colourCommitted(c);
}

void ColorWheel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    m_keyboardFocus = false;
    const QRectF ring = ringRect();
    const QPointF d = e->position() - ring.center();
    const double r = std::hypot(d.x(), d.y());
    // The ring's hit band includes the padding inside it, so a press slightly too far in still
    // grabs the hue.
    if (squareRect().contains(e->position()))
        m_drag = Drag::square;
    else if (r <= ring.width() / 2 && r >= ring.width() / 2 - m_geometry.ringWidth - m_geometry.squarePadding)
        m_drag = Drag::ring;
    else
        m_drag = Drag::none;
    dragTo(e->position());
}

void ColorWheel::mouseMoveEvent(QMouseEvent* e)
{
    if (m_drag != Drag::none)
        dragTo(e->position());
}

void ColorWheel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && m_drag != Drag::none) {
        m_drag = Drag::none;
        report(true);
    }
}

void ColorWheel::keyPressEvent(QKeyEvent* e)
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    switch (e->key()) {
    // Adding 355 stands for -5, because fmod keeps the sign of its first operand: hue 2 steps down
    // to 357, not -3.
    case Qt::Key_Right: m_hue = std::fmod(m_hue + (rtl ? 355 : 5), 360.0); break;
    case Qt::Key_Left: m_hue = std::fmod(m_hue + (rtl ? 5 : 355), 360.0); break;
    case Qt::Key_Up: m_val = std::min(1.0, m_val + 0.05); break;
    case Qt::Key_Down: m_val = std::max(0.0, m_val - 0.05); break;
    case Qt::Key_PageUp: m_sat = std::min(1.0, m_sat + 0.05); break;
    case Qt::Key_PageDown: m_sat = std::max(0.0, m_sat - 0.05); break;
    default: return QWidget::keyPressEvent(e);
    }
    m_keyboardFocus = true;
    report(true);
    e->accept();
}

void ColorWheel::focusInEvent(QFocusEvent* e)
{
    // Tab focus shows the focus ring, a left click hides it and a handled key brings it back.
    m_keyboardFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(e);
}

void ColorWheel::focusOutEvent(QFocusEvent* e)
{
    m_keyboardFocus = false;
    update();
    QWidget::focusOutEvent(e);
}

} // namespace colourpicker
