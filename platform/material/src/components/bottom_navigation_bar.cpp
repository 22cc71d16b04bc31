/*
 * Places destination items side by side in a bar and paints each one's icon, badge and label. The
 * items keep no style of their own: they ask the bar on each paint or measurement, and the bar
 * answers from its override or from the theme. createItem supplies the item widgets, and relayout
 * gives each its cell in the row.
 */
#include "material/components/bottom_navigation_bar.h"

#include "nav_item.h"

#include "material/elevation_painter.h"
#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/theme_scope.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

// One destination's cell. Selection picks one of two sets of values in the bar's style, so icon
// size, label size, colour and label visibility can all change when the selection moves.
class BottomNavItem : public detail::NavItem {
public:
    BottomNavItem(const NavigationDestination& d, BottomNavigationBar* bar)
        : NavItem(d, QAccessible::PageTab, bar), m_bar(bar)
    {
    }

    bool showsLabel() const
    {
        const BottomNavigationBarTheme s = m_bar->bottomNavigationBarTheme();
        return isSelected() ? s.showSelectedLabels : s.showUnselectedLabels;
    }
    QFont labelFont() const
    {
        const BottomNavigationBarTheme s = m_bar->bottomNavigationBarTheme();
        return detail::fontFor(detail::themeOf(this)->textTheme.bodySmall,
                               isSelected() ? s.selectedLabelSize : s.unselectedLabelSize);
    }
    QRectF iconRect() const
    {
        const BottomNavigationBarTheme s = m_bar->bottomNavigationBarTheme();
        const double size = isSelected() ? s.selectedIconSize : s.unselectedIconSize;
        // A hidden label takes no height, which leaves the icon alone in the middle. With a height
        // of 80, an icon of 24 and a label of 16 the block is 40 tall and starts at 20.
        const double labelH = showsLabel() ? QFontMetricsF(labelFont()).height() : 0;
        // The icon and the label form one block, centred in the bar.
        const double top = (height() - size - labelH) / 2;
        return QRectF((width() - size) / 2, top, size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const BottomNavigationBarTheme s = m_bar->bottomNavigationBarTheme();
        const QColor colour = isSelected() ? s.selectedItem : s.unselectedItem;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRect(QRectF(rect()));
        // Both feedback layers use the selected colour, also on an unselected item, and are
        // painted first so that they lie beneath the icon and the label.
        StateLayer::paint(&p, shape, s.selectedItem, state());
        ink()->paint(&p, shape, s.selectedItem);
        const QRectF ir = iconRect();
        const QString name = iconName();
        MaterialIcons::paint(&p, ir, name, colour, layoutDirection() == Qt::RightToLeft && MaterialIcons::mirrorsInRtl(name));
        paintBadge(&p, ir);
        if (showsLabel()) {
            p.setFont(labelFont());
            p.setPen(colour);
            const QFontMetricsF fm(p.font());
            // The label begins where the icon ends, in the height that iconRect kept free for it.
            // Two pixels stay empty on each side, and longer text is elided.
            const QRectF lr(2, ir.bottom(), width() - 4, fm.height());
            p.drawText(lr, Qt::AlignHCenter | Qt::AlignTop, fm.elidedText(destination().label, Qt::ElideRight, lr.width()));
        }
        paintInsetFocusRing(&p, *detail::themeOf(this));
    }

private:
    BottomNavigationBar* m_bar;
};

} // namespace

BottomNavigationBar::BottomNavigationBar(QWidget* parent) : DestinationBar(false, parent)
{
    setAccessibleName(QStringLiteral("Bottom navigation bar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

detail::NavItem* BottomNavigationBar::createItem(const NavigationDestination& destination)
{
    return new BottomNavItem(destination, this);
}

void BottomNavigationBar::setBottomNavigationBarTheme(std::optional<BottomNavigationBarTheme> style)
{
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void BottomNavigationBar::setStyleOverride(StyleOverride style)
{
    m_fixed = std::move(style);
    // A new style can change the bar's height as well as the sizes inside the items, so the hint,
    // the cells and the painting are all renewed.
    updateGeometry();
    relayout();
    update();
}

BottomNavigationBarTheme BottomNavigationBar::bottomNavigationBarTheme() const
{
    const auto theme = detail::themeOf(this);
    return m_fixed ? m_fixed(*theme) : theme->bottomNavigationBar;
}

QSize BottomNavigationBar::sizeHint() const
{
    // An empty bar counts as one item, so its width does not fall to zero. Five items ask for 480
    // here and accept 320 as the minimum.
    return QSize(std::max(1, count()) * 96, int(std::round(bottomNavigationBarTheme().height)));
}

QSize BottomNavigationBar::minimumSizeHint() const
{
    return QSize(std::max(1, count()) * 64, int(std::round(bottomNavigationBarTheme().height)));
}

void BottomNavigationBar::relayout()
{
    const QList<detail::NavItem*>& items = this->items();
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setGeometry(detail::rowCell(this, i, int(items.size())));
        // setGeometry does nothing when the rectangle stays the same, so the repaint is asked for
        // separately to show a changed style.
        items[i]->update();
    }
}

void BottomNavigationBar::paintEvent(QPaintEvent*)
{
    const BottomNavigationBarTheme s = bottomNavigationBarTheme();
    QPainter p(this);
    detail::paintBarContainer(this, &p, s.background, s.elevation);
}

} // namespace material
