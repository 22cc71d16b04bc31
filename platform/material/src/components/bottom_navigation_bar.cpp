#include "material/components/bottom_navigation_bar.h"

#include "nav_item.h"

#include "material/elevation_painter.h"
#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/theme_scope.h"
#include "material/theme_subscriber.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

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
            const QRectF lr(2, ir.bottom(), width() - 4, fm.height());
            p.drawText(lr, Qt::AlignHCenter | Qt::AlignTop, fm.elidedText(destination().label, Qt::ElideRight, lr.width()));
        }
        paintInsetFocusRing(&p, *detail::themeOf(this));
    }

private:
    BottomNavigationBar* m_bar;
};

} // namespace

BottomNavigationBar::BottomNavigationBar(QWidget* parent) : QWidget(parent)
{
    detail::installAccessibleFactory();
    setProperty("m3accessibleRole", int(QAccessible::PageTabList));
    setAccessibleName(QStringLiteral("Bottom navigation bar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ThemeSubscriber::attach(this, [this] {
        relayout();
        for (auto* item : m_items)
            item->update();
    });
}

int BottomNavigationBar::addDestination(const NavigationDestination& destination)
{
    auto* item = new BottomNavItem(destination, this);
    m_items.append(item);
    item->show();
    detail::wireItem(this, m_items, item, m_selected, false, [this](int i) { setSelectedIndex(i); });
    relayout();
    updateGeometry();
    return int(m_items.size()) - 1;
}

void BottomNavigationBar::setSelectedIndex(int index)
{
    bool changed = false;
    if (!detail::selectItem(m_items, m_selected, index, changed))
        return;
    relayout();
    if (changed)
        emit destinationSelected(index);
}

QWidget* BottomNavigationBar::destinationWidget(int index) const
{
    return index >= 0 && index < count() ? m_items[index] : nullptr;
}

void BottomNavigationBar::setBottomNavigationBarTheme(std::optional<BottomNavigationBarTheme> style)
{
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void BottomNavigationBar::setStyleOverride(StyleOverride style)
{
    m_fixed = std::move(style);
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
    return QSize(std::max(1, count()) * 96, int(std::round(bottomNavigationBarTheme().height)));
}

QSize BottomNavigationBar::minimumSizeHint() const
{
    return QSize(std::max(1, count()) * 64, int(std::round(bottomNavigationBarTheme().height)));
}

void BottomNavigationBar::relayout()
{
    const int n = count();
    if (n == 0)
        return;
    const double w = double(width()) / n;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < n; ++i) {
        const int visual = rtl ? n - 1 - i : i;
        const int x0 = int(std::round(visual * w));
        const int x1 = int(std::round((visual + 1) * w));
        m_items[i]->setGeometry(x0, 0, x1 - x0, height());
        m_items[i]->update();
    }
}

void BottomNavigationBar::resizeEvent(QResizeEvent*)
{
    relayout();
}

void BottomNavigationBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        relayout();
    QWidget::changeEvent(event);
}

void BottomNavigationBar::paintEvent(QPaintEvent*)
{
    const BottomNavigationBarTheme s = bottomNavigationBarTheme();
    QPainter p(this);
    detail::paintBarContainer(this, &p, s.background, s.elevation);
}

} // namespace material
