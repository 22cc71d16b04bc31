// Push buttons and tool (icon) buttons: how MaterialStyle sizes and paints them.

#include "material_style_parts.h"

#include "material/elevation_painter.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/material_style.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace material::stylepart::buttons {

using enum QStyle::StateFlag;
using enum QStyle::SubControl;
using enum QStyle::SubElement;
using enum QStyle::PrimitiveElement;
using enum QStyle::ControlElement;
using enum QStyle::ComplexControl;

namespace {

// Picks the kind by priority: the widget's kind property, then the option's features, then a
// dialog button box as parent, then elevated. In a dialog box the default button is therefore
// filled while its plain neighbours are text. Sizing and painting both call this, so they agree on
// the tokens.
ButtonKind kindOf(const QWidget* w, const QStyleOption* o)
{
    // Elements may be painted without a widget; then the option alone decides.
    if (w) {
        // An unset property gives an empty array, which matches no name, and an unknown name
        // likewise falls through to the checks below.
        const QByteArray k = w->property(MaterialStyle::kindProperty).toByteArray();
        if (k == "filled")
            return ButtonKind::filled;
        if (k == "tonal")
            return ButtonKind::tonal;
        if (k == "outlined")
            return ButtonKind::outlined;
        if (k == "text")
            return ButtonKind::text;
        if (k == "elevated")
            return ButtonKind::elevated;
    }
    if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o)) {
        // Flat is tested before default, so a flat default button stays a text button.
        if (b->features & QStyleOptionButton::Flat)
            return ButtonKind::text;
        if (b->features & QStyleOptionButton::DefaultButton)
            return ButtonKind::filled;
    }
    if (w && qobject_cast<const QDialogButtonBox*>(w->parentWidget()))
        return ButtonKind::text;
    return ButtonKind::elevated;
}

// Container rectangle of a push button inside its (taller) interactive rectangle.
QRectF buttonContainer(const QRect& r, const Tokens& t, const ButtonTokens& b)
{
    // The container takes the themed height, at least 20, but leaves one pixel free above and
    // below. With a height token of 40 and no density step, a rectangle 48 high gives a 40 high
    // container 4 pixels down; one 36 high gives 34, 1 pixel down.
    const double visual = std::max(20.0, b.height + t.densityStep());
    const double h = std::min<double>(r.height() - 2 * 1.0, visual);
    const QRectF full = QRectF(r).adjusted(kButtonInset, 0, -kButtonInset, 0);
    return QRectF(full.left(), r.top() + (r.height() - h) / 2.0, full.width(), h);
}

} // namespace

