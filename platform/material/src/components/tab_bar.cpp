/*
 * Lays out a row of equally wide tabs along the bottom edge and paints a divider and a sliding
 * indicator beneath them. Each tab is a child widget that paints its own icon, label, badge and
 * focus ring, while the bar paints what lies under the tabs. tabRect is the one source of
 * geometry: relayout applies it to the children, and the indicator is derived from it and the
 * tab's content. A new selection keeps the previous index and runs a progress from 0 to 1, from
 * which paintEvent interpolates the indicator. The style is read afresh from the theme or the
 * override at each use.
 */
#include "material/components/tab_bar.h"

#include "nav_item.h"

#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/theme_subscriber.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr double kIconSize = 24;
constexpr double kTabPadding = 16;  // inset of the label at start and end

bool hasIconAndText(const NavigationDestination& d)
{
    return !d.icon.isEmpty() && !d.label.isEmpty();
}

class TabItem : public detail::NavItem {
public:
    TabItem(const NavigationDestination& d, TabBar* bar) : NavItem(d, QAccessible::PageTab, bar), m_bar(bar) {}

    // The icon's and the label's rectangles inside the tab, centred as one block.
    void contentRects(const TabBarTheme& style, bool useMaterial3, const QSizeF& size, QRectF* icon, QRectF* text) const
    {
        // A missing icon or label takes no height and yields a null rectangle, which callers test
        // with isNull. With both, Material 3 and a font 20 high, the block is 24 + 2 + 20 = 46; in
        // a tab 64 high it starts at 9, so the icon spans 9 to 33 and the label 35 to 55.
        const QFontMetricsF fm(detail::fontFor(style.labelStyle));
        const bool both = hasIconAndText(destination());
        const double gap = both ? (useMaterial3 ? 2 : 10) : 0;
        const double textH = destination().label.isEmpty() ? 0 : fm.height();
        const double iconH = destination().icon.isEmpty() ? 0 : kIconSize;
        const double block = textH + iconH + gap;
        const double top = (size.height() - block) / 2;
        // A label too long for the tab is cut to the room between the insets, so a tab 100 wide
        // leaves 68; paintEvent then elides the text to this width.
        const double textW = std::max(0.0, std::min(fm.horizontalAdvance(destination().label), size.width() - 2 * kTabPadding));
        *icon = iconH > 0 ? QRectF((size.width() - kIconSize) / 2, top, kIconSize, kIconSize) : QRectF();
        *text = textH > 0 ? QRectF((size.width() - textW) / 2, top + iconH + gap, textW, textH) : QRectF();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto theme = detail::themeOf(this);
        const TabBarTheme style = m_bar->tabBarTheme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRect(QRectF(rect()));
        const QColor content = isSelected() ? style.label : style.unselectedLabel;
        InteractionState st = state();
        // The state layer and the ink go down before the content, so they tint the tab without
        // covering the icon and label.
        StateLayer::paint(&p, shape, isSelected() ? style.label : style.unselectedLabel, st);
        ink()->paint(&p, shape, isSelected() ? style.label : style.unselectedLabel);

        QRectF iconRect, textRect;
        contentRects(style, theme->useMaterial3, QSizeF(size()), &iconRect, &textRect);
        if (!iconRect.isNull()) {
            const QString name = iconName();
            MaterialIcons::paint(&p, iconRect, name, content,
                                 layoutDirection() == Qt::RightToLeft && MaterialIcons::mirrorsInRtl(name));
            paintBadge(&p, iconRect);
        }
        if (!textRect.isNull()) {
            p.setFont(detail::fontFor(style.labelStyle));
            p.setPen(content);
            // The extra pixel keeps a label that just fits from being elided through rounding; the
            // drawing rectangle below is widened for the same reason.
            const QString text = QFontMetricsF(p.font()).elidedText(destination().label, Qt::ElideRight, textRect.width() + 1);
            p.drawText(textRect.adjusted(-1, 0, 1, 0), Qt::AlignCenter, text);
            // Without an icon the badge is anchored to an icon-sized square that ends 8 past the
            // label and starts 4 above it.
            if (iconRect.isNull())
                paintBadge(&p, QRectF(textRect.right() - kIconSize + 8, textRect.top() - 4, kIconSize, kIconSize));
        }
        paintInsetFocusRing(&p, *theme);
    }


private:
    // Also the item's Qt parent, which deletes the item.
    TabBar* m_bar;
};

} // namespace

