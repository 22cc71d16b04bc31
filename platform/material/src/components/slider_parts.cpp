/*
 * Geometry, key handling and painting shared by the sliders, as functions without state, plus the
 * widget that shows the value bubbles. lookFor() picks sizes and colours, trackRect() places the
 * track from them, and xAt() and fractionAt() convert between pixels and fractions; painting and
 * hit-testing both use these, so the thumb lies where a click would put it. ValueIndicator is a
 * child of the slider's window. showBubbles() sizes it around its bubbles, and its paintEvent()
 * calls the same bubbleRect() in its own coordinates.
 */
#include "slider_parts.h"

#include "material/elevation_painter.h"
#include "material/focus_ring.h"
#include "material/state_layer.h"
#include "selection_support.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace material::sliderparts {

// For 0..100 the step is 25 with 4 divisions and 5 without divisions.
double keyStep(double min, double max, int divisions)
{
    const double span = max - min;
    return divisions > 0 ? span / divisions : span / 20.0;
}

// Returns a raw target that may lie outside the range or between divisions, so the caller must
// clamp and snap it. Only Left and Right are mirrored; Up, Down, Home and End keep their meaning
// right to left. On a continuous slider a page key moves 10 of 20 steps, half the range. nullopt
// means the key is not for the slider.
std::optional<double> keyTarget(int key, double current, double min, double max, double step, bool rtl)
{
    switch (key) {
    case Qt::Key_Left: return current + (rtl ? step : -step);
    case Qt::Key_Right: return current + (rtl ? -step : step);
    case Qt::Key_Up: return current + step;
    case Qt::Key_Down: return current - step;
    case Qt::Key_PageUp: return current + 10 * step;
    case Qt::Key_PageDown: return current - 10 * step;
    case Qt::Key_Home: return min;
    case Qt::Key_End: return max;
    default: return std::nullopt;
    }
}

double valueAtX(const QWidget* slider, const SliderTheme& s, double x, double min, double max)
{
    const auto theme = selection::themeOf(slider);
    // Only the sizes matter here and they do not depend on the enabled state, so true will do.
    const auto look = lookFor(*theme, s, true);
    const QRectF track = trackRect(slider->rect(), look);
    // With a track from x = 20 to 220 and a range of 0..100, x = 70 is fraction 0.25 and value 25,
    // or 75 right to left.
    return min + fractionAt(track, x, slider->layoutDirection() == Qt::RightToLeft) * (max - min);
}

QSize sizeHint(const QWidget* slider)
{
    const auto theme = selection::themeOf(slider);
    // Based on the reaction circle, which is wider than the track, so that the circle has room.
    const double h = selection::tapEdge(*theme, 2 * overlayRadius, theme->density.vertical);
    return QSize(int(2 * trackInset + 144), int(std::ceil(h)));
}

QSize minimumSizeHint(const QWidget* slider)
{
    return QSize(int(2 * trackInset + 48), sizeHint(slider).height());
}

Look lookFor(const Theme& theme, const SliderTheme& s, bool enabled)
{
    Look l;
    l.trackHeight = s.trackHeight;
    l.thumbRadius = s.thumbRadius;
    l.overlay = s.overlay;
    const QColor onSurface = theme.color(Role::onSurface);
    if (enabled) {
        l.active = s.activeTrack;
        l.inactive = s.inactiveTrack;
        l.thumb = s.thumb;
        l.activeTick = StateLayer::withOpacity(theme.color(Role::onPrimary), 0.38);
        l.inactiveTick = StateLayer::withOpacity(theme.color(Role::onSurfaceVariant), 0.38);
    } else {
        // The style's own disabled colour wins; an invalid one means it set none.
        l.active = s.disabled.isValid() ? s.disabled : StateLayer::withOpacity(onSurface, stateopacity::disabledContent);
        l.inactive = StateLayer::withOpacity(onSurface, stateopacity::disabledContainer);
        // A disabled thumb is opaque, so the track does not show through it.
        l.thumb = selection::over(theme.color(Role::surface), l.active);
        l.activeTick = StateLayer::withOpacity(theme.color(Role::surface), 0.38);
        l.inactiveTick = StateLayer::withOpacity(onSurface, 0.38);
    }
    return l;
}

