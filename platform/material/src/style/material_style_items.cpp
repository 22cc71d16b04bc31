// Item views and their headers: how MaterialStyle sizes and paints them.

#include "material_style_parts.h"

#include "material/material_icons.h"

#include <QPainter>
#include <QStyleOption>

namespace material::stylepart::items {

using enum QStyle::StateFlag;
using enum QStyle::SubControl;
using enum QStyle::SubElement;
using enum QStyle::PrimitiveElement;
using enum QStyle::ControlElement;
using enum QStyle::ComplexControl;

// PE_PanelItemViewItem
bool itemPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
               const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* v = qstyleoption_cast<const QStyleOptionViewItem*>(o);
    if (!v)
        return false;
    // The order matters: the model's own background lies at the bottom, the selection covers it,
    // and the hover layer goes on top, so a selected item still reacts to the pointer.
    if (v->backgroundBrush.style() != Qt::NoBrush)
        p->fillRect(o->rect, v->backgroundBrush);
    const InteractionState s = stateOf(o, w);
    // A disabled selected item gets a faint neutral tint in place of the selection colour, and the
    // test below gives it no hover layer.
    if (o->state & State_Selected)
        p->fillRect(o->rect, s.disabled ? alpha(t.onSurface, stateopacity::disabledContainer) : t.listSelectedTile);
    if (!s.disabled && s.hovered)
        p->fillRect(o->rect, alpha(t.onSurface, stateopacity::hover));
    return true;
}

// PE_PanelItemViewRow
bool rowPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
              const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* v = qstyleoption_cast<const QStyleOptionViewItem*>(o);
    if (!v)
        return false;
    // Selection is painted once, by each item's own panel.
    if (v->features & QStyleOptionViewItem::Alternate)
        p->fillRect(o->rect, o->palette.brush(QPalette::AlternateBase));
    // Rows that are not alternate paint nothing but still count as handled.
    return true;
}

// PE_IndicatorHeaderArrow
bool headerArrow(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                 const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(o);
    if (!h)
        return false;
    // An 18-pixel square around the centre: in a cell 40 wide starting at 0, center() is 19 and
    // the arrow takes columns 10 to 27. Any indicator value other than SortUp gets the downward
    // arrow.
    const QRect r(o->rect.center().x() - 9, o->rect.center().y() - 9, 18, 18);
    MaterialIcons::paint(p, r, h->sortIndicator == QStyleOptionHeader::SortUp ? u"arrow_upward" : u"arrow_downward",
                         t.onSurfaceVariant);
    return true;
}

// CE_ItemViewItem
bool item(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
          const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* v = qstyleoption_cast<const QStyleOptionViewItem*>(o);
    if (!v)
        return false;
    // The option is const and belongs to the caller, so the text colours go into a copy.
    // setColor() without a group sets the role for active, inactive and disabled alike.
    QStyleOptionViewItem copy(*v);
    copy.palette.setColor(QPalette::HighlightedText, t.listSelectedText);
    copy.palette.setColor(QPalette::Text, t.listText);
    // The base style does the layout and drawing with the changed palette. Calling drawControl()
    // on `style` itself would lead back here and recurse without end.
    style.baseStyle()->drawControl(ce, &copy, p, w);
    return true;
}

// CE_HeaderSection
bool headerSection(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                   const QStyleOption* o, QPainter* p, const QWidget* w)
{
    // Flat header cells on the surface, with a divider below and a state layer when pressed.
    const InteractionState st = stateOf(o, w);
    // The opaque base goes first, so the translucent state layer does not build up over repaints.
    // The divider comes last and stays clear of that layer's tint.
    p->fillRect(o->rect, o->palette.color(QPalette::Base));
    QPainterPath shape;
    shape.addRect(o->rect);
    StateLayer::paint(p, shape, t.onSurface, st);
    // QRect::bottom() is the last row inside the cell, so the line is not clipped: a cell 40 high
    // from 0 has it on row 39.
    p->fillRect(QRect(o->rect.left(), o->rect.bottom(), o->rect.width(), 1), t.outlineVariant);
    return true;
}

// CE_HeaderLabel
bool headerLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                 const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(o);
    // Only headers without an icon are painted here, since the code below lays out text alone.
    if (!h || !h->icon.isNull())
        return false;
    p->save();
    QFont f = p->font();
    f.setWeight(QFont::Medium);
    // The font must be set before drawLabel(), which measures, elides and caches its text with the
    // painter's current font.
    p->setFont(f);
    p->setPen((h->state & State_Enabled) ? t.onSurfaceVariant : alpha(t.onSurface, stateopacity::disabledContent));
    drawLabel(p, h->rect, int(h->textAlignment), h->text);
    p->restore();
    return true;
}

} // namespace material::stylepart::items
