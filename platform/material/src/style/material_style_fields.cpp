// Text fields: line edits, spin boxes and combo boxes: how MaterialStyle sizes and paints them.

#include "material_style_parts.h"

#include "material/material_icons.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace material::stylepart::fields {

using enum QStyle::StateFlag;
using enum QStyle::SubControl;
using enum QStyle::SubElement;
using enum QStyle::PrimitiveElement;
using enum QStyle::ControlElement;
using enum QStyle::ComplexControl;

namespace {

// Focus is tested before hover, so a focused field under the pointer keeps its focused border.
// drawField() calls this for enabled fields and picks the disabled colour itself.
const QColor& fieldBorderColour(const Tokens& t, const InteractionState& s, bool focused)
{
    if (focused)
        return t.field.focusedBorder;
    if (s.hovered)
        return t.field.hoverBorder;
    return t.field.border;
}

// The text field look shared by line edits and combo boxes.
void drawField(QPainter* p, const Tokens& t, const QRectF& rect, const QStyleOption* o, bool focused)
{
    const auto& f = t.field;
    // The `focused` member of this state goes unread: callers decide what counts as focus, because
    // a combo box with an open list counts too.
    const InteractionState s = stateOf(o);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so a one-pixel antialiased line centred on this rectangle
    // covers whole pixels. A field 40 high leaves 39 here, which limits the radius to 19.5.
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::clamp(f.radius, 0.0, std::min(r.width(), r.height()) / 2.0);
    QColor fill;
    // Disabled is tested after hover and replaces either fill. An unfilled field leaves `fill`
    // invalid; it enters the key but is not painted.
    if (f.filled) {
        fill = s.hovered ? f.hoverFill : f.fill;
        if (s.disabled)
            fill = alpha(t.onSurface, 0.04);
    }
    const bool hasBorder = focused ? f.focusedHasBorder : f.unfocusedHasBorder;
    QColor colour;
    double width = 0;
    if (hasBorder) {
        colour = s.disabled ? f.disabledBorder : fieldBorderColour(t, s, focused);
        width = focused ? f.focusedBorderWidth : f.borderWidth;
    }
    // Apart from the rectangle, each value the lambda below reads has to be in this key. A new
    // look setting left out could bring back a cached shape painted with the old value.
    const ShapeKey key{kField, {radius, width, f.outline ? 1.0 : 0.0, f.filled ? 1.0 : 0.0, hasBorder ? 1.0 : 0.0},
                       {keyColour(fill), keyColour(colour)}};
    ShapeCache::paint(p, rect, key, [&](QPainter* q) {
        QPainterPath shape;
        if (f.outline) {
            shape.addRoundedRect(r, radius, radius);
        } else {
            // Underlined fields round their top corners only.
            shape.moveTo(r.bottomLeft());
            // Clockwise from the bottom left: up the left side, a quarter turn from 180 to 90
            // degrees, along the top, a quarter turn from 90 to 0, then down. Negative sweeps are
            // clockwise in Qt.
            shape.lineTo(r.left(), r.top() + radius);
            shape.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
            shape.lineTo(r.right() - radius, r.top());
            shape.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
            shape.lineTo(r.bottomRight());
            shape.closeSubpath();
        }
        if (f.filled)
            q->fillPath(shape, fill);
        if (hasBorder) {
            if (f.outline) {
                // The pen straddles its path, so the path moves in from the full `rect` by half
                // the width. A width of 2 gives an inset of 1 and a stroke covering 0 to 2 pixels
                // from the edge, none of it outside.
                const double inset = width / 2.0;
                q->setPen(QPen(colour, width));
                q->setBrush(Qt::NoBrush);
                q->drawPath(roundedPath(QRectF(rect).adjusted(inset, inset, -inset, -inset), radius));
            } else {
                q->fillRect(QRectF(rect.left(), rect.bottom() - width, rect.width(), width), colour);
            }
        }
    });
    p->restore();
}

// Frameless line edits (inside our own components) keep no field look and no padding.
bool framedLineEdit(const QWidget* w)
{
    // A null widget or one that is not a QLineEdit counts as framed, so only a line edit with its
    // frame turned off loses the field look.
    const auto* le = qobject_cast<const QLineEdit*>(w);
    return !le || le->hasFrame();
}

} // namespace

// CT_LineEdit
std::optional<QSize> lineEditSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                  const QStyleOption* o, const QSize& size, const QWidget* w)
{
    if (!framedLineEdit(w))
        return size;
    // The content height is a lower limit: a dense field with a density step of -4 asks for 44,
    // but content 46 high still gets 46.
    const double h = std::max((t.field.dense ? 48.0 : t.field.height) + t.densityStep(), double(size.height()));
    return QSize(int(size.width() + 2 * t.field.paddingH), int(std::ceil(h)));
}

