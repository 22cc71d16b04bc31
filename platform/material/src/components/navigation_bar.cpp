/*
 * Lays out destinations in equal cells and paints each with an icon, an optional label and a pill
 * that grows behind the selected icon. The bar paints only the container; the items are child
 * widgets that ask the bar for its resolved style and label rule whenever they paint. Selecting an
 * item drives its own growth value from 0 to 1, and both the item's painting and indicatorRect()
 * derive the visible pill from it. A style change must pass through geometry, relayout and
 * repaint, because height, labels and tooltips all depend on it.
 */
#include "material/components/navigation_bar.h"

#include "nav_item.h"

#include "material/elevation_painter.h"
#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/theme_scope.h"
#include "material/components/tooltip.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr double kLabelGap = 4;  // between the indicator and the label

class NavBarItem : public detail::NavItem {
public:
    NavBarItem(const NavigationDestination& d, NavigationBar* bar)
        : NavItem(d, QAccessible::PageTab, bar), m_bar(bar), m_grow(this, 0.0, 250)
    {
    }

protected:
    // Only the newly selected item animates. The old one drops to 0 at once, so its next selection
    // starts from an empty pill.
    void selectionChanged(bool on) override
    {
        if (on)
            m_grow.animateTo(1.0);
        else
            m_grow.jumpTo(0.0);
    }

public:

    // The full-size indicator, centred on the icon.
    QRectF pillRect() const
    {
        const NavigationBarTheme s = m_bar->navigationBarTheme();
        const int index = indexInBar();
        const bool label = m_bar->showsLabel(index);
        // Measured at the selected label size even for unselected items, so the icon does not
        // shift when the two sizes differ.
        const QFontMetricsF fm(detail::fontFor(s.labelStyle, s.selectedLabelSize));
        // Icon and label are centred as one block. In an 80 pixel item, an indicator of 32, the
        // gap of 4 and a label of 16 make 52, so the pill starts at 14; without the label it
        // starts at 24.
        const double block = s.indicatorHeight + (label ? kLabelGap + fm.height() : 0);
        const double top = (height() - block) / 2;
        return QRectF((width() - s.indicatorWidth) / 2, top, s.indicatorWidth, s.indicatorHeight);
    }
    double grow() const { return m_grow.value(); }
    // Searches the bar on each call instead of storing an index that could go stale. An item that
    // is not found reports 0.
    int indexInBar() const
    {
        for (int i = 0; i < m_bar->count(); ++i)
            if (m_bar->destinationWidget(i) == this)
                return i;
        return 0;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto theme = detail::themeOf(this);
        const NavigationBarTheme s = m_bar->navigationBarTheme();
        const bool sel = isSelected();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF pill = pillRect();
        const double radius = std::min(s.indicatorRadius, pill.height() / 2);
        const double g = m_grow.value();
        // The pill widens from its centre while its height stays fixed: at g = 0.5 a 64 pixel pill
        // is 32 wide. Opacity rises twice as fast and is already full at that point.
        if (sel && g > 0) {
            QRectF grown(pill.center().x() - pill.width() * g / 2, pill.top(), pill.width() * g, pill.height());
            QPainterPath ind;
            ind.addRoundedRect(grown, radius, radius);
            QColor c = s.indicator;
            c.setAlphaF(float(c.alphaF() * std::min(1.0, g * 2)));
            p.fillPath(ind, c);
        }
        // Hover, press and ripple use the full pill, so unselected items and items still growing
        // respond over the same area.
        QPainterPath shape;
        shape.addRoundedRect(pill, radius, radius);
        const QColor iconColour = sel ? s.selectedIcon : s.unselectedIcon;
        StateLayer::paint(&p, shape, iconColour, state());
        ink()->paint(&p, shape, iconColour);

        const double size = sel ? s.selectedIconSize : s.unselectedIconSize;
        const QRectF iconRect(pill.center().x() - size / 2, pill.center().y() - size / 2, size, size);
        const QString name = iconName();
        MaterialIcons::paint(&p, iconRect, name, iconColour,
                             layoutDirection() == Qt::RightToLeft && MaterialIcons::mirrorsInRtl(name));
        paintBadge(&p, iconRect);
        if (m_bar->showsLabel(indexInBar())) {
            p.setFont(detail::fontFor(s.labelStyle, sel ? s.selectedLabelSize : s.unselectedLabelSize));
            p.setPen(sel ? s.selectedLabel : s.unselectedLabel);
            const QFontMetricsF fm(p.font());
            // Leaves 2 pixels free on each side; a longer label is elided to fit.
            const QRectF lr(2, pill.bottom() + kLabelGap, width() - 4, fm.height());
            p.drawText(lr, Qt::AlignHCenter | Qt::AlignTop, fm.elidedText(destination().label, Qt::ElideRight, lr.width()));
        }
        paintPillFocusRing(&p, pill, radius, *theme);
    }

private:
    NavigationBar* m_bar;
    detail::AnimatedValue m_grow;
};

