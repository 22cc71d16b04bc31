// Sliders and scroll bars: how MaterialStyle sizes and paints them.

#include "material_style_parts.h"

#include <QPainter>
#include <QRadialGradient>
#include <QSlider>
#include <QStyleOption>

#include <algorithm>

namespace material::stylepart::sliders {

using enum QStyle::StateFlag;
using enum QStyle::SubControl;
using enum QStyle::SubElement;
using enum QStyle::PrimitiveElement;
using enum QStyle::ControlElement;
using enum QStyle::ComplexControl;

// CC_Slider
std::optional<QRect> sliderRect(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
                                const QStyleOptionComplex* o, QStyle::SubControl sc, const QWidget* w)
{
    const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(o);
    if (!s)
        return std::nullopt;
    const bool horizontal = s->orientation == Qt::Horizontal;
    const QRect r = s->rect;
    const int thumb = int(kThumbSize);
    // The thumb's state layer (40) needs room at both ends of the track.
    const int endPad = int(kToggleTarget / 2 - kThumbSize / 2);
    // The end padding is 20 - 10 = 10, so a slider 200 long has a groove of 180.
    const int length = (horizontal ? r.width() : r.height()) - 2 * endPad;
    // The thumb's leading edge travels over the groove less the thumb's own length: 180 - 20 =
    // 160. The floor at 0 covers sliders too short to hold the thumb.
    const int span = std::max(0, length - thumb);
    // This is the offset of the thumb's leading edge within the groove. Value 50 of 0 to 100 gives
    // 80, so the handle starts at 10 + 80 = 90 and its centre lies at 100, the middle of a slider
    // 200 long. `upsideDown` counts from the far end instead.
    const int pos = QStyle::sliderPositionFromValue(s->minimum, s->maximum, s->sliderPosition, span, s->upsideDown);
    if (sc == SC_SliderHandle) {
        if (horizontal)
            return QRect(r.left() + endPad + pos, r.top() + (r.height() - thumb) / 2, thumb, thumb);
        return QRect(r.left() + (r.width() - thumb) / 2, r.top() + endPad + pos, thumb, thumb);
    }
    // The groove keeps the full cross size of the widget; slider() draws its thin track inside it,
    // lined up with the thumb's centre.
    if (sc == SC_SliderGroove) {
        if (horizontal)
            return QRect(r.left() + endPad, r.top(), length, r.height());
        return QRect(r.left(), r.top() + endPad, r.width(), length);
    }
    return r;
}

// CC_ScrollBar
std::optional<QRect> scrollBarRect(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
                                   const QStyleOptionComplex* o, QStyle::SubControl sc, const QWidget* w)
{
    const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(o);
    if (!s)
        return std::nullopt;
    const bool horizontal = s->orientation == Qt::Horizontal;
    const QRect r = s->rect;
    const int length = horizontal ? r.width() : r.height();
    const int range = s->maximum - s->minimum;
    int sliderLen = length;
    if (range > 0) {
        // The thumb shows the visible share of the content: length 200, range 300 and page step
        // 100 give 200 * 100 / 400 = 50. The 64-bit product keeps a long bar with a large page
        // step from overflowing. With a range of 0 the thumb keeps the full length.
        sliderLen = int(qint64(length) * s->pageStep / (range + s->pageStep));
        // The lower bound is itself limited to `length`, since std::clamp needs its bounds in
        // order and a very short bar can be smaller than the style's minimum thumb.
        sliderLen = std::clamp(sliderLen, std::min(length, style.pixelMetric(QStyle::PM_ScrollBarSliderMin, o, w)), length);
    }
    // The thumb can only travel over what it leaves free. With length 200 and a thumb of 50 that
    // is 150, so position 150 of 0 to 300 starts at 75.
    const int start = QStyle::sliderPositionFromValue(s->minimum, s->maximum, s->sliderPosition, length - sliderLen, s->upsideDown);
    auto along = [&](int from, int len) {
        return horizontal ? QRect(r.left() + from, r.top(), len, r.height()) : QRect(r.left(), r.top() + from, r.width(), len);
    };
    switch (sc) {
    case SC_ScrollBarSubLine:
    case SC_ScrollBarAddLine:
        // Empty rectangles leave nothing to click, and the thumb's travel above uses the whole
        // length accordingly.
        return QRect();  // no arrow buttons
    case SC_ScrollBarGroove:
        return r;
    case SC_ScrollBarSlider:
        return along(start, sliderLen);
    case SC_ScrollBarSubPage:
        // The two page areas and the thumb must tile the bar without gaps or overlap. In the
        // example above they cover 0 to 74, 75 to 124 and 125 to 199.
        return along(0, start);
    case SC_ScrollBarAddPage:
        return along(start + sliderLen, length - start - sliderLen);
    default:
        return QRect();
    }
}

// CC_Slider
bool slider(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
            const QStyleOptionComplex* o, QPainter* p, const QWidget* w)
{
    const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(o);
    if (!s)
        return false;
    const InteractionState st = stateOf(o, w);
    const bool horizontal = s->orientation == Qt::Horizontal;
    // The rectangles come from the style instead of being worked out again, so the painting
    // follows the same geometry that the style reports for mouse handling.
    const QRect groove = style.subControlRect(CC_Slider, s, SC_SliderGroove, w);
    const QRect handle = style.subControlRect(CC_Slider, s, SC_SliderHandle, w);
    // Converting to QRectF first gives the true centre. For a handle from 90 to 109 that is 100,
    // where QRect::center() would round to 99.
    const QPointF c = QRectF(handle).center();
    const double th = t.sliderTrackHeight;
    const QColor active = st.disabled ? t.sliderDisabled : t.sliderActive;
    const QColor inactive = st.disabled ? alpha(t.onSurface, stateopacity::disabledContainer) : t.sliderInactive;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QRectF track = horizontal ? QRectF(groove.left(), c.y() - th / 2, groove.width(), th)
                              : QRectF(c.x() - th / 2, groove.top(), th, groove.height());
    fillRounded(p, track, th / 2, inactive);
    // The active part runs from the minimum's end of the track to the thumb.
    QRectF done;
    // `upsideDown` puts the minimum at the right or bottom end, so the active part then runs from
    // the thumb's centre to that end.
    if (horizontal)
        done = s->upsideDown ? QRectF(c.x(), track.top(), track.right() - c.x(), th)
                             : QRectF(track.left(), track.top(), c.x() - track.left(), th);
    else
        done = s->upsideDown ? QRectF(track.left(), c.y(), th, track.bottom() - c.y())
                             : QRectF(track.left(), track.top(), th, c.y() - track.top());
    if (!done.isEmpty())
        fillRounded(p, done, th / 2, active);
    if (s->tickPosition != QSlider::NoTicks && s->maximum > s->minimum) {
        // Without a tick interval the page step is used, and the floor of 1 keeps the loop below
        // advancing when that is 0.
        const int interval = s->tickInterval > 0 ? s->tickInterval : std::max(1, s->pageStep);
        const int span = (horizontal ? groove.width() : groove.height()) - int(kThumbSize);
        for (int v = s->minimum; v <= s->maximum; v += interval) {
            // This repeats the thumb's mapping from sliderRect() and adds half a thumb, so a dot
            // falls where the thumb's centre would be for that value. The two must change
            // together.
            const int pos = QStyle::sliderPositionFromValue(s->minimum, s->maximum, v, span, s->upsideDown) + int(kThumbSize / 2);
            const QPointF dot = horizontal ? QPointF(groove.left() + pos, c.y()) : QPointF(c.x(), groove.top() + pos);
            // Dots on the active part need a colour that contrasts with it. They are drawn before
            // the thumb, which then covers the one at its own position.
            const bool inDone = done.contains(dot);
            p->setPen(Qt::NoPen);
            p->setBrush(inDone ? alpha(t.onPrimary, 0.54) : alpha(t.onSurfaceVariant, 0.54));
            p->drawEllipse(dot, 1, 1);
        }
    }
    QPainterPath halo;
    // The radius of 20 matches the end padding in sliderRect(): at the minimum the thumb's centre
    // is 10 + 10 = 20 from the widget's edge, so the halo just fits.
    halo.addEllipse(c, kToggleTarget / 2, kToggleTarget / 2);
    InteractionState thumbState = st;
    // Only a press on the handle itself shows the pressed layer; a press elsewhere on the groove
    // does not.
    thumbState.pressed = s->activeSubControls & SC_SliderHandle && (s->state & State_Sunken);
    thumbState.focused = keyboardFocus(o, w);
    StateLayer::paint(p, halo, t.sliderThumb, thumbState);
    // The upper limit is half the handle rectangle, so the visible thumb cannot outgrow the area
    // that reacts to the mouse.
    const double thumbR = std::clamp(t.sliderThumbRadius, 2.0, kThumbSize / 2);
    const QColor thumbColour = st.disabled ? t.sliderDisabled : t.sliderThumb;
    const bool thumbShadow = !st.disabled && t.shadow.isValid();
    // The shadow reaches thumbR + 1.5 around a centre shifted down by 1, so at most thumbR + 2.5.
    // The margin of 4 holds that and the antialiased edge.
    const double reach = thumbR + 4;
    // The key has to carry everything that changes the thumb's look: radius, presence of a shadow
    // and both colours. A new input to the drawing below must be added here too, or differently
    // looking thumbs would share one key.
    const ShapeKey thumbKey{kSliderThumb, {thumbR, thumbShadow ? 1.0 : 0.0},
                            {keyColour(thumbColour), thumbShadow ? keyColour(t.shadow) : 0u}};
    ShapeCache::paint(p, QRectF(c.x() - reach, c.y() - reach, 2 * reach, 2 * reach), thumbKey, [&](QPainter* q) {
        q->setPen(Qt::NoPen);
        q->setBrush(thumbColour);
        if (thumbShadow) {
            // The thumb's low elevation: a soft disc just below it (cheaper than a blurred patch).
            QRadialGradient g(c + QPointF(0, 1), thumbR + 1.5);
            // The colour is even up to the thumb's edge and fades only outside it. For a radius of
            // 10 the first stop is at 10 / 11.5, about 0.87.
            g.setColorAt(thumbR / (thumbR + 1.5), alpha(t.shadow, 0.25));
            g.setColorAt(1.0, alpha(t.shadow, 0.0));
            q->setBrush(g);
            q->drawEllipse(c + QPointF(0, 1), thumbR + 1.5, thumbR + 1.5);
            q->setBrush(thumbColour);
        }
        q->drawEllipse(c, thumbR, thumbR);
    });
    p->restore();
    return true;
}

// CC_ScrollBar
bool scrollBar(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
               const QStyleOptionComplex* o, QPainter* p, const QWidget* w)
{
    const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(o);
    if (!s)
        return false;
    const bool horizontal = s->orientation == Qt::Horizontal;
    const QRect slider = style.subControlRect(CC_ScrollBar, s, SC_ScrollBarSlider, w);
    // With nothing to scroll the thumb would fill the bar, so none is drawn. True still stops the
    // fallback to the base style.
    if (s->maximum == s->minimum)
        return true;
    const bool hot = (s->state & State_MouseOver) || (s->activeSubControls & SC_ScrollBarSlider);
    const double thick = hot ? t.scrollBarThickness : t.scrollBarThickness * 0.75;
    // The thumb hangs 2 from the outer edge, so it thickens inwards on hover. On a vertical bar 12
    // wide with a thickness of 8 it starts at x = 2 when hot and at x = 4 when idle, where it is 6
    // thick. The `+ 1` makes up for QRect's inclusive right and bottom.
    QRectF thumb = horizontal ? QRectF(slider.left() + 2, slider.bottom() + 1 - 2 - thick, slider.width() - 4, thick)
                              : QRectF(slider.right() + 1 - 2 - thick, slider.top() + 2, thick, slider.height() - 4);
    // In right-to-left layouts the outer edge of a vertical bar is the left one, so the gap of 2
    // moves there.
    if (!horizontal && s->direction == Qt::RightToLeft)
        thumb.moveLeft(slider.left() + 2);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const bool enabled = s->state & State_Enabled;
    p->fillPath(roundedPath(thumb, thick / 2),
                !enabled ? alpha(t.onSurface, stateopacity::disabledContainer) : (hot ? t.scrollThumbHover : t.scrollThumb));
    p->restore();
    return true;
}

} // namespace material::stylepart::sliders
