/*
 * Lays out destinations in a vertical rail that can widen from an icon column to icons with labels
 * beside them. One animated value, extension(), runs between 0 and 1 and drives the rail's width,
 * the row height, the pill's position and the fade between the two label positions. Each change of
 * it updates the size hint and runs relayout(), which positions the items and repaints them. The
 * items keep no layout state of their own and ask the rail for its metrics when they paint.
 */
#include "material/components/navigation_rail.h"

#include "nav_item.h"

#include "material/elevation_painter.h"
#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/material_icons.h"
#include "material/theme_scope.h"
#include "material/components/tooltip.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace material {

namespace {

constexpr double kPillWidth = 56;
constexpr double kPillHeight = 32;
constexpr double kLabelGap = 4;
constexpr double kTopPadding = 8;
constexpr double kExtendedLabelGap = 8;  // after the icon column when extended

} // namespace

class RailItemAccess {
public:
    // Tells whether the label type puts a label under the icon. It ignores the extension, so
    // callers that care about an extended rail test that themselves.
    static bool labelBelow(const NavigationRail* rail, bool selected)
    {
        switch (rail->labelType()) {
        case NavigationRailLabelType::none:
            return false;
        case NavigationRailLabelType::selected:
            return selected;
        case NavigationRailLabelType::all:
            return true;
        }
        return false;
    }
};

namespace {

class RailItem : public detail::NavItem {
public:
    RailItem(const NavigationDestination& d, NavigationRail* rail) : NavItem(d, QAccessible::PageTab, rail), m_rail(rail) {}

