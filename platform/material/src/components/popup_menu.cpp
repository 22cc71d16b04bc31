/*
 * Menu whose items carry a value and report it when triggered, plus an icon button that opens such
 * a menu below itself. Positions are given for the visible surface, so both opening methods shift
 * the window by the shadow margin.
 */
#include "material/components/popup_menu.h"

#include "component_support.h"
#include "material/material_icons.h"
#include "material/theme_subscriber.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace material {

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent)
{
    connect(this, &QMenu::triggered, this, [this](QAction* a) {
        // Actions without a value trigger as usual but do not emit chosen.
        if (a->data().isValid())
            emit chosen(a->data());
    });
}

QAction* PopupMenu::addItem(const QString& text, const QVariant& value, const QString& icon)
{
    QAction* a = addAction(text);
    a->setData(value);
    if (!icon.isEmpty()) {
        // MaterialStyle recolours Material icons to the item's state.
        const auto theme = detail::themeOf(this);
        a->setIcon(MaterialIcons::icon(icon, theme->color(Role::onSurfaceVariant)));
    }
    return a;
}

int PopupMenu::shadowMargin() const
{
    // The style's panel width doubles as the shadow margin.
    return style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
}

QRect PopupMenu::surfaceRect() const
{
    const int m = shadowMargin();
    return rect().adjusted(m, m, -m, -m);
}

void PopupMenu::popupBelow(QWidget* anchor)
{
    // Applies the style first, since the size and margin read below depend on it.
    ensurePolished();
    const bool rtl = anchor->layoutDirection() == Qt::RightToLeft;
    const QSize size = sizeHint();
    const int m = shadowMargin();
    QPoint below = anchor->mapToGlobal(QPoint(rtl ? anchor->width() : 0, anchor->height()));
    if (rtl)
        below.rx() -= size.width() - 2 * m;
    popup(below - QPoint(m, m));
}

void PopupMenu::popupAt(const QPoint& globalPos)
{
    ensurePolished();
    const int m = shadowMargin();
    QPoint pos = globalPos;
    if (isRightToLeft())
        pos.rx() -= sizeHint().width() - 2 * m;
    popup(pos - QPoint(m, m));
}

PopupMenuButton::PopupMenuButton(const QString& iconName, QWidget* parent)
    : IconButton(iconName, Variant::standard, parent), m_menu(new PopupMenu(this))
{
    connect(this, &QAbstractButton::clicked, this, &PopupMenuButton::openMenu);
    connect(m_menu, &PopupMenu::chosen, this, &PopupMenuButton::chosen);
}

void PopupMenuButton::openMenu()
{
    // Copied on each opening, so the menu follows later direction changes of the button.
    m_menu->setLayoutDirection(layoutDirection());
    m_menu->popupBelow(this);
}

} // namespace material