// CT_PushButton
std::optional<QSize> pushButtonSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                    const QStyleOption* o, const QSize& size, const QWidget* w)
{
    // A null result is fine here: the icon and menu adjustments are skipped and the size comes
    // from the tokens alone.
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
    const ButtonTokens& bt = t.button(kindOf(w, o));
    // Density changes the padding by two pixels per step on each side. With a padding of 24 and
    // densityH of -2, each side gets 20, so contents 60 wide become 100. The padding never goes
    // below zero.
    double width = size.width() + 2 * std::max(0.0, bt.paddingH + t.densityH * 2);
    if (b && !b->icon.isNull() && !b->text.isEmpty())
        width -= bt.paddingH / 3.0;  // icon buttons use a smaller leading padding
    // The same 24 pixels that pushButtonLabel cuts off for the menu arrow; change both together or
    // the label loses room.
    if (b && (b->features & QStyleOptionButton::HasMenu))
        width += 24;
    // The minimum applies to the visible container, so the insets that buttonContainer removes
    // again are added after it.
    width = std::max(width, bt.minWidth) + 2 * kButtonInset;
    const double visual = bt.height + t.densityStep();
    // The tap size can make the button taller than its container, which buttonContainer then
    // centres in the extra height.
    const double height = std::max({visual, t.minTapSize(), double(size.height())});
    // Rounded up so that a fractional width cannot clip the label.
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

// SE_PushButtonContents
std::optional<QRect> contentsRect(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                                  const QStyleOption* o, const QWidget* w)
{
    // Follows the container's left and right edges but keeps the full height, so labels centre on
    // the same line as the container.
    return o->rect.adjusted(int(kButtonInset), 0, -int(kButtonInset), 0);
}

// SE_PushButtonFocusRect
std::optional<QRect> focusRect(const QProxyStyle& style, const Tokens& t, QStyle::SubElement e,
                               const QStyleOption* o, const QWidget* w)
{
    return o->rect;
}

// PE_PanelButtonCommand
bool commandPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                  const QStyleOption* o, QPainter* p, const QWidget* w)
{
    // Paints from back to front: container with shadow, outline, state layer, ripple, focus ring.
    // The layers are translucent tints of the content colour, so they have to follow the
    // container.
    const ButtonKind kind = kindOf(w, o);
    const ButtonTokens& b = t.button(kind);
    const InteractionState s = stateOf(o, w);
    const QRectF rect = buttonContainer(o->rect, t, b);
    const QPainterPath shape = roundedPath(rect, b.radius);
    // Limits the radius to half the shorter side, so a large token gives a pill: 100 on a
    // container 40 high becomes 20.
    const double radius = std::min(b.radius, std::min(rect.width(), rect.height()) / 2.0);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // A fully transparent container marks the kinds without a surface; they get no fill and no
    // shadow.
    const bool hasContainer = b.container.alpha() > 0;
    if (s.disabled) {
        if (hasContainer)
            fillRounded(p, rect, b.radius, b.disabledContainer);
    } else if (hasContainer) {
        // Hovering changes the elevation only until the button is pressed, when it returns to the
        // resting value.
        const double elevation = s.hovered && !s.pressed ? b.hoverElevation : b.elevation;
        ElevationPainter::paint(p, {rect, radius, elevation, b.container,
                                    t.useMaterial3 ? b.surfaceTint : QColor(), b.shadow, t.generation});
    }
    if (b.outlineWidth > 0) {
        const double width = s.pressed ? b.pressedOutlineWidth : b.outlineWidth;
        // Disabled outranks focus, and the focus colour applies under Material 3 only.
        QColor colour = s.disabled ? b.disabledOutline : (s.focused && t.useMaterial3 ? t.primary : b.outline);
        // Moved inwards by half its width because a stroke is centred on its path; a width of 1
        // shifts it by 0.5 and keeps it inside the container.
        strokeRounded(p, rect.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, colour, width);
    }
    if (!s.disabled) {
        StateLayer::paint(p, shape, b.content, s);
        // There is no ripple until the first press creates one, so null is normal here.
        if (const InkRipple* ink = inkOf(w))
            ink->paint(p, shape, b.content);
        // The ring lies 2 pixels outside the container, and its radius grows by the same 2 to keep
        // the corners concentric.
        if (s.focused)
            drawFocusRing(p, t, roundedPath(rect.adjusted(-2, -2, 2, 2), radius + 2));
    }
    p->restore();
    return true;
}

// PE_PanelButtonTool
bool toolPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
               const QStyleOption* o, QPainter* p, const QWidget* w)
{
    // Icon buttons: a round state layer, no frame.
    const InteractionState s = stateOf(o, w);
    const QRectF r = QRectF(o->rect).adjusted(1, 1, -1, -1);
    // Half the shorter side makes a circle on a square button: a 32 by 32 rectangle shrinks to 30
    // by 30 with radius 15.
    const QPainterPath shape = roundedPath(r, std::min(r.width(), r.height()) / 2);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Goes under the state layer so hover and press still show on a checked button.
    // toolButtonLabel switches to the matching content colour for State_On.
    if (s.checked && !s.disabled)
        p->fillPath(shape, t.secondaryContainer);
    StateLayer::paint(p, shape, t.onSurfaceVariant, s);
    if (s.focused && !s.disabled)
        drawFocusRing(p, t, shape);
    p->restore();
    return true;
}

// CE_PushButton
bool pushButton(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                const QStyleOption* o, QPainter* p, const QWidget* w)
{
    // Drawn through the style so the call reaches commandPanel by way of drawPrimitive. The label
    // has to come second, or the container would cover it.
    style.drawPrimitive(PE_PanelButtonCommand, o, p, w);
    style.drawControl(CE_PushButtonLabel, o, p, w);
    return true;
}