TabBar::TabBar(QWidget* parent)
    : QWidget(parent), m_progress(std::make_unique<detail::AnimatedValue>(this, 1.0, 300))
{
    detail::installAccessibleFactory();
    setProperty("m3accessibleRole", int(QAccessible::PageTabList));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ThemeSubscriber::attach(this, [this] {
        relayout();
        for (auto* item : m_items)
            item->update();
    });
}

TabBar::~TabBar() = default;

int TabBar::addTab(const NavigationDestination& tab)
{
    auto* item = new TabItem(tab, this);
    // Taken before the append, so it is the position of the new tab.
    const int index = int(m_items.size());
    m_items.append(item);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    item->show();
    detail::wireItem(this, m_items, item, m_current, false, [this](int i) { setCurrentIndex(i); });
    // One more tab narrows the others, and the first one with both icon and label makes the whole
    // bar taller, so placement and size hint are both renewed.
    relayout();
    updateGeometry();
    return index;
}

int TabBar::count() const
{
    return int(m_items.size());
}

void TabBar::setCurrentIndex(int index)
{
    // Choosing the current tab again neither restarts the slide nor emits the signal.
    if (index < 0 || index >= count() || index == m_current)
        return;
    // Must be saved before m_current changes, since indicatorRect starts the slide from it; a
    // negative value there means no slide.
    m_from = m_current;
    m_current = index;
    for (int i = 0; i < count(); ++i)
        m_items[i]->setSelected(i == index);
    detail::updateTabStops(m_items, m_current);
    const auto style = tabBarTheme();
    m_progress->setEasing(style.indicatorAnimation == TabIndicatorAnimation::elastic ? QEasingCurve::InOutCubic
                                                                                      : QEasingCurve::OutCubic);
    // Going back to 0 first makes the slide start at the previous tab's resting place, even if an
    // earlier slide was still running.
    m_progress->jumpTo(0.0);
    m_progress->animateTo(1.0);
    emit currentChanged(index);
}

void TabBar::setTabBarTheme(std::optional<TabBarTheme> style)
{
    // The fixed style is copied into a function that ignores the theme; an empty optional clears
    // the override and brings the theme's style back.
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void TabBar::setStyleOverride(StyleOverride style)
{
    m_fixed = std::move(style);
    relayout();
    updateGeometry();
    update();
}

TabBarTheme TabBar::tabBarTheme() const
{
    const auto theme = detail::themeOf(this);
    // Runs several times in one layout or paint, so an override should be cheap and give the same
    // answer each time.
    return m_fixed ? m_fixed(*theme) : theme->tabBar;
}

int TabBar::tabHeight() const
{
    const TabBarTheme style = tabBarTheme();
    const bool m3 = detail::themeOf(this)->useMaterial3;
    // One tab with both icon and label raises the height for the whole row: a style height of 48
    // becomes 64 in Material 3 and 72 otherwise.
    bool both = false;
    for (auto* item : m_items)
        both = both || hasIconAndText(item->destination());
    return int(std::round(both ? style.height + (m3 ? 16 : 24) : style.height));
}

QSize TabBar::sizeHint() const
{
    const TabBarTheme style = tabBarTheme();
    const QFontMetricsF fm(detail::fontFor(style.labelStyle));
    // Tabs share one width, so the widest label sets it for the row. With three tabs and a longest
    // label of 80, each needs 80 + 32 = 112 and the hint is 336 wide.
    double widest = 90;
    for (auto* item : m_items)
        widest = std::max(widest, fm.horizontalAdvance(item->destination().label) + 2 * kTabPadding);
    return QSize(int(std::ceil(widest * std::max(1, count()))), tabHeight());
}

QSize TabBar::minimumSizeHint() const
{
    return QSize(48 * std::max(1, count()), tabHeight());
}

QRect TabBar::tabRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const double w = double(width()) / count();
    const int h = tabHeight();
    const int visual = layoutDirection() == Qt::RightToLeft ? count() - 1 - index : index;
    // Both edges are rounded from the same formula, so neighbours meet without gap or overlap: 100
    // split in three gives edges 0, 33, 67 and 100.
    const int x0 = int(std::round(visual * w));
    const int x1 = int(std::round((visual + 1) * w));
    return QRect(x0, height() - h, x1 - x0, h);
}

QWidget* TabBar::tabWidget(int index) const
{
    return index >= 0 && index < count() ? m_items[index] : nullptr;
}