// CT_SpinBox
std::optional<QSize> spinBoxSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                 const QStyleOption* o, const QSize& size, const QWidget* w)
{
    const double h = std::max((t.field.dense ? 48.0 : t.field.height) + t.densityStep(), double(size.height()));
    // These widths mirror spinBoxRect(): leading padding, a gap of 4, steppers of 28 and an end
    // margin of 8. With a padding of 16, content 60 wide gives 116, and the edit field comes back
    // as 60. Change both together.
    return QSize(int(size.width() + t.field.paddingH + 8 + 28 + 4), int(std::ceil(h)));
}

// CT_ComboBox
std::optional<QSize> comboBoxSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                  const QStyleOption* o, const QSize& size, const QWidget* w)
{
    const double h = std::max((t.field.dense ? 48.0 : t.field.height) + t.densityStep(), double(size.height()));
    // The 24 is the arrow and the 8 its gap to the text, as in comboBoxRect(). With a padding of
    // 16, content 100 wide gives 164, and the edit field there gets 164 - 16 - 44 = 104.
    return QSize(int(size.width() + 2 * t.field.paddingH + 24 + 8), int(std::ceil(h)));
}

// SE_LineEditContents
std::optional<QRect> lineEditContents(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                                      const QStyleOption* o, const QWidget* w)
{
    if (!framedLineEdit(w))
        return o->rect;
    const int pad = int(t.field.paddingH);
    return o->rect.adjusted(pad, 0, -pad, 0);
}

// CC_SpinBox
std::optional<QRect> spinBoxRect(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
                                 const QStyleOptionComplex* o, QStyle::SubControl sc, const QWidget* w)
{
    const QRect r = o->rect;
    const int pad = int(t.field.paddingH);
    const int stepW = 28;
    // QRect::right() is the last column inside the rectangle, hence the + 1: the steppers end
    // exactly 8 pixels before the edge. Rectangles here are laid out left to right, and
    // visualRect() mirrors them for right-to-left layouts.
    const QRect steps(r.right() - 8 - stepW + 1, r.top() + 6, stepW, r.height() - 12);
    switch (sc) {
    case SC_SpinBoxFrame:
        return r;
    case SC_SpinBoxUp:
        return QStyle::visualRect(o->direction, r, QRect(steps.left(), steps.top(), steps.width(), steps.height() / 2));
    case SC_SpinBoxDown:
        // The lower stepper takes the odd pixel, so the two meet without a gap: a height of 37
        // splits into 18 and 19.
        return QStyle::visualRect(o->direction, r, QRect(steps.left(), steps.top() + steps.height() / 2, steps.width(),
                                                 steps.height() - steps.height() / 2));
    case SC_SpinBoxEditField:
        return QStyle::visualRect(o->direction, r, QRect(r.left() + pad, r.top() + 2, steps.left() - r.left() - pad - 4, r.height() - 4));
    default:
        return std::nullopt;
    }
    return std::nullopt;
}

// CC_ComboBox
std::optional<QRect> comboBoxRect(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
                                  const QStyleOptionComplex* o, QStyle::SubControl sc, const QWidget* w)
{
    const QRect r = o->rect;
    const int pad = int(t.field.paddingH);
    switch (sc) {
    case SC_ComboBoxFrame:
        return r;
    case SC_ComboBoxArrow:
        return QStyle::visualRect(o->direction, r, QRect(r.right() - 12 - 24 + 1, r.top() + (r.height() - 24) / 2, 24, 24));
    case SC_ComboBoxEditField:
        // Ends 8 pixels before the arrow. In a box 200 wide with a padding of 16, the text takes
        // columns 16 to 155 and the arrow 164 to 187, leaving 12 at the end.
        return QStyle::visualRect(o->direction, r, QRect(r.left() + pad, r.top() + 2, r.width() - pad - 12 - 24 - 8, r.height() - 4));
    case SC_ComboBoxListBoxPopup:
        return r;
    default:
        return std::nullopt;
    }
    return std::nullopt;
}

// PE_PanelLineEdit
bool lineEditPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                   const QStyleOption* o, QPainter* p, const QWidget* w)
{
    // A frame option without line width paints nothing, unless the widget is a real QLineEdit:
    // there hasFrame() decides, in the next test.
    if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o); f && f->lineWidth <= 0 && !qobject_cast<const QLineEdit*>(w))
        return true;
    if (!framedLineEdit(w))
        return true;
    if (w && (qobject_cast<const QComboBox*>(w->parentWidget()) || qobject_cast<const QAbstractSpinBox*>(w->parentWidget())))
        return true;  // the combo or spin box paints the field
    drawField(p, t, o->rect, o, (o->state & State_HasFocus) != 0);
    return true;
}

