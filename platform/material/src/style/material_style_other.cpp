// Progress bars, tooltips and focus frames: how MaterialStyle sizes and paints them.

#include "material_style_parts.h"

#include <QDateTime>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>

#include <motion/motion.h>
#include <algorithm>
#include <cmath>

namespace material::stylepart::other {

using enum QStyle::StateFlag;
using enum QStyle::SubControl;
using enum QStyle::SubElement;
using enum QStyle::PrimitiveElement;
using enum QStyle::ControlElement;
using enum QStyle::ComplexControl;

// CT_ProgressBar
std::optional<QSize> progressBarSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                     const QStyleOption* o, const QSize& size, const QWidget* w)
{
    // The width passes through; only the height is decided. A missing height counts as 12 and a
    // given one is capped at 24, but the track plus 8 is the floor and can exceed that cap. With a
    // track of 4, a height of 30 gives 24 and a height of 0 gives 12; a track of 20 gives 28 in
    // both cases.
    return QSize(size.width(), std::max(int(t.progressHeight) + 8, size.height() > 0 ? std::min(size.height(), 24) : 12));
}

// PE_PanelTipLabel
bool tipPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
              const QStyleOption* o, QPainter* p, const QWidget* w)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Rounded corners leave pixels unpainted, which only works when the tip's window is
    // translucent. An opaque one gets the whole rectangle filled, so no corner is left without a
    // background.
    if (w && w->testAttribute(Qt::WA_TranslucentBackground))
        p->fillPath(roundedPath(o->rect, t.tooltipRadius), t.tooltipBackground);
    else
        p->fillRect(o->rect, t.tooltipBackground);
    p->restore();
    return true;
}

// PE_FrameFocusRect
bool focusRect(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
               const QStyleOption* o, QPainter* p, const QWidget* w)
{
    // Returning true claims the primitive, so the entry point does not fall back to the base
    // style's focus rectangle.
    return true;  // each control draws its own Material focus indication
}

// CE_ProgressBar
bool progressBar(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                 const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* pb = qstyleoption_cast<const QStyleOptionProgressBar*>(o);
    if (!pb)
        return false;
    const bool horizontal = pb->state & State_Horizontal;
    // Equal bounds, such as Qt's 0 and 0, mean that the amount of work is unknown. Such a bar gets
    // the sweeping segment and no label.
    const bool busy = pb->minimum == pb->maximum;
    const bool enabled = pb->state & State_Enabled;
    QRect r = pb->rect;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (!horizontal) {
        // Painted as a horizontal bar turned by a quarter, growing upwards.
        p->translate(r.left(), r.bottom() + 1);
        // After this turn, local x runs up the screen and local y runs to the right, so the code
        // below needs no vertical case. A bar 10 wide and 100 high becomes a 100 by 10 rectangle
        // at the origin.
        p->rotate(-90);
        r = QRect(0, 0, r.height(), r.width());
    }
    QRect label;
    if (pb->textVisible && !busy && horizontal) {
        // Room is reserved for "100%" whatever the current text is, so the track keeps its length
        // while the number grows.
        const int lw = labelWidth(QStringLiteral("100%"), p->font()) + 8;
        // The label must be cut out before `r` is narrowed, as both steps measure from the full
        // rectangle. With a width of 200 and `lw` 40, the label takes 160 to 199 and the track 0
        // to 159; right-to-left mirrors them to 0 to 39 and 40 to 199.
        label = QStyle::visualRect(pb->direction, r, QRect(r.right() - lw + 1, r.top(), lw, r.height()));
        r = QStyle::visualRect(pb->direction, r, QRect(r.left(), r.top(), r.width() - lw, r.height()));
    }
    const double th = t.progressHeight;
    const QRectF track(r.left(), r.top() + (r.height() - th) / 2.0, r.width(), th);
    const QColor active = enabled ? t.progress : alpha(t.onSurface, stateopacity::disabledContent);
    fillRounded(p, track, th / 2, enabled ? t.progressTrack : alpha(t.onSurface, stateopacity::disabledContainer));
    // Right-to-left layout and inverted appearance each flip the filling end, so both together
    // cancel out.
    const bool reverse = (pb->direction == Qt::RightToLeft) != pb->invertedAppearance;
    QRectF part;
    if (busy) {
        // A segment sweeping across the track, timed by the clock so it needs no timer state.
        const double period = 1800.0;
        const double phase = motion::animationsEnabled()
                                 ? std::fmod(double(QDateTime::currentMSecsSinceEpoch()), period) / period
                                 : 0.0;
        const double segW = track.width() * 0.4;
        // The segment starts just outside the left end and leaves just past the right one. On a
        // track of 200 starting at 0 it is 80 long and `x` runs from -80 to 200, with 60 at half
        // phase; the intersection trims whatever sticks out.
        const double x = track.left() - segW + phase * (track.width() + segW);
        part = QRectF(x, track.top(), segW, th).intersected(track);
        // Each paint books the next one about a frame ahead, so the sweep stops by itself once the
        // bar is no longer busy or no longer painted. The widget is the timer's context, so the
        // call is dropped if it is destroyed first.
        if (w && motion::animationsEnabled())
            QTimer::singleShot(16, const_cast<QWidget*>(w), qOverload<>(&QWidget::update));
    } else {
        // Subtracting as doubles avoids integer overflow on extreme bounds. A maximum below the
        // minimum gives a negative range and hence an empty bar, and progress below the minimum is
        // clamped to 0.
        const double range = double(pb->maximum) - pb->minimum;
        const double frac = range > 0 ? std::clamp((double(pb->progress) - pb->minimum) / range, 0.0, 1.0) : 0.0;
        part = QRectF(track.left(), track.top(), track.width() * frac, th);
    }
    if (reverse && !busy)
        part.moveRight(track.right());
    if (!part.isEmpty())
        fillRounded(p, part, th / 2, active);
    // `label` is still a null rectangle unless space was reserved above, so busy, vertical and
    // textless bars skip this.
    if (!label.isEmpty()) {
        p->setPen(enabled ? t.onSurfaceVariant : alpha(t.onSurface, stateopacity::disabledContent));
        drawLabel(p, label, Qt::AlignCenter, pb->text);
    }
    p->restore();
    return true;
}

// CE_FocusFrame
bool focusFrame(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                const QStyleOption* o, QPainter* p, const QWidget* w)
{
    // Nothing is drawn, but true still claims the element and keeps the base style's frame away.
    return true;
}

} // namespace material::stylepart::other