// The rectangle spans the thumb's centre positions, not the painted ends. The inset is at least
// the thumb radius, so the thumb stays inside the widget at both ends. A widget narrower than two
// insets gives width 0.
QRectF trackRect(const QRectF& bounds, const Look& look)
{
    const double inset = std::max(trackInset, look.thumbRadius);
    const double w = std::max(0.0, bounds.width() - 2 * inset);
    return QRectF(bounds.left() + inset, bounds.center().y() - look.trackHeight / 2, w, look.trackHeight);
}

double xAt(const QRectF& track, double fraction, bool rtl)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    return rtl ? track.right() - fraction * track.width() : track.left() + fraction * track.width();
}

double fractionAt(const QRectF& track, double x, bool rtl)
{
    // A track without width has no positions to tell apart; returning 0 avoids dividing by zero.
    if (track.width() <= 0)
        return 0;
    const double f = (x - track.left()) / track.width();
    return std::clamp(rtl ? 1.0 - f : f, 0.0, 1.0);
}

double snapped(double value, double min, double max, int divisions)
{
    // Written as a negation so that a NaN bound also ends here, along with an empty range.
    if (!(max > min))
        return min;
    value = std::clamp(value, min, max);
    if (divisions > 0) {
        const double step = (max - min) / divisions;
        // Counts steps from min, not from 0. In 0..100 with 4 divisions, 60 is 2.4 steps, rounds
        // to 2 and gives 50.
        value = min + std::round((value - min) / step) * step;
    }
    // Clamped again, since the multiplication can land a rounding error past max.
    return std::clamp(value, min, max);
}

void paintTrack(QPainter* p, const QRectF& track, double from, double to, bool rtl, const Look& look, int divisions)
{
    const double r = track.height() / 2;
    // The track's round ends reach past the extreme thumb centres by half its height.
    const QRectF full = track.adjusted(-r, 0, r, 0);
    QPainterPath all;
    all.addRoundedRect(full, r, r);
    const double x1 = xAt(track, from, rtl), x2 = xAt(track, to, rtl);
    QRectF active(std::min(x1, x2), track.top(), std::abs(x2 - x1), track.height());
    // A span that begins at the start of the track also fills the round cap there, which lies on
    // the right in right-to-left layouts. A range that begins further in leaves the cap inactive.
    if (from <= 0)
        active = rtl ? active.adjusted(0, 0, r, 0) : active.adjusted(-r, 0, 0, 0);
    // The two parts side by side, so see-through colours (the disabled look) do not stack.
    QPainterPath a;
    if (active.width() > 0)
        a.addRect(active);
    p->fillPath(all.subtracted(a), look.inactive);
    if (active.width() > 0)
        p->fillPath(all.intersected(a), look.active);
    // Ticks are left out when they would sit closer together than the track is high. A 200 px
    // track 4 px high shows them for 50 divisions, 4 px apart, but not for 100.
    if (divisions > 0 && track.width() / divisions >= 2 * r) {
        p->setPen(Qt::NoPen);
        const double tick = std::max(1.0, r / 2);
        // Inclusive, so both ends get a tick: 4 divisions draw 5.
        for (int i = 0; i <= divisions; ++i) {
            const double f = double(i) / divisions;
            const bool inActive = f >= std::min(from, to) && f <= std::max(from, to);
            p->setBrush(inActive ? look.activeTick : look.inactiveTick);
            p->drawEllipse(QPointF(xAt(track, f, rtl), track.center().y()), tick, tick);
        }
    }
}

