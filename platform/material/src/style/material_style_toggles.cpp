// Check boxes and radio buttons: how MaterialStyle sizes and paints them.

#include "material_style_parts.h"

#include "material/ink_ripple.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace material::stylepart::toggles {

using enum QStyle::StateFlag;
using enum QStyle::SubControl;
using enum QStyle::SubElement;
using enum QStyle::PrimitiveElement;
using enum QStyle::ControlElement;
using enum QStyle::ComplexControl;

// CT_CheckBox, CT_RadioButton
std::optional<QSize> toggleSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                const QStyleOption* o, const QSize& size, const QWidget* w)
{
    // The row is as tall as the largest of three values: the toggle target shifted by density, the
    // minimum tap size and the label. With a 20 px label, density 0 and padded tap targets that is
    // max(40, 48, 20) = 48; without the padding, a vertical density of -2 gives 40 - 8 = 32.
    const double height = std::max({kToggleTarget + t.densityStep(), t.minTapSize(), double(size.height())});
    // `size` is the label's own size; the indicator's 40 px target and the gap come before it.
    const double width = kToggleTarget + (size.width() > 0 ? 4 + size.width() + 2 : 0);
    // Rounding up keeps a fractional density step from cutting the row short. A 60 px label needs
    // 40 + 4 + 60 + 2 = 106 px, and an empty one just the 40 px target.
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

// SE_CheckBoxIndicator, SE_RadioButtonIndicator
std::optional<QRect> indicatorRect(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                                   const QStyleOption* o, const QWidget* w)
{
    const double size = e == SE_CheckBoxIndicator ? kCheckSize : kRadioSize;
    // Half of what the target leaves over goes to the left, so the indicator's centre is also the
    // centre of the circle that the painting routines fill.
    const double inset = (kToggleTarget - size) / 2.0;
    const QRectF r(o->rect.left() + inset, o->rect.top() + (o->rect.height() - size) / 2.0, size, size);
    // The position is worked out left to right and then mirrored within the row, which puts the
    // indicator at the right end in right-to-left layouts.
    return QStyle::visualRect(o->direction, o->rect, r.toRect());
}

// SE_CheckBoxContents, SE_RadioButtonContents
std::optional<QRect> contentsRect(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                                  const QStyleOption* o, const QWidget* w)
{
    // Starts after the target and gap that toggleSize reserves: a 106 px row leaves 62 px, the 60
    // px label and its 2 px of slack. A row narrower than 44 px gets width 0 instead of a negative
    // one.
    const QRect r(o->rect.left() + int(kToggleTarget) + 4, o->rect.top(),
                  std::max(0, o->rect.width() - int(kToggleTarget) - 4), o->rect.height());
    return QStyle::visualRect(o->direction, o->rect, r);
}

// SE_CheckBoxFocusRect, SE_RadioButtonFocusRect
std::optional<QRect> focusRect(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                               const QStyleOption* o, const QWidget* w)
{
    return o->rect;
}

// PE_IndicatorCheckBox
bool checkIndicator(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                    const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const InteractionState s = stateOf(o, w);
    const bool on = o->state & State_On;
    const bool partial = o->state & State_NoChange;
    const QRectF r = QRectF(o->rect).adjusted(0.0, 0.0, 0.0, 0.0);
    const QPointF c = r.center();
    const QColor active = s.disabled ? t.toggleDisabled : t.checkbox;
    const QColor idle = s.disabled ? t.toggleDisabled : t.checkboxBorder;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    // Only the centre comes from o->rect; the radius comes from the toggle target, so highlight,
    // ripple and focus ring are not confined to the indicator's rectangle.
    circle.addEllipse(c, kToggleTarget / 2, kToggleTarget / 2);
    // Highlight and ripple go down before the mark so that they lie beneath it. StateLayer draws
    // nothing for a disabled control by itself, while the ripple needs the explicit test below.
    StateLayer::paint(p, circle, (on || partial) ? t.checkbox : t.onSurface, s);
    if (!s.disabled)
        if (const InkRipple* ink = inkOf(w))
            ink->paint(p, circle, (on || partial) ? t.checkbox : t.onSurface);
    // Inset by 1 px on each side because the 2 px outline is centred on this edge: its outer half
    // brings the box back to kCheckSize.
    const QRectF box(c.x() - kCheckSize / 2 + 1, c.y() - kCheckSize / 2 + 1, kCheckSize - 2, kCheckSize - 2);
    const QColor markColour = s.disabled ? t.surface : t.onCheckbox;
    // Everything that changes the pixels has to be in the key, or a cached image from another
    // state or theme would be reused. Position is left out, since ShapeCache adds the sub-pixel
    // offset itself.
    const ShapeKey key{kCheckMark, {on ? 1.0 : 0.0, partial ? 1.0 : 0.0}, {keyColour(on || partial ? active : idle), keyColour(markColour)}};
    // The fill and the outline both reach 1 px beyond the box, so a 3 px margin holds them with
    // room for antialiased edges.
    ShapeCache::paint(p, box.adjusted(-3, -3, 3, 3), key, [&](QPainter* q) {
        if (on || partial) {
            q->setPen(Qt::NoPen);
            q->setBrush(active);
            // Grown by 1 px to match the outer edge of the unchecked outline, so the box keeps its
            // size when toggled.
            q->drawRoundedRect(box.adjusted(-1, -1, 1, 1), 2, 2);
            QPen mark(markColour, 2);
            mark.setCapStyle(Qt::SquareCap);
            q->setPen(mark);
            // The partial state is tested first, so an option that carries both flags shows the
            // dash and not the tick.
            if (partial) {
                q->drawLine(QPointF(box.left() + 3, c.y()), QPointF(box.right() - 3, c.y()));
            } else {
                QPainterPath tick;
                tick.moveTo(box.left() + 2.5, c.y());
                tick.lineTo(box.left() + 6, c.y() + 3.5);
                tick.lineTo(box.right() - 2.5, c.y() - 4);
                // drawPath would otherwise fill the open tick as if it were closed, and with a
                // translucent disabled colour that triangle would show as a darker patch.
                q->setBrush(Qt::NoBrush);
                q->drawPath(tick);
            }
        } else {
            q->setPen(QPen(idle, 2));
            q->setBrush(Qt::NoBrush);
            q->drawRoundedRect(box, 2, 2);
        }
    });
    // The ring stays outside the cached shape because keyboard focus is not part of its key.
    if (keyboardFocus(o, w) && !s.disabled)
        drawFocusRing(p, t, circle);
    p->restore();
    return true;
}

// PE_IndicatorRadioButton
bool radioIndicator(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                    const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const InteractionState s = stateOf(o, w);
    const bool on = o->state & State_On;
    const QPointF c = QRectF(o->rect).center();
    const QColor colour = s.disabled ? t.toggleDisabled : (on ? t.radio : t.radioUnselected);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(c, kToggleTarget / 2, kToggleTarget / 2);
    StateLayer::paint(p, circle, on ? t.radio : t.onSurface, s);
    if (!s.disabled)
        if (const InkRipple* ink = inkOf(w))
            ink->paint(p, circle, on ? t.radio : t.onSurface);
    // The ring's 2 px pen runs at radius kRadioSize / 2 - 1, so its outer edge is at kRadioSize /
    // 2; the extra 1 px leaves room for antialiasing.
    const double ringR = kRadioSize / 2 + 1;
    ShapeCache::paint(p, QRectF(c.x() - ringR, c.y() - ringR, 2 * ringR, 2 * ringR),
                      {kRadioMark, {on ? 1.0 : 0.0}, {keyColour(colour)}}, [&](QPainter* q) {
                          q->setPen(QPen(colour, 2));
                          q->setBrush(Qt::NoBrush);
                          q->drawEllipse(c, kRadioSize / 2 - 1, kRadioSize / 2 - 1);
                          if (on) {
                              // Without this the ring's 2 px pen would also outline the dot and
                              // grow its radius from 5 to 6.
                              q->setPen(Qt::NoPen);
                              q->setBrush(colour);
                              q->drawEllipse(c, 5, 5);
                          }
                      });
    if (keyboardFocus(o, w) && !s.disabled)
        drawFocusRing(p, t, circle);
    p->restore();
    return true;
}

// CE_CheckBox, CE_RadioButton
bool toggle(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
            const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const bool check = ce == CE_CheckBox;
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
    if (!b)
        return false;
    // The option is const, so a copy carries the changed rectangle to each part while state, text
    // and palette stay the same.
    QStyleOptionButton sub(*b);
    sub.rect = style.subElementRect(check ? SE_CheckBoxIndicator : SE_RadioButtonIndicator, b, w);
    style.drawPrimitive(check ? PE_IndicatorCheckBox : PE_IndicatorRadioButton, &sub, p, w);
    // Asks with the original option again: `sub.rect` now holds the indicator, and measuring from
    // it would place the label inside that small square.
    sub.rect = style.subElementRect(check ? SE_CheckBoxContents : SE_RadioButtonContents, b, w);
    style.drawControl(check ? CE_CheckBoxLabel : CE_RadioButtonLabel, &sub, p, w);
    return true;
}

// CE_CheckBoxLabel, CE_RadioButtonLabel
bool toggleLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                 const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
    // Labels with an icon are declined before anything is painted, since this routine draws text
    // alone.
    if (!b || !b->icon.isNull())
        return false;
    const bool enabled = b->state & State_Enabled;
    p->save();
    // Enabled text follows the widget's own palette, so a custom text colour is kept; disabled
    // text uses the theme's colour instead.
    p->setPen(enabled ? b->palette.color(QPalette::WindowText) : alpha(t.onSurface, stateopacity::disabledContent));
    drawLabel(p, b->rect, Qt::AlignVCenter | (b->direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft), b->text);
    p->restore();
    return true;
}

} // namespace material::stylepart::toggles
