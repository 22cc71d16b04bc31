/*
 * Shows destinations in a scrolling column and tracks which one is selected. Items do their own
 * painting but read sizes and colours back from the drawer each time, so a style change needs just
 * a geometry update and a repaint. Destinations, dividers, spacing and other widgets share one
 * layout, while m_items holds destinations alone, and the public indices refer to that list. Calls
 * from outside and the callback wired to an item both go through setSelectedIndex(), which emits
 * the signal.
 */
#include "material/components/navigation_drawer.h"

#include "nav_item.h"

#include "material/components/divider.h"
#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/theme_subscriber.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr double kInset = 12;        // between the drawer's edges and the indicator
constexpr double kIconInset = 16;    // between the indicator's start and the icon
constexpr double kLabelGap = 12;     // between the icon and the label

class DrawerItem : public detail::NavItem {
public:
    DrawerItem(const NavigationDestination& d, NavigationDrawer* drawer)
        : NavItem(d, QAccessible::PageTab, drawer), m_drawer(drawer)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // The indicator is capped by the item's width less both insets: at width 360 an indicatorWidth
    // of 400 gives min(400, 336) = 336. A narrower one stays at the start edge; 300 wide in
    // right-to-left, it ends at 312 and is moved to 360 - 312 = 48.
    QRectF pillRect() const
    {
        const NavigationDrawerTheme s = m_drawer->navigationDrawerTheme();
        const double w = std::max(0.0, std::min(s.indicatorWidth, width() - 2 * kInset));
        QRectF r(kInset, 0, w, height());
        if (layoutDirection() == Qt::RightToLeft)
            r.moveLeft(width() - r.right());
        return r;
    }
    // Placed relative to the pill, so it follows the pill's clamping and mirroring.
    QRectF iconRect() const
    {
        const NavigationDrawerTheme s = m_drawer->navigationDrawerTheme();
        const QRectF pill = pillRect();
        QRectF r(pill.left() + kIconInset, pill.center().y() - s.iconSize / 2, s.iconSize, s.iconSize);
        if (layoutDirection() == Qt::RightToLeft)
            r.moveLeft(pill.right() - kIconInset - s.iconSize);
        return r;
    }

    // The vertical size policy is Fixed, so the height given here is the row's height; the width
    // is just a preference.
    QSize sizeHint() const override
    {
        return QSize(int(m_drawer->drawerTheme().width), int(std::round(m_drawer->navigationDrawerTheme().tileHeight)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto theme = detail::themeOf(this);
        const NavigationDrawerTheme s = m_drawer->navigationDrawerTheme();
        const bool sel = isSelected();
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF pill = pillRect();
        const double radius = std::min(s.indicatorRadius, pill.height() / 2);
        QPainterPath shape;
        shape.addRoundedRect(pill, radius, radius);
        // Painting order matters: the indicator lies under the state layer and ripple, and the
        // icon, badge and label go on top of both.
        if (sel)
            p.fillPath(shape, s.indicator);
        const QColor colour = sel ? s.selectedItem : s.unselectedItem;
        StateLayer::paint(&p, shape, colour, state());
        ink()->paint(&p, shape, colour);
        const QRectF ir = iconRect();
        const QString name = iconName();
        MaterialIcons::paint(&p, ir, name, colour, rtl && MaterialIcons::mirrorsInRtl(name));
        paintBadge(&p, ir);
        p.setFont(detail::fontFor(s.labelStyle));
        p.setPen(colour);
        // Leaves kIconInset free at the far end too: a 336 pill with a 24 icon gives 336 - 32 - 24
        // - 12 = 268. The clamp to 0 covers a pill too narrow for any label.
        const double labelWidth = std::max(0.0, pill.width() - 2 * kIconInset - ir.width() - kLabelGap);
        QRectF lr(ir.right() + kLabelGap, pill.top(), labelWidth, pill.height());
        if (rtl)
            lr.moveLeft(ir.left() - kLabelGap - lr.width());
        p.drawText(lr, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                   QFontMetricsF(p.font()).elidedText(destination().label, Qt::ElideRight, lr.width()));
        paintPillFocusRing(&p, pill, radius, *theme);
    }

private:
    // Kept separately because addDestination() moves the item under m_column, so its parent widget
    // is not the drawer.
    NavigationDrawer* m_drawer;
};

} // namespace

NavigationDrawer::NavigationDrawer(QWidget* parent)
    : Drawer(parent), m_scroll(new QScrollArea(this)), m_column(new QWidget), m_list(new QVBoxLayout(m_column))
{
    setAccessibleName(QStringLiteral("Navigation drawer"));
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
    // The trailing stretch pushes the rows to the top. Insertions go to count() - 1 to keep it
    // last.
    m_list->addStretch(1);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);  // the destinations take focus; the list follows it
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setAutoFillBackground(false);
    m_scroll->setWidget(m_column);
    m_column->setAutoFillBackground(false);  // setWidget() turns it on; the drawer paints the surface
    contentLayout()->addWidget(m_scroll);
    ThemeSubscriber::attach(this, [this] {
        for (auto* item : m_items) {
            // A new theme may change the tile height, so the layout has to ask for the size hint
            // again; a repaint alone would keep the old row height.
            item->updateGeometry();
            item->update();
        }
    });
}