// Paints from back to front: reaction circle, shadow, thumb, focus ring. The thumb must come after
// the first two, which would otherwise tint it.
void paintThumb(QPainter* p, const QPointF& centre, const Look& look, const InteractionState& state,
                const Theme& theme, bool enabled, std::uint64_t generation)
{
    QPainterPath reaction;
    reaction.addEllipse(centre, overlayRadius, overlayRadius);
    StateLayer::paint(p, reaction, look.overlay, state);
    const double r = look.thumbRadius;
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    if (!theme.useMaterial3 && enabled)
        ElevationPainter::paintShadow(p, box, r, 1, theme.color(Role::shadow), generation);
    p->setPen(Qt::NoPen);
    p->setBrush(look.thumb);
    p->drawEllipse(box);
    if (state.focused && enabled) {
        QPainterPath ring;
        // The path runs along the middle of the ring's stroke, so half the width is added to keep
        // the full gap clear around the thumb.
        const double ringRadius = r + focusring::gap + focusring::width / 2;
        ring.addEllipse(centre, ringRadius, ringRadius);
        focusring::paint(p, ring, theme);
    }
}

bool showsIndicator(const SliderTheme& s, int divisions)
{
    switch (s.showValueIndicator) {
    case ShowValueIndicator::onlyForDiscrete: return divisions > 0;
    case ShowValueIndicator::onlyForContinuous: return divisions <= 0;
    case ShowValueIndicator::always: return true;
    case ShowValueIndicator::never: return false;
    }
    // Reached only by a value outside the enum; such a value shows no bubble.
    return false;
}

namespace {
constexpr double kBubbleHeight = 28;
constexpr double kBubblePadding = 12;
constexpr double kPointer = 6;     // the pointer under a rectangular bubble
constexpr double kDropRadius = 16; // the round head of a drop bubble
constexpr double kGap = 4;         // between the thumb and the bubble's tip
} // namespace

// Parented to the window, so a bubble above the slider is not clipped to the slider's bounds. It
// ignores the mouse so that it cannot take events from what it covers, and stays hidden until
// showBubbles() has content.
ValueIndicator::ValueIndicator(QWidget* slider) : QWidget(slider ? slider->window() : nullptr), m_slider(slider)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

// The origin is the slider's top left corner in the coordinates the caller wants: the window's in
// showBubbles(), the indicator's own in paintEvent(). The result includes the pointer, whose tip
// is the middle of the bottom edge.
QRectF ValueIndicator::bubbleRect(const Bubble& b, const QFontMetricsF& fm, const QPointF& origin) const
{
    const auto theme = selection::themeOf(m_slider);
    const QPointF tip = origin + b.thumb - QPointF(0, theme->slider.thumbRadius + kGap);
    if (theme->slider.indicatorType == scheme::QuilloSliderIndicatorType::drop) {
        // The head grows with the text: 40 px of text gives a radius of max(16, 26) = 26, so a box
        // 52 wide and 58 high.
        const double r = std::max(kDropRadius, fm.horizontalAdvance(b.text) / 2 + 6);
        return QRectF(tip.x() - r, tip.y() - 2 * r - kPointer, 2 * r, 2 * r + kPointer);
    }
    // At least as wide as high. A text of 30 px gives 54, while one of 2 px would give 26 and is
    // raised to 28.
    const double w = std::max(kBubbleHeight, fm.horizontalAdvance(b.text) + 2 * kBubblePadding);
    return QRectF(tip.x() - w / 2, tip.y() - kBubbleHeight - kPointer, w, kBubbleHeight + kPointer);
}

