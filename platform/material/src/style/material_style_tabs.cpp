// Tab bars and tab widgets: how MaterialStyle sizes and paints them.

#include "material_style_parts.h"

#include "material/material_icons.h"

#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace material::stylepart::tabs {

using enum QStyle::StateFlag;
using enum QStyle::SubControl;
using enum QStyle::SubElement;
using enum QStyle::PrimitiveElement;
using enum QStyle::ControlElement;
using enum QStyle::ComplexControl;

// CT_TabBarTab
std::optional<QSize> tabSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                             const QStyleOption* o, const QSize& size, const QWidget* w)
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(o);
    if (tab && tab->shape != QTabBar::RoundedNorth && tab->shape != QTabBar::TriangularNorth
        && tab->shape != QTabBar::RoundedSouth && tab->shape != QTabBar::TriangularSouth)
        return std::nullopt;  // side tabs keep Fusion's geometry
    const bool icon = tab && !tab->icon.isNull();
    // Only a tab with both icon and text needs the tall height, because tabLabel() stacks the two.
    // The density step is added in either case.
    const double h = (icon && tab && !tab->text.isEmpty() ? kTabIconHeight : t.tabHeight) + t.densityStep();
    const QFontMetrics fm = o->fontMetrics;
    const int textW = tab ? fm.horizontalAdvance(tab->text) : size.width();
    // An icon above text adds no width, so it counts only when it stands alone. The result is the
    // larger of the content plus 32 and `size` plus 8: a text of 60 gives 92 when `size` is 70
    // wide, but 108 when a side widget makes it 100.
    const int iconW = icon && tab->text.isEmpty() ? 24 : 0;
    // `size` already holds any close button or side widget of the tab.
    return QSize(std::max(std::max(textW, iconW) + 32, size.width() + 8), int(std::ceil(h)));
}

// PE_FrameTabBarBase
bool tabBarBase(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* tb = qstyleoption_cast<const QStyleOptionTabBarBase*>(o);
    if (!tb || (tb->shape != QTabBar::RoundedNorth && tb->shape != QTabBar::TriangularNorth))
        return false;
    // QRect::bottom() is the last row inside the rectangle, so the one-pixel line stays within it.
    p->fillRect(QRect(o->rect.left(), o->rect.bottom(), o->rect.width(), 1), t.tabDivider);
    return true;
}

// PE_IndicatorTabClose
bool tabClose(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
              const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const InteractionState st = stateOf(o, w);
    QPainterPath circle;
    // The half-pixel inset keeps the antialiased rim of the circle inside the rectangle.
    circle.addEllipse(QRectF(o->rect).adjusted(0.5, 0.5, -0.5, -0.5));
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    StateLayer::paint(p, circle, t.onSurface, st);
    p->restore();
    // The icon is a square 2 smaller than the shorter side. The `+ 1` below offsets
    // QRect::center() rounding down: in a 16 by 16 button at 0 the centre is 7 and the size 14, so
    // the icon covers 1 to 14 with a margin of 1 all round.
    const int s = std::min(o->rect.width(), o->rect.height()) - 2;
    MaterialIcons::paint(p, QRect(o->rect.center().x() - s / 2 + 1, o->rect.center().y() - s / 2 + 1, s, s), u"close",
                         st.disabled ? alpha(t.onSurface, stateopacity::disabledContent) : t.onSurfaceVariant);
    return true;
}

// PE_FrameTabWidget
bool tabWidgetFrame(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                    const QStyleOption* o, QPainter* p, const QWidget* w)
{
    // The frame is reduced to a divider along the top; the sides and bottom stay open.
    p->fillRect(QRect(o->rect.left(), o->rect.top(), o->rect.width(), 1), t.tabDivider);
    return true;
}