// PE_FrameLineEdit
bool lineEditFrame(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                   const QStyleOption* o, QPainter* p, const QWidget* w)
{
    return true;  // part of the panel
}

// CE_ComboBoxLabel
bool comboBoxLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                   const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(o);
    // An editable combo box shows its text in its own line edit, so painting the label here as
    // well would double it.
    if (!cb || cb->editable)
        return false;
    // Asking the style keeps the label in step with the edit field's geometry. The result is
    // already mirrored, so the icon and text below are mirrored within `r`, not within the whole
    // box.
    const QRect r = style.subControlRect(CC_ComboBox, cb, SC_ComboBoxEditField, w);
    const bool enabled = cb->state & State_Enabled;
    p->save();
    p->setPen(enabled ? t.field.text : alpha(t.onSurface, stateopacity::disabledContent));
    QRect textRect = r;
    if (!cb->currentIcon.isNull()) {
        const QRect ir = QStyle::visualRect(cb->direction, r, QRect(r.left(), r.center().y() - 12, 24, 24));
        drawIcon(p, ir, cb->currentIcon, t.onSurfaceVariant, enabled, cb->direction == Qt::RightToLeft, w);
        // The icon's 24 pixels and a gap of 12 come off the leading side. If `r` spans 16 to 155,
        // the text gets 52 to 155, or 16 to 119 when mirrored.
        textRect = QStyle::visualRect(cb->direction, r, r.adjusted(24 + 12, 0, 0, 0));
    }
    drawLabel(p, textRect, Qt::AlignVCenter | (cb->direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft),
              cb->currentText);
    p->restore();
    return true;
}

// CC_ComboBox
bool comboBox(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
              const QStyleOptionComplex* o, QPainter* p, const QWidget* w)
{
    const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(o);
    if (!cb)
        return false;
    const bool open = cb->state & State_On;
    // While the list is open (State_On) the box keeps its focused look, even if the pop-up has
    // taken the keyboard focus.
    drawField(p, t, cb->rect, cb, open || (cb->state & State_HasFocus));
    const bool enabled = cb->state & State_Enabled;
    const QRect arrow = style.subControlRect(CC_ComboBox, cb, SC_ComboBoxArrow, w);
    MaterialIcons::paint(p, arrow, open ? u"arrow_drop_up" : u"arrow_drop_down",
                         enabled ? t.field.icon : alpha(t.onSurface, stateopacity::disabledContent));
    return true;
}

// CC_SpinBox
bool spinBox(const QProxyStyle& style, const Tokens& t, QStyle::ComplexControl cc,
             const QStyleOptionComplex* o, QPainter* p, const QWidget* w)
{
    // Spin boxes are text fields with two small steppers at the end.
    const auto* sb = qstyleoption_cast<const QStyleOptionSpinBox*>(o);
    if (!sb || sb->buttonSymbols == QAbstractSpinBox::NoButtons)
        return false;
    // A frameless spin box skips the field but still gets its steppers.
    if (sb->frame)
        drawField(p, t, sb->rect, sb, (sb->state & State_HasFocus) != 0);
    const bool enabled = sb->state & State_Enabled;
    const QColor icon = enabled ? t.field.icon : alpha(t.onSurface, stateopacity::disabledContent);
    const QRect up = style.subControlRect(CC_SpinBox, sb, SC_SpinBoxUp, w);
    const QRect down = style.subControlRect(CC_SpinBox, sb, SC_SpinBoxDown, w);
    const bool plus = sb->buttonSymbols == QAbstractSpinBox::PlusMinus;
    auto iconRect = [](const QRect& r) {
        // The icon may be up to 8 pixels taller than its stepper, so low fields keep a readable
        // symbol. A field 40 high has steppers of 14 and icons of 22; at 56 they are 22 and the
        // limit of 24 applies.
        const int s = std::min({r.width(), r.height() + 8, 24});
        return QRect(r.center().x() - s / 2 + 1, r.center().y() - s / 2 + 1, s, s);
    };
    // Each stepper dims by itself when the value cannot move that way, for example at the maximum
    // without wrapping. In a disabled box `icon` is already the dimmed colour.
    QColor upColour = (sb->stepEnabled & QAbstractSpinBox::StepUpEnabled) ? icon : alpha(t.onSurface, stateopacity::disabledContent);
    QColor downColour = (sb->stepEnabled & QAbstractSpinBox::StepDownEnabled) ? icon : alpha(t.onSurface, stateopacity::disabledContent);
    MaterialIcons::paint(p, iconRect(up), plus ? u"add" : u"arrow_drop_up", upColour);
    MaterialIcons::paint(p, iconRect(down), plus ? u"remove" : u"arrow_drop_down", downColour);
    return true;
}

} // namespace material::stylepart::fields
