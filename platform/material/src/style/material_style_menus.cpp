// Pop-up menus, combo-box drop-downs and menu bars: how MaterialStyle sizes and paints them.
// A pop-up menu keeps a transparent margin around its surface, wide enough for the shadow of
// its elevation, and paints the shadow there (a top-level window cannot paint outside itself).

#include "material_style_parts.h"

#include "material/elevation_painter.h"
#include "material/material_icons.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace material::stylepart::menus {

using enum QStyle::StateFlag;
using enum QStyle::SubControl;
using enum QStyle::SubElement;
using enum QStyle::PrimitiveElement;
using enum QStyle::ControlElement;
using enum QStyle::ComplexControl;

// CT_MenuItem
std::optional<QSize> menuItemSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                  const QStyleOption* o, const QSize& size, const QWidget* w)
{
    const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
    if (mi && mi->menuItemType == QStyleOptionMenuItem::Separator)
        return QSize(size.width(), 17);
    const double h = std::max(t.menuItemHeight + t.densityStep(), double(size.height()));
    int width = size.width() + 24;  // 12 on each side
    if (mi && (mi->checkType != QStyleOptionMenuItem::NotCheckable || mi->menuHasCheckableItems))
        width += 24 + 12;
    if (mi && !mi->icon.isNull())
        width += 24 + 12;
    if (mi && mi->text.contains(QLatin1Char('\t')))
        width += 24;
    if (mi && mi->menuItemType == QStyleOptionMenuItem::SubMenu)
        width += 24 + 12;
    return QSize(std::max(width, 112), int(std::ceil(h)));
}

// PE_PanelMenu, PE_FrameMenu
bool menuPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
               const QStyleOption* o, QPainter* p, const QWidget* w)
{
    if (pe == PE_FrameMenu)
        return true;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Combo-box lists are drop-down menus; everything else is a pop-up menu.
    const bool dropdown = w && w->inherits("QComboBoxPrivateContainer");
    const QColor base = dropdown ? t.dropdownBackground : t.menuBackground;
    QColor bg = t.useMaterial3 ? ElevationPainter::tintedSurface(base, t.menuSurfaceTint, t.menuElevation) : base;
    bg.setAlphaF(float(bg.alphaF() * std::clamp(t.menuOpacity, 0.0, 1.0)));
    const int margin = shadowMargin(t, w);
    const QRectF surface = QRectF(o->rect).adjusted(margin, margin, -margin, -margin);
    const double radius = dropdown ? t.dropdownRadius : t.menuRadius;
    if (margin > 0)
        ElevationPainter::paintShadow(p, surface, radius, t.menuElevation, t.menuShadow, t.generation);
    // A hairline edge, so the surface stands out where the shadow is faint or missing.
    p->setPen(QPen(t.dark ? t.outlineVariant : alpha(t.outlineVariant, 0.6), 1));
    p->setBrush(bg);
    p->drawPath(roundedPath(surface.adjusted(0.5, 0.5, -0.5, -0.5), radius));
    p->restore();
    return true;
}

// CE_MenuItem
bool menuItem(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
              const QStyleOption* o, QPainter* p, const QWidget* w)
{
    const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
    if (!mi)
        return false;
    const QRect r = mi->rect;
    if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
        p->fillRect(QRect(r.left(), r.center().y(), r.width(), 1), t.divider);
        return true;
    }
    if (mi->menuItemType == QStyleOptionMenuItem::EmptyArea || mi->menuItemType == QStyleOptionMenuItem::Margin)
        return true;
    const bool enabled = mi->state & State_Enabled;
    const bool selected = (mi->state & State_Selected) && enabled;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (selected) {
        const QRectF ind = QRectF(r).adjusted(t.menuIndicatorRadius > 0 ? 4 : 0, 0, t.menuIndicatorRadius > 0 ? -4 : 0, 0);
        p->fillPath(roundedPath(ind, t.menuIndicatorRadius), t.menuIndicator);
    }
    const QColor fg = !enabled ? t.menuDisabledText : (selected ? t.menuIndicatorText : t.menuItemText);
    const QColor secondaryFg = !enabled ? fg : t.onSurfaceVariant;
    const int itemPad = int(t.menuItemPaddingH);
    int x = r.left() + itemPad;
    auto logical = [&](const QRect& rr) { return QStyle::visualRect(mi->direction, r, rr); };
    if (mi->checkType != QStyleOptionMenuItem::NotCheckable || mi->menuHasCheckableItems) {
        const QRect box(x, r.center().y() - 12, 24, 24);
        if (mi->checked)
            MaterialIcons::paint(p, logical(box),
                                 mi->checkType == QStyleOptionMenuItem::Exclusive ? u"radio_button_checked" : u"check",
                                 enabled ? t.primary : fg);
        x += 24 + 12;
    }
    if (!mi->icon.isNull()) {
        drawIcon(p, logical(QRect(x, r.center().y() - 12, 24, 24)), mi->icon, secondaryFg, enabled,
                 mi->direction == Qt::RightToLeft, w);
        x += 24 + 12;
    }
    int right = r.right() - itemPad;
    if (mi->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const QRect arrow(right - 24 + 1, r.center().y() - 12, 24, 24);
        MaterialIcons::paint(p, logical(arrow), mi->direction == Qt::RightToLeft ? u"arrow_left" : u"arrow_right", secondaryFg);
        right -= 24 + 12;
    }
    QString text = mi->text;
    const int tab = text.indexOf(QLatin1Char('\t'));
    p->setFont(mi->font);
    if (tab >= 0) {
        const QString shortcut = text.mid(tab + 1);
        text = text.left(tab);
        p->setPen(secondaryFg);
        const QRect sr(x, r.top(), right - x + 1, r.height());
        drawLabel(p, logical(sr), Qt::AlignVCenter | (mi->direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight), shortcut);
    }
    p->setPen(fg);
    const QRect tr(x, r.top(), right - x + 1, r.height());
    drawLabel(p, logical(tr), Qt::AlignVCenter | (mi->direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft), text);
    p->restore();
    return true;
}