// CE_PushButtonLabel
bool pushButtonLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                     const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
    // Declines before touching the painter, which leaves the base style a clean start.
    if (!b)
        return false;
    const ButtonTokens& bt = t.button(kindOf(w, o));
    const InteractionState s = stateOf(o, w);
    const QColor content = s.disabled ? bt.disabledContent : bt.content;
    QRect r = style.subElementRect(SE_PushButtonContents, o, w);
    const bool rtl = o->direction == Qt::RightToLeft;
    p->save();
    if (b->features & QStyleOptionButton::HasMenu) {
        // An 18 pixel box placed from the right edge: with r.right() at 99 it starts at 69 and
        // ends at 86. visualRect moves it to the left side for right-to-left layouts.
        const QRect arrow(r.right() - 12 - 18, r.center().y() - 9, 18, 18);
        MaterialIcons::paint(p, QStyle::visualRect(o->direction, r, arrow), u"arrow_drop_down", content);
        r.adjust(0, 0, -24, 0);
    }
    // The same medium-weight font measures and draws the text, so the centring below matches what
    // appears.
    QFont font = p->font();
    font.setWeight(QFont::Medium);
    p->setFont(font);
    const QFontMetrics fm(font);
    const int textW = b->text.isEmpty() ? 0 : labelWidth(b->text, font);
    // Bounding and then expanding gives an 18 by 18 box whatever icon size the option asks for.
    const QSize iconSize = b->icon.isNull() ? QSize() : b->iconSize.boundedTo(QSize(18, 18)).expandedTo(QSize(18, 18));
    const int gap = (!b->icon.isNull() && textW > 0) ? 8 : 0;
    const int total = textW + gap + iconSize.width();
    // Centres icon, gap and text as one group. In a contents width of 100 with text 50 wide, the
    // total is 18 + 8 + 50 = 76, so the icon starts at 12 and the text at 38.
    int x = r.left() + (r.width() - total) / 2;
    QRect iconRect, textRect;
    if (!b->icon.isNull()) {
        iconRect = QRect(x, r.center().y() - iconSize.height() / 2, iconSize.width(), iconSize.height());
        x += iconSize.width() + gap;
    }
    textRect = QRect(x, r.top(), textW, r.height());
    // Positions are worked out left to right and then mirrored, which puts the icon on the right
    // of the text in right-to-left layouts.
    iconRect = QStyle::visualRect(o->direction, r, iconRect);
    textRect = QStyle::visualRect(o->direction, r, textRect);
    drawIcon(p, iconRect, b->icon, content, !s.disabled, rtl, w);
    p->setPen(content);
    drawLabel(p, textRect.adjusted(-1, 0, 1, 0), Qt::AlignCenter, b->text);
    p->restore();
    return true;
}

// CE_ToolButtonLabel
bool toolButtonLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                     const QStyleOption* o, QPainter* p, const QWidget* w)
{
    // Icon-only tool buttons are Material icon buttons: our icons take the content colour.
    const auto* tb = qstyleoption_cast<const QStyleOptionToolButton*>(o);
    // Buttons that show text, and icons without a Material name, are left to the base style.
    if (!tb || tb->toolButtonStyle != Qt::ToolButtonIconOnly || materialIconName(tb->icon).isEmpty())
        return false;
    const bool enabled = tb->state & State_Enabled;
    // Disabled wins over checked, so a disabled checked button uses the faded surface colour.
    const QColor fg = !enabled ? alpha(t.onSurface, stateopacity::disabledContent)
                               : ((tb->state & State_On) ? t.onSecondaryContainer : t.onSurfaceVariant);
    const QSize is = tb->iconSize.isValid() ? tb->iconSize : QSize(24, 24);
    // The added 1 makes up for QRect::center rounding down on even sizes: a 40 wide button has its
    // centre at 19, and a 24 wide icon starts at 19 - 12 + 1 = 8, leaving 8 on both sides.
    const QRect r(tb->rect.center().x() - is.width() / 2 + 1, tb->rect.center().y() - is.height() / 2 + 1, is.width(), is.height());
    drawIcon(p, r, tb->icon, fg, enabled, tb->direction == Qt::RightToLeft, w);
    return true;
}

// CE_PushButtonBevel
bool pushButtonBevel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                     const QStyleOption* o, QPainter* p, const QWidget* w)
{
    // Paints the panel without a label, for callers that draw the label as a separate element.
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, o, p, w);
    return true;
}

} // namespace material::stylepart::buttons