// Returns the position in m_items, not in the layout: a destination added after one destination
// and a divider gets index 1.
int NavigationDrawer::addDestination(const NavigationDestination& destination)
{
    auto* item = new DrawerItem(destination, this);
    item->setParent(m_column);
    m_list->insertWidget(m_list->count() - 1, item);
    m_items.append(item);
    // The first callback routes an item's activation into setSelectedIndex(); the second scrolls
    // the column until its focused widget is visible.
    detail::wireItem(this, m_items, item, m_selected, true, [this](int i) { setSelectedIndex(i); }, [this] {
        if (QWidget* f = m_column->focusWidget())
            m_scroll->ensureWidgetVisible(f, 0, 0);
    });
    return int(m_items.size()) - 1;
}

void NavigationDrawer::addSpacing(int height)
{
    m_list->insertSpacing(m_list->count() - 1, height);
}

void NavigationDrawer::addDivider()
{
    addWidget(new Divider(Qt::Horizontal));
}

// The layout gives the widget to m_column as its parent. It is not entered in m_items, so it takes
// no index and cannot be selected.
void NavigationDrawer::addWidget(QWidget* widget)
{
    m_list->insertWidget(m_list->count() - 1, widget);
}

void NavigationDrawer::setSelectedIndex(int index)
{
    bool changed = false;
    if (!detail::selectItem(m_items, m_selected, index, changed))
        return;
    if (changed)
        emit destinationSelected(index);
}

QWidget* NavigationDrawer::destinationWidget(int index) const
{
    return index >= 0 && index < count() ? m_items[index] : nullptr;
}

void NavigationDrawer::setNavigationDrawerTheme(std::optional<NavigationDrawerTheme> style)
{
    // The lambda holds its own copy of the style and ignores the theme passed in. An absent style
    // becomes an empty override, which brings back the theme's values.
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void NavigationDrawer::setStyleOverride(StyleOverride style)
{
    m_fixed = std::move(style);
    for (auto* item : m_items) {
        item->updateGeometry();
        item->update();
    }
    update();
}

NavigationDrawerTheme NavigationDrawer::navigationDrawerTheme() const
{
    const auto theme = detail::themeOf(this);
    return m_fixed ? m_fixed(*theme) : theme->navigationDrawer;
}

// The result is in the drawer's coordinates and therefore moves with scrolling. It is empty for a
// bad index and for a destination that is not selected.
QRectF NavigationDrawer::indicatorRect(int index) const
{
    if (index < 0 || index >= count() || index != m_selected)
        return {};
    // The cast holds because addDestination() puts nothing but DrawerItem objects in the list.
    auto* item = static_cast<DrawerItem*>(m_items[index]);
    const QRectF pill = item->pillRect();
    return QRectF(item->mapTo(this, pill.topLeft().toPoint()), pill.size());
}

QColor NavigationDrawer::baseColour() const
{
    return navigationDrawerTheme().background;
}

double NavigationDrawer::elevation() const
{
    return navigationDrawerTheme().elevation;
}

} // namespace material