// CE_TabBarTabShape
bool tabShape(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
              const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(o);
    if (!tab || (tab->shape != QTabBar::RoundedNorth && tab->shape != QTabBar::TriangularNorth))
        return false;
    const InteractionState s = stateOf(o, w);
    QPainterPath shape;
    shape.addRect(o->rect);
    StateLayer::paint(p, shape, (o->state & State_Selected) ? t.tabSelected : t.onSurface, s);
    if (keyboardFocus(o, w))
        drawFocusRing(p, t, roundedPath(QRectF(o->rect).adjusted(2, 2, -2, -2), 4));
    if (o->state & State_Selected) {
        const int textW = tab->fontMetrics.horizontalAdvance(tab->text);
        const int iconW = tab->icon.isNull() ? 0 : 24;
        const double w0 = t.tabIndicatorIsLabelWidth ? std::max(textW, iconW) : o->rect.width();
        // A label wider than its tab, for instance when the tab was squeezed, must not push the
        // indicator over its neighbours.
        const double wIndicator = std::min<double>(w0, o->rect.width());
        // The indicator sits flush with the tab's bottom edge and is centred on it. In a tab 100
        // wide starting at 0, QRect::center() is 49, so an indicator of 40 runs from 30 to 70.
        const QRectF ind(o->rect.center().x() + 1 - wIndicator / 2.0, o->rect.bottom() + 1 - t.tabIndicatorWeight,
                         wIndicator, t.tabIndicatorWeight);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        const double rad = std::min(t.tabIndicatorTopRadius, t.tabIndicatorWeight);
        // Only the top corners should look round. The rectangle is extended downwards by the
        // radius and the clip to `ind` cuts that part off with its lower corners. A weight and
        // radius of 3 make a shape 6 high, of which the upper 3 show.
        path.addRoundedRect(ind.adjusted(0, 0, 0, rad), rad, rad);
        p->setClipRect(ind);
        p->fillPath(path, t.tabIndicator);
        p->restore();
    }
    return true;
}

// CE_TabBarTabLabel
bool tabLabel(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
              const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(o);
    if (!tab || (tab->shape != QTabBar::RoundedNorth && tab->shape != QTabBar::TriangularNorth))
        return false;
    const bool enabled = o->state & State_Enabled;
    const bool selected = o->state & State_Selected;
    const QColor fg = !enabled ? alpha(t.onSurface, stateopacity::disabledContent)
                               : (selected ? t.tabSelected : t.tabUnselected);
    p->save();
    QRect r = o->rect;
    // Leave room for a close button or other side widget.
    if (tab->leftButtonSize.isValid())
        r.setLeft(r.left() + tab->leftButtonSize.width() + 4);
    // An invalid size means that there is no widget on that side. Otherwise its width plus a gap
    // of 4 is taken off, so a button of 24 moves this edge by 28.
    if (tab->rightButtonSize.isValid())
        r.setRight(r.right() - tab->rightButtonSize.width() - 4);
    // The margins were taken as if left-to-right; this mirrors the remaining area within the tab
    // for right-to-left layouts.
    r = QStyle::visualRect(o->direction, o->rect, r);
    if (!tab->icon.isNull()) {
        const bool withText = !tab->text.isEmpty();
        // Subtracting 11 rather than 12 evens out QRect::center() rounding down: in an area 100
        // wide the icon covers 38 to 61, leaving 38 on both sides.
        const QRect iconRect(r.center().x() - 11, withText ? r.top() + 10 : r.center().y() - 12, 24, 24);
        drawIcon(p, iconRect, tab->icon, fg, enabled, o->direction == Qt::RightToLeft, w);
        // The label is centred in what remains below the icon. With the tab's top at 0 the icon
        // covers rows 10 to 33 and the text area begins at 35.
        if (withText)
            r.setTop(iconRect.bottom() + 2);
    }
    // The heavier weight applies to the painter only for this label; the restore below puts back
    // the caller's font and pen.
    QFont f = p->font();
    f.setWeight(QFont::Medium);
    p->setFont(f);
    p->setPen(fg);
    drawLabel(p, r, Qt::AlignCenter, tab->text);
    p->restore();
    return true;
}

} // namespace material::stylepart::tabs