QRectF TabBar::contentRect(int index) const
{
    // Needs a valid index, which restingIndicatorRect checks beforehand. The cast holds because
    // addTab appends only TabItem objects.
    auto* item = static_cast<TabItem*>(m_items[index]);
    QRectF icon, text;
    item->contentRects(tabBarTheme(), detail::themeOf(this)->useMaterial3, QSizeF(tabRect(index).size()), &icon, &text);
    QRectF r = icon.united(text);
    if (icon.isNull())
        r = text;
    if (text.isNull())
        r = icon;
    return r.translated(tabRect(index).topLeft());
}

QRectF TabBar::restingIndicatorRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const TabBarTheme style = tabBarTheme();
    const QRect tab = tabRect(index);
    double left = tab.left();
    // QRect::right() is the last pixel inside, so one is added to get the true edge.
    double right = tab.right() + 1;
    if (style.indicatorSize == TabBarIndicatorSize::label) {
        const QRectF c = contentRect(index);
        left = c.left();
        right = c.right();
        if (right - left < 24) {  // never thinner than the icon
            const double mid = (left + right) / 2;
            left = mid - 12;
            right = mid + 12;
        }
    }
    const double bottom = tab.bottom() + 1 - (style.indicatorSize == TabBarIndicatorSize::label ? 0 : 0);
    return QRectF(left, bottom - style.indicatorWeight, right - left, style.indicatorWeight);
}

QRectF TabBar::indicatorRect() const
{
    const QRectF to = restingIndicatorRect(m_current);
    const double t = m_progress->value();
    // Nothing to slide from, a finished slide or no current tab: the resting place is the answer.
    if (m_from < 0 || t >= 1.0 || to.isNull())
        return to;
    const QRectF from = restingIndicatorRect(m_from);
    const TabBarTheme style = tabBarTheme();
    double tl = t;
    double tr = t;
    if (style.indicatorAnimation == TabIndicatorAnimation::elastic) {
        // The leading edge runs ahead and the trailing edge catches up, so the bar stretches.
        const bool rightwards = to.center().x() > from.center().x();
        // Both curves run from 0 to 1. Halfway, lead is about 0.71 and trail 0.29, so a bar going
        // from 0..100 to 100..200 spans about 29 to 171.
        const double lead = std::sin(t * M_PI / 2);
        const double trail = 1 - std::cos(t * M_PI / 2);
        tl = rightwards ? trail : lead;
        tr = rightwards ? lead : trail;
    }
    const double l = from.left() + (to.left() - from.left()) * tl;
    const double r = from.right() + (to.right() - from.right()) * tr;
    return QRectF(l, to.top(), std::max(0.0, r - l), to.height());
}

void TabBar::relayout()
{
    for (int i = 0; i < count(); ++i) {
        m_items[i]->setGeometry(tabRect(i));
    }
}

void TabBar::resizeEvent(QResizeEvent*)
{
    relayout();
}

void TabBar::changeEvent(QEvent* event)
{
    // A change of direction reverses the visual order that tabRect works out, so the children have
    // to move.
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        relayout();
    QWidget::changeEvent(event);
}

void TabBar::paintEvent(QPaintEvent*)
{
    const TabBarTheme style = tabBarTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (style.dividerHeight > 0 && style.divider.alpha() > 0)
        p.fillRect(QRectF(0, height() - style.dividerHeight, width(), style.dividerHeight), style.divider);
    const QRectF ind = indicatorRect();
    if (ind.isEmpty())
        return;
    QPainterPath path;
    // Limited to the height and half the width so the two corners cannot cross: radius 3 on a bar
    // 2 high becomes 2.
    const double r = std::min(style.indicatorTopRadius, std::min(ind.height(), ind.width() / 2));
    if (r > 0) {
        // Rounded at the top only, square where it meets the divider.
        path.moveTo(ind.bottomLeft());
        path.lineTo(ind.left(), ind.top() + r);
        path.quadTo(ind.topLeft(), QPointF(ind.left() + r, ind.top()));
        path.lineTo(ind.right() - r, ind.top());
        path.quadTo(ind.topRight(), QPointF(ind.right(), ind.top() + r));
        path.lineTo(ind.bottomRight());
        path.closeSubpath();
    } else {
        path.addRect(ind);
    }
    p.fillPath(path, style.indicator);
}

} // namespace material