NavBarItem* itemAt(const QList<detail::NavItem*>& items, int i)
{
    // The unchecked cast relies on each item coming from createItem(), and the index must be in
    // range.
    return static_cast<NavBarItem*>(items[i]);
}

} // namespace

NavigationBar::NavigationBar(QWidget* parent) : DestinationBar(false, parent)
{
    setAccessibleName(QStringLiteral("Navigation bar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

detail::NavItem* NavigationBar::createItem(const NavigationDestination& destination)
{
    return new NavBarItem(destination, this);
}

void NavigationBar::setNavigationBarTheme(std::optional<NavigationBarTheme> style)
{
    // A fixed style is wrapped as an override that ignores the theme, so both setters share one
    // path. An empty optional clears the override and returns the bar to the theme's style.
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void NavigationBar::setStyleOverride(StyleOverride style)
{
    m_fixed = std::move(style);
    updateGeometry();
    relayout();
    update();
}

NavigationBarTheme NavigationBar::navigationBarTheme() const
{
    const auto theme = detail::themeOf(this);
    return m_fixed ? m_fixed(*theme) : theme->navigationBar;
}

bool NavigationBar::showsLabel(int index) const
{
    switch (navigationBarTheme().labelBehavior) {
    case NavigationBarLabelBehavior::alwaysShow:
        return true;
    case NavigationBarLabelBehavior::alwaysHide:
        return false;
    case NavigationBarLabelBehavior::onlyShowSelected:
        return index == selectedIndex();
    }
    // Reached only if the value matches none of the cases above.
    return true;
}

// Gives the pill at its current animated width, in the bar's coordinates. The result is empty for
// a bad index or an unselected item.
QRectF NavigationBar::indicatorRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    auto* item = itemAt(items(), index);
    if (!item->isSelected())
        return {};
    const QRectF pill = item->pillRect();
    const double g = item->grow();
    return QRectF(pill.center().x() - pill.width() * g / 2, pill.top(), pill.width() * g, pill.height())
        .translated(item->pos());
}

QSize NavigationBar::sizeHint() const
{
    // Three destinations ask for 288 pixels, and an empty bar still asks for 96 so that it does
    // not collapse. The minimum below follows the same rule with 64 each.
    return QSize(std::max(1, count()) * 96, int(std::round(navigationBarTheme().height)));
}

QSize NavigationBar::minimumSizeHint() const
{
    return QSize(std::max(1, count()) * 64, int(std::round(navigationBarTheme().height)));
}

void NavigationBar::relayout()
{
    const QList<detail::NavItem*>& items = this->items();
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setGeometry(detail::rowCell(this, i, int(items.size())));
        // The tooltip stands in for a hidden label and is cleared when the label shows. Under
        // onlyShowSelected this depends on the selection, so the texts are right only after a
        // relayout that follows the change.
        Tooltip::attach(items[i])->setText(showsLabel(i) ? QString() : items[i]->destination().label);
        items[i]->update();
    }
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    const NavigationBarTheme s = navigationBarTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ElevationPainter::Container c;
    c.rect = QRectF(rect());
    c.elevation = s.elevation;
    // The tint is already blended into this colour, so none is handed to the container, where it
    // would be applied a second time.
    c.surface = detail::elevatedSurface(*detail::themeOf(this), s.background, s.surfaceTint, s.elevation);
    // Under Material 3 the bar shows its elevation by tint alone; the invalid colour leaves out
    // the shadow.
    c.shadow = detail::themeOf(this)->useMaterial3 ? QColor() : s.shadow;
    c.generation = ThemeScope::generationFor(this);
    ElevationPainter::paint(&p, c);
}

} // namespace material
