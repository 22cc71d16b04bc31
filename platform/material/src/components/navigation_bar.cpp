#include "material/components/navigation_bar.h"

#include "nav_item.h"

#include "material/elevation_painter.h"
#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/theme_scope.h"
#include "material/components/tooltip.h"
#include "material/theme_subscriber.h"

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
        const QFontMetricsF fm(detail::fontFor(s.labelStyle, s.selectedLabelSize));
        const double block = s.indicatorHeight + (label ? kLabelGap + fm.height() : 0);
        const double top = (height() - block) / 2;
        return QRectF((width() - s.indicatorWidth) / 2, top, s.indicatorWidth, s.indicatorHeight);
    }
    double grow() const { return m_grow.value(); }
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
        if (sel && g > 0) {
            QRectF grown(pill.center().x() - pill.width() * g / 2, pill.top(), pill.width() * g, pill.height());
            QPainterPath ind;
            ind.addRoundedRect(grown, radius, radius);
            QColor c = s.indicator;
            c.setAlphaF(float(c.alphaF() * std::min(1.0, g * 2)));
            p.fillPath(ind, c);
        }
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
    return static_cast<NavBarItem*>(items[i]);
}

} // namespace

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent)
{
    detail::installAccessibleFactory();
    setProperty("m3accessibleRole", int(QAccessible::PageTabList));
    setAccessibleName(QStringLiteral("Navigation bar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ThemeSubscriber::attach(this, [this] {
        relayout();
        for (auto* item : m_items)
            item->update();
    });
}

int NavigationBar::addDestination(const NavigationDestination& destination)
{
    auto* item = new NavBarItem(destination, this);
    m_items.append(item);
    item->show();
    detail::wireItem(this, m_items, item, m_selected, false, [this](int i) { setSelectedIndex(i); });
    relayout();
    updateGeometry();
    return int(m_items.size()) - 1;
}

void NavigationBar::setSelectedIndex(int index)
{
    bool changed = false;
    if (!detail::selectItem(m_items, m_selected, index, changed))
        return;
    relayout();  // labels that show only when selected change the layout
    if (changed)
        emit destinationSelected(index);
}

QWidget* NavigationBar::destinationWidget(int index) const
{
    return index >= 0 && index < count() ? m_items[index] : nullptr;
}

void NavigationBar::setNavigationBarTheme(std::optional<NavigationBarTheme> style)
{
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
        return index == m_selected;
    }
    return true;
}

QRectF NavigationBar::indicatorRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    auto* item = itemAt(m_items, index);
    if (!item->isSelected())
        return {};
    const QRectF pill = item->pillRect();
    const double g = item->grow();
    return QRectF(pill.center().x() - pill.width() * g / 2, pill.top(), pill.width() * g, pill.height())
        .translated(item->pos());
}

QSize NavigationBar::sizeHint() const
{
    return QSize(std::max(1, count()) * 96, int(std::round(navigationBarTheme().height)));
}

QSize NavigationBar::minimumSizeHint() const
{
    return QSize(std::max(1, count()) * 64, int(std::round(navigationBarTheme().height)));
}

void NavigationBar::relayout()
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
        Tooltip::attach(m_items[i])->setText(showsLabel(i) ? QString() : m_items[i]->destination().label);
        m_items[i]->update();
    }
}

void NavigationBar::resizeEvent(QResizeEvent*)
{
    relayout();
}

void NavigationBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        relayout();
    QWidget::changeEvent(event);
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    const NavigationBarTheme s = navigationBarTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ElevationPainter::Container c;
    c.rect = QRectF(rect());
    c.elevation = s.elevation;
    c.surface = detail::elevatedSurface(*detail::themeOf(this), s.background, s.surfaceTint, s.elevation);
    c.shadow = detail::themeOf(this)->useMaterial3 ? QColor() : s.shadow;
    c.generation = ThemeScope::generationFor(this);
    ElevationPainter::paint(&p, c);
}

} // namespace material