// CE_MenuEmptyArea
bool menuEmptyArea(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                   const QStyleOption* o, QPainter* p, const QWidget* w)
{
    return true;
}

int shadowMargin(const Tokens& t, const QWidget* w)
{
    if (!qobject_cast<const QMenu*>(w) || !t.menuShadow.isValid() || t.menuShadow.alpha() == 0)
        return 0;
    return int(std::clamp(std::ceil(ElevationPainter::shadowExtent(t.menuElevation)), 0.0, 16.0));
}

// Room inside the bar for its own shadow (the bar sits in a layout and cannot paint past
// itself), and the inset of the items from the bar's rounded edge.
constexpr int kBarShadowRoom = 3;
constexpr int kBarPadding = 4;

int menuBarMetric(const Tokens& t, QStyle::PixelMetric m)
{
    switch (m) {
    case QStyle::PM_MenuBarPanelWidth:
        return t.menuBarElevation > 0 ? kBarShadowRoom : 0;
    case QStyle::PM_MenuBarHMargin:
    case QStyle::PM_MenuBarVMargin:
        return kBarPadding;
    case QStyle::PM_MenuBarItemSpacing:
        return 0;
    default:
        return 0;
    }
}

// CT_MenuBarItem: the bar's height (less its own insets), the label padded like a menu item.
std::optional<QSize> menuBarItemSize(const QProxyStyle& style, const Tokens& t, QStyle::ContentsType type,
                                     const QStyleOption* o, const QSize& size, const QWidget* w)
{
    const int room = 2 * (menuBarMetric(t, QStyle::PM_MenuBarPanelWidth) + kBarPadding);
    const double h = std::max(t.menuBarHeight + t.densityStep() - room, double(size.height()));
    return QSize(size.width() + 2 * int(t.menuItemPaddingH), int(std::ceil(h)));
}

QColor barSurface(const Tokens& t)
{
    return t.useMaterial3 ? ElevationPainter::tintedSurface(t.menuBarBackground, t.menuSurfaceTint, t.menuBarElevation)
                          : t.menuBarBackground;
}

// The raised, rounded bar surface over the whole bar. QMenuBar paints its border region
// (PE_PanelMenuBar) and the area between items (CE_MenuBarEmptyArea) separately, each clipped,
// so both paint the same surface; items fill their own rectangles (CE_MenuBarItem).
void paintBarSurface(QPainter* p, const Tokens& t, const QRect& rect)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const int room = menuBarMetric(t, QStyle::PM_MenuBarPanelWidth);
    ElevationPainter::Container c;
    c.rect = QRectF(rect).adjusted(room, room / 2.0, -room, -room);
    c.radius = t.menuBarRadius;
    c.elevation = t.menuBarElevation;
    c.surface = t.menuBarBackground;
    c.tint = t.useMaterial3 ? t.menuSurfaceTint : QColor();
    c.shadow = t.menuBarShadow;
    c.generation = t.generation;
    ElevationPainter::paint(p, c);
    p->restore();
}

// PE_PanelMenuBar
bool menuBarPanel(const QProxyStyle& style, const Tokens& t, QStyle::PrimitiveElement pe,
                  const QStyleOption* o, QPainter* p, const QWidget* w)
{
    paintBarSurface(p, t, w ? w->rect() : o->rect);
    return true;
}

// CE_MenuBarItem: a label with its mnemonic underlined, over the highlight while the item is
// hovered, focused or open; CE_MenuBarEmptyArea: the bar surface.
bool menuBarItem(const QProxyStyle& style, const Tokens& t, QStyle::ControlElement ce,
                 const QStyleOption* o, QPainter* p, const QWidget* w)
{
    if (ce == QStyle::CE_MenuBarEmptyArea) {
        paintBarSurface(p, t, w ? w->rect() : o->rect);
        return true;
    }
    const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
    if (!mi)
        return false;
    const bool enabled = mi->state & State_Enabled;
    const bool active = enabled && (mi->state & (State_Selected | State_Sunken));
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->fillRect(mi->rect, barSurface(t));
    if (active)
        p->fillPath(roundedPath(QRectF(mi->rect), t.menuIndicatorRadius), t.menuIndicator);
    p->setPen(!enabled ? t.menuBarDisabledText : (active ? t.menuIndicatorText : t.menuBarText));
    p->setFont(mi->font);
    int flags = Qt::AlignCenter | Qt::TextSingleLine;
    flags |= style.styleHint(QStyle::SH_UnderlineShortcut, mi, w) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    p->drawText(mi->rect, flags, mi->text);
    p->restore();
    return true;
}

} // namespace material::stylepart::menus