void ValueIndicator::showBubbles(const QList<Bubble>& bubbles)
{
    // Must be worked out before m_bubbles is replaced below.
    const bool same = bubbles.size() == m_bubbles.size()
                      && std::equal(bubbles.begin(), bubbles.end(), m_bubbles.begin(), [](const Bubble& a, const Bubble& b) {
                             return a.thumb == b.thumb && a.text == b.text;
                         });
    m_bubbles = bubbles;
    if (!m_slider || bubbles.isEmpty() || !m_slider->isVisible()) {
        hide();
        return;
    }
    // The slider may have moved to another window. setParent() hides the indicator, so the
    // unchanged check below fails and it is shown again.
    if (parentWidget() != m_slider->window())
        setParent(m_slider->window());
    const auto theme = selection::themeOf(m_slider);
    const QFontMetricsF fm(theme->textTheme.labelMedium.font);
    const QPointF origin = m_slider->mapTo(m_slider->window(), QPoint(0, 0));
    QRectF all;
    for (const Bubble& b : bubbles)
        all |= bubbleRect(b, fm, origin);
    // Rounded out to whole pixels, plus one more on each side for antialiased edges.
    const QRect box = all.toAlignedRect().adjusted(-1, -1, 1, 1);
    // The slider repaints under the bubble; an unchanged bubble must not ask for another paint.
    if (same && isVisible() && geometry() == box)
        return;
    setGeometry(box);
    // Puts the bubble above sibling widgets that were added or raised since.
    raise();
    show();
    update();
}

// Empty while hidden, even though m_bubbles still holds the last texts.
QStringList ValueIndicator::texts() const
{
    QStringList out;
    if (isVisible())
        for (const Bubble& b : m_bubbles)
            out << b.text;
    return out;
}

void ValueIndicator::paintEvent(QPaintEvent*)
{
    if (!m_slider)
        return;
    const auto themePtr = selection::themeOf(m_slider);
    const Theme& theme = *themePtr;
    const SliderTheme& s = theme.slider;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(theme.textTheme.labelMedium.font);
    const QFontMetricsF fm(theme.textTheme.labelMedium.font);
    // Subtracting the indicator's own position turns window coordinates into its local ones.
    const QPointF origin = m_slider->mapTo(m_slider->window(), QPoint(0, 0)) - QPointF(pos());
    for (const Bubble& b : m_bubbles) {
        const QRectF r = bubbleRect(b, fm, origin);
        QPainterPath shape;
        QRectF textBox;
        if (s.indicatorType == scheme::QuilloSliderIndicatorType::drop) {
            const double rad = r.width() / 2;
            const QPointF head(r.center().x(), r.top() + rad);
            shape.addEllipse(head, rad, rad);
            QPainterPath tipPath;
            // At 0.7 of the radius both ways, the corner lies just inside the circle at 45 degrees
            // (0.7 * 1.414 is about 0.99), so the tip overlaps the head without a notch.
            tipPath.moveTo(head.x() - rad * 0.7, head.y() + rad * 0.7);
            tipPath.lineTo(r.center().x(), r.bottom());
            tipPath.lineTo(head.x() + rad * 0.7, head.y() + rad * 0.7);
            tipPath.closeSubpath();
            // Joined into one outline, so the overlap is not painted twice when the colour is
            // see-through.
            shape = shape.united(tipPath);
            textBox = QRectF(head.x() - rad, head.y() - rad, 2 * rad, 2 * rad);
        } else {
            const QRectF body(r.left(), r.top(), r.width(), kBubbleHeight);
            shape.addRoundedRect(body, 4, 4);
            QPainterPath tipPath;
            // Starts half a pixel inside the body, so no thin seam shows where the pointer meets
            // it.
            tipPath.moveTo(r.center().x() - kPointer, body.bottom() - 0.5);
            tipPath.lineTo(r.center().x(), r.bottom());
            tipPath.lineTo(r.center().x() + kPointer, body.bottom() - 0.5);
            tipPath.closeSubpath();
            shape = shape.united(tipPath);
            textBox = body;
        }
        p.fillPath(shape, s.valueIndicator);
        p.setPen(s.valueIndicatorText);
        p.drawText(textBox, Qt::AlignCenter, b.text);
    }
}

} // namespace material::sliderparts