    QFont labelFont() const
    {
        const NavigationRailTheme s = m_rail->navigationRailTheme();
        return detail::fontFor(s.labelStyle, isSelected() ? s.selectedLabelSize : s.unselectedLabelSize);
    }
    // The pill (indicator and state-layer shape) in the item's coordinates.
    QRectF pillRect() const
    {
        const double col = m_rail->collapsedWidth();
        const double t = m_rail->extension();
        const bool below = RailItemAccess::labelBelow(m_rail, isSelected()) && t < 1;
        const double labelH = QFontMetricsF(labelFont()).height();
        const double block = kPillHeight + (below ? (kLabelGap + labelH) * (1 - t) : 0);
        const double top = (height() - block) / 2;
        // Centred in the collapsed width rather than the current one, so the icon column stays
        // still while the rail widens.
        QRectF r((col - kPillWidth) / 2, top, kPillWidth, kPillHeight);
        if (layoutDirection() == Qt::RightToLeft)
            r.moveLeft(width() - r.right());
        return r;
    }
    QRectF iconRect() const
    {
        const NavigationRailTheme s = m_rail->navigationRailTheme();
        const double size = isSelected() ? s.selectedIconSize : s.unselectedIconSize;
        // Sharing the pill's centre keeps the icon in place when the selected and unselected sizes
        // differ.
        const QPointF c = pillRect().center();
        return QRectF(c.x() - size / 2, c.y() - size / 2, size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto theme = detail::themeOf(this);
        const NavigationRailTheme s = m_rail->navigationRailTheme();
        const bool sel = isSelected();
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const double t = m_rail->extension();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF pill = pillRect();
        const double radius = std::min(s.indicatorRadius, pill.height() / 2);
        QPainterPath shape;
        shape.addRoundedRect(pill, radius, radius);
        if (sel && s.useIndicator)
            p.fillPath(shape, s.indicator);
        const QColor iconColour = sel ? s.selectedIcon : s.unselectedIcon;
        StateLayer::paint(&p, shape, iconColour, state());
        ink()->paint(&p, shape, iconColour);
        const QString name = iconName();
        MaterialIcons::paint(&p, iconRect(), name, iconColour, rtl && MaterialIcons::mirrorsInRtl(name));
        paintBadge(&p, iconRect());

        p.setFont(labelFont());
        p.setPen(sel ? s.selectedLabel : s.unselectedLabel);
        const QFontMetricsF fm(p.font());
        // During the animation both labels are drawn: this one fades out with 1 - t while the one
        // beside the icon fades in with t. At either end just one is left.
        if (RailItemAccess::labelBelow(m_rail, sel) && t < 1) {
            p.setOpacity(1 - t);
            const double col = m_rail->collapsedWidth();
            QRectF lr(2, pill.bottom() + kLabelGap, col - 4, fm.height());
            if (rtl)
                lr.moveLeft(width() - lr.right());
            p.drawText(lr, Qt::AlignHCenter | Qt::AlignTop, fm.elidedText(destination().label, Qt::ElideRight, lr.width()));
        }
        if (t > 0) {
            p.setOpacity(t);
            const double x = m_rail->collapsedWidth() + kExtendedLabelGap - (kPillWidth < m_rail->collapsedWidth() ? 0 : 0);
            // Keeps 8 free at the far end: with x = 88 and a width of 256 the label gets 160.
            // Early in the animation the difference can be negative, hence the clamp.
            QRectF lr(x, pill.top(), std::max(0.0, width() - x - 8), pill.height());
            if (rtl)
                lr.moveLeft(width() - lr.right());
            p.drawText(lr, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                       fm.elidedText(destination().label, Qt::ElideRight, lr.width()));
        }
        // The label fades changed the painter's opacity; without this the focus ring would be
        // drawn partly transparent.
        p.setOpacity(1);
        paintPillFocusRing(&p, pill, radius, *theme);
    }

private:
    NavigationRail* m_rail;
};

} // namespace

NavigationRail::NavigationRail(QWidget* parent)
    : DestinationBar(true, parent), m_extension(std::make_unique<detail::AnimatedValue>(this, 0.0, 200))
{
    setAccessibleName(QStringLiteral("Navigation rail"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_extension->setEasing(QEasingCurve::InOutCubic);
    // A step changes both the size hint and the row height, so the parent layout is notified and
    // the rows are placed again at once.
    m_extension->setOnChange([this] {
        updateGeometry();
        relayout();
    });
}

NavigationRail::~NavigationRail()
{
    // The callback captures this, and m_extension outlives the destructor's body. Clearing it
    // stops a late change from calling into a rail that is being torn down.
    m_extension->setOnChange({});
}

detail::NavItem* NavigationRail::createItem(const NavigationDestination& destination)
{
    return new RailItem(destination, this);
}

void NavigationRail::setExtended(bool extended)
{
    if (m_extended == extended)
        return;
    // The flag switches at once while extension() follows gradually. relayout() reads the flag for
    // tooltips, so these change at the start of the animation, not at its end.
    m_extended = extended;
    m_extension->animateTo(extended ? 1.0 : 0.0);
    updateGeometry();
    relayout();
}

void NavigationRail::setLabelType(std::optional<NavigationRailLabelType> type)
{
    m_labelType = type;
    updateGeometry();
    relayout();
}

NavigationRailLabelType NavigationRail::labelType() const
{
    // A type set on the rail wins over the theme's; without one the current style is read on each
    // call.
    return m_labelType ? *m_labelType : navigationRailTheme().labelType;
}

void NavigationRail::setMinExtendedWidth(std::optional<double> width)
{
    m_minExtendedWidth = width;
    updateGeometry();
    relayout();
}

double NavigationRail::collapsedWidth() const
{
    return navigationRailTheme().minWidth;
}

// Takes the largest of the minimum, the collapsed width and the room the longest label needs. With
// a collapsed width of 80 and a label 150 wide that room is 80 + 8 + 150 + 16 = 254, so a minimum
// of 256 wins.
double NavigationRail::extendedWidth() const
{
    const NavigationRailTheme s = navigationRailTheme();
    const double minimum = m_minExtendedWidth ? *m_minExtendedWidth : s.minExtendedWidth;
    // Measured at the larger of the two label sizes, so selecting another destination does not
    // change the rail's width.
    const QFontMetricsF fm(detail::fontFor(s.labelStyle, std::max(s.selectedLabelSize, s.unselectedLabelSize)));
    double widest = 0;
    for (auto* item : items())
        widest = std::max(widest, fm.horizontalAdvance(item->destination().label));
    return std::max({minimum, collapsedWidth(), collapsedWidth() + kExtendedLabelGap + widest + 16});
}

double NavigationRail::extension() const
{
    return m_extension->value();
}

// Linear between both widths: from 80 to 256, an extension of 0.25 gives 124. Easing is already
// contained in the value.
double NavigationRail::currentWidth() const
{
    const double t = extension();
    return collapsedWidth() + (extendedWidth() - collapsedWidth()) * t;
}

void NavigationRail::setNavigationRailTheme(std::optional<NavigationRailTheme> style)
{
    setStyleOverride(style ? StyleOverride([fixed = *style](const Theme&) { return fixed; }) : StyleOverride());
}

void NavigationRail::setStyleOverride(StyleOverride style)
{
    // Widths, row heights and fonts all come from the style, so the rows are placed again as well
    // as repainted.
    m_fixed = std::move(style);
    updateGeometry();
    relayout();
    update();
}

NavigationRailTheme NavigationRail::navigationRailTheme() const
{
    const auto theme = detail::themeOf(this);
    return m_fixed ? m_fixed(*theme) : theme->navigationRail;
}

// The height is common to all rows, even when just the selected one shows a label, so a selection
// does not shift its neighbours. In Material 3 a labelled rail goes from 72 to 56, passing 64
// halfway.
double NavigationRail::itemHeight() const
{
    const bool m3 = detail::themeOf(this)->useMaterial3;
    const bool labels = labelType() != NavigationRailLabelType::none;
    const double plain = m3 ? 56 : collapsedWidth();
    const double labelled = m3 ? 72 : std::max(72.0, collapsedWidth());
    const double t = extension();
    // Extended rows have no label below, so they shrink to the plain height.
    return labels ? labelled + (plain - labelled) * t : plain;
}

QSize NavigationRail::sizeHint() const
{
    return QSize(int(std::ceil(currentWidth())), int(std::ceil(kTopPadding * 2 + itemHeight() * count())));
}

QSize NavigationRail::minimumSizeHint() const
{
    // Matching the size hint asks layouts not to squeeze the rail below its current width or the
    // height of its rows.
    return sizeHint();
}

// Stacks the rows and spreads the free height by groupAlignment: -1 is top, 0 centre, 1 bottom. At
// height 600 with four rows of 72, free is 600 - 16 - 288 = 296, so centring starts at 8 + 148 =
// 156. When the rows do not fit, free is 0 and they start at the top padding.
void NavigationRail::relayout()
{
    const int n = count();
    const double h = itemHeight();
    const double total = h * n;
    const double free = std::max(0.0, height() - 2 * kTopPadding - total);
    const double align = std::clamp(navigationRailTheme().groupAlignment, -1.0, 1.0);
    double y = kTopPadding + free * (align + 1) / 2;
    const int w = width();
    const bool extended = m_extended;
    for (detail::NavItem* item : items()) {
        // A destination whose label is not on screen names itself in a tooltip.
        const bool labelShown = extended || RailItemAccess::labelBelow(this, item->isSelected());
        Tooltip::attach(item)->setText(labelShown ? QString() : item->destination().label);
        // y stays fractional and is rounded per row, so rounding errors do not add up down the
        // rail.
        item->setGeometry(0, int(std::round(y)), w, int(std::round(h)));
        item->update();
        y += h;
    }
}

void NavigationRail::paintEvent(QPaintEvent*)
{
    const NavigationRailTheme s = navigationRailTheme();
    QPainter p(this);
    detail::paintBarContainer(this, &p, s.background, s.elevation);
}

} // namespace material
