/*
 * Implements selectable bar items and the helpers that bars use to arrange, select and paint them.
 * Mouse input reaches an item's tracker and comes out as activated(), while navigation keys come
 * out as moveRequested(); wireItem() connects both to the bar. The bar owns the item list and the
 * selected index, and the free functions take them by reference so that selection, tab stop and
 * item state change together. Selecting an item notifies accessibility clients before the item's
 * own selection hook runs, where an animation may start.
 */
#include "nav_item.h"

#include "material/components/badge.h"
#include "material/elevation_painter.h"
#include "material/focus_ring.h"
#include "material/ink_ripple.h"
#include "material/theme_host.h"
#include "material/theme_scope.h"

#include <motion/motion.h>

#include <QAccessibleWidget>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

namespace material {
namespace detail {

AnimatedValue::AnimatedValue(QWidget* host, double initial, int ms)
    : m_host(host), m_value(initial), m_target(initial), m_ms(ms), m_easing(QEasingCurve::OutCubic)
{
}

// The animation has no QObject parent, so it is deleted here. That also ends its callbacks, which
// capture this object.
AnimatedValue::~AnimatedValue()
{
    if (m_anim) {
        m_anim->stop();
        delete m_anim;
    }
}

// Takes effect at the next start; a running animation keeps its curve.
void AnimatedValue::setEasing(int qeasingType)
{
    m_easing = qeasingType;
}

// Stops the animation first, since a later tick would overwrite the new value. The change callback
// runs before the repaint is requested.
void AnimatedValue::jumpTo(double target)
{
    if (m_anim)
        m_anim->stop();
    m_target = target;
    m_value = target;
    if (m_onChange)
        m_onChange();
    m_host->update();
}

void AnimatedValue::animateTo(double target)
{
    const int ms = motion::duration(m_ms);
    // Hidden hosts and zero durations go straight to the end value, so an item selected before its
    // bar is shown appears already settled.
    if (ms <= 0 || !m_host->isVisible()) {
        jumpTo(target);
        return;
    }
    // Restarting for the same target would begin the duration and easing again, and repeated calls
    // would keep delaying the end.
    if (target == m_target && m_anim && m_anim->state() == QAbstractAnimation::Running)
        return;
    m_target = target;
    if (!m_anim) {
        m_anim = new QVariantAnimation;
        QObject::connect(m_anim, &QVariantAnimation::valueChanged, m_host, [this](const QVariant& v) {
            m_value = v.toDouble();
            if (m_onChange)
                m_onChange();
            m_host->update();
        });
    }
    m_anim->stop();
    m_anim->setDuration(ms);
    m_anim->setEasingCurve(QEasingCurve(QEasingCurve::Type(m_easing)));
    // Starting from the current value keeps a reversal smooth: turned back at 0.6, the value runs
    // from 0.6 to 0 rather than jumping to 1 first.
    m_anim->setStartValue(m_value);
    m_anim->setEndValue(target);
    m_anim->start();
}

namespace {

class NavItemAccessible : public QAccessibleWidget {
public:
    explicit NavItemAccessible(NavItem* item) : QAccessibleWidget(item, item->accessibleRole()) {}
    NavItem* item() const { return static_cast<NavItem*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // An accessible name set on the widget wins over the destination's label.
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? item()->destination().label : own;
        }
        if (t == QAccessible::Description && !item()->destination().badge.isEmpty())
            return item()->destination().badge;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = item()->isSelected();
        s.selectable = true;
        s.selected = item()->isSelected();
        return s;
    }
    QStringList actionNames() const override { return {QAccessibleActionInterface::pressAction()}; }
    void doAction(const QString& name) override
    {
        // Emits the same signal as a click, so assistive technology takes the bar's normal
        // selection path. Disabled items ignore the action.
        if (name == QAccessibleActionInterface::pressAction() && widget()->isEnabled())
            emit item()->activated();
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto* item = qobject_cast<NavItem*>(object))
        return new NavItemAccessible(item);
    // Widgets that are not NavItems can still get a role by setting this property; without it,
    // null passes the object on to other factories.
    const QVariant role = object->property("m3accessibleRole");
    if (role.isValid())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    // Runs from every NavItem constructor, but the static initialiser registers the factory only
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

NavItem::NavItem(const NavigationDestination& destination, QAccessible::Role role, QWidget* parent)
    : QWidget(parent), m_destination(destination), m_role(role), m_tracker(new InteractionTracker(this))
{
    installAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    connect(m_tracker, &InteractionTracker::activated, this, &NavItem::activated);
}

void NavItem::setDestination(const NavigationDestination& d)
{
    m_destination = d;
    update();
}

// Returning early on an unchanged value prevents repeated accessibility events and animation
// starts, so callers may loop over all items freely. The member is set before the event because
// clients may read the state back while handling it.
void NavItem::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    // These bits say which states changed, not their new values, so they are true on deselection
    // too.
    QAccessible::State changed;
    changed.checked = true;
    changed.selected = true;
    QAccessibleStateChangeEvent ev(this, changed);
    QAccessible::updateAccessibility(&ev);
    update();
    selectionChanged(selected);
}

InteractionState NavItem::state() const
{
    InteractionState s = m_tracker->state();
    // Selection lives in the item, not in the tracker, so it is merged in here for painting.
    s.checked = m_selected;
    return s;
}

InkRipple* NavItem::ink() const
{
    return m_tracker->ink();
}

QString NavItem::iconName() const
{
    // A selected item without a selected icon of its own falls back to the normal one.
    return m_selected && !m_destination.selectedIcon.isEmpty() ? m_destination.selectedIcon : m_destination.icon;
}

void NavItem::paintBadge(QPainter* painter, const QRectF& iconRect) const
{
    if (m_destination.badge.isEmpty())
        return;
    Badge::paint(painter, iconRect, m_destination.badge, themeOf(this)->badge, layoutDirection());
}

void NavItem::keyPressEvent(QKeyEvent* event)
{
    // Deltas count in list order, not screen direction. Right to left, the next item lies to the
    // left, so Right sends -1; Up and Down are not mirrored.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Right:
        emit moveRequested(rtl ? -1 : 1);
        return;
    case Qt::Key_Left:
        emit moveRequested(rtl ? 1 : -1);
        return;
    case Qt::Key_Down:
        emit moveRequested(1);
        return;
    case Qt::Key_Up:
        emit moveRequested(-1);
        return;
    case Qt::Key_Home:
        emit moveRequested(-1000);
        return;
    case Qt::Key_End:
        emit moveRequested(1000);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void NavItem::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
    QWidget::changeEvent(event);
}

// Moves focus only, not the selection, and stops at the ends instead of wrapping: with 4 items, +1
// from index 3 stays at 3. Deltas of 1000 or more either way mean first or last.
void moveFocus(const QList<NavItem*>& items, NavItem* from, int delta, bool)
{
    const int n = int(items.size());
    if (n == 0)
        return;
    int i = int(items.indexOf(from));
    if (delta <= -1000)
        i = 0;
    else if (delta >= 1000)
        i = n - 1;
    else
        i = std::clamp(i + delta, 0, n - 1);
    // The Tab reason marks this as keyboard focus, as opposed to focus from a click.
    items[i]->setFocus(Qt::TabFocusReason);
}

// The connections keep a pointer to the list, so it must outlive them and stay at the same
// address. The index is looked up on each activation, so it stays right after items are added or
// removed before this one.
void wireItem(QObject* bar, QList<NavItem*>& items, NavItem* item, int& selected, bool vertical,
              std::function<void(int)> select, std::function<void()> afterMove)
{
    const QList<NavItem*>* list = &items;
    QObject::connect(item, &NavItem::activated, bar, [list, item, select] { select(int(list->indexOf(item))); });
    QObject::connect(item, &NavItem::moveRequested, bar, [list, item, vertical, afterMove](int delta) {
        moveFocus(*list, item, delta, vertical);
        if (afterMove)
            afterMove();
    });
    // The first item is selected directly, without calling the select callback.
    if (selected < 0) {
        selected = 0;
        item->setSelected(true);
    }
    updateTabStops(items, selected);
}

void NavItem::paintPillFocusRing(QPainter* painter, const QRectF& pill, double radius, const Theme& theme) const
{
    if (!state().focused)
        return;
    QPainterPath ring;
    const double gp = focusring::gap;
    // The radius grows with the gap so that both curves share a centre: with a gap of 2, a 64 by
    // 32 pill of radius 16 gets a 68 by 36 ring of radius 18.
    ring.addRoundedRect(pill.adjusted(-gp, -gp, gp, gp), radius + gp, radius + gp);
    focusring::paint(painter, ring, theme);
}

void NavItem::paintInsetFocusRing(QPainter* painter, const Theme& theme) const
{
    if (!state().focused)
        return;
    QPainterPath ring;
    const double w = focusring::width;
    // Drawing is clipped to the widget, so the ring is moved inwards by its own width.
    ring.addRoundedRect(QRectF(rect()).adjusted(w, w, -w, -w), 4, 4);
    focusring::paint(painter, ring, theme);
}

void paintBarContainer(QWidget* bar, QPainter* painter, const QColor& background, double elevation)
{
    const auto theme = themeOf(bar);
    ElevationPainter::Container c;
    c.rect = QRectF(bar->rect());
    c.elevation = elevation;
    c.surface = elevatedSurface(*theme, background, QColor(), elevation);
    c.shadow = theme->color(Role::shadow);
    c.generation = ThemeScope::generationFor(bar);
    ElevationPainter::paint(painter, c);
}

// Reselecting the current item returns true with changed set to false. When the index is out of
// range, changed is left unwritten, so read it only after a true result.
bool selectItem(const QList<NavItem*>& items, int& selected, int index, bool& changed)
{
    if (index < 0 || index >= items.size())
        return false;
    changed = index != selected;
    // Stored before the loop so that code run by setSelected() already sees the new index.
    selected = index;
    for (int i = 0; i < items.size(); ++i)
        items[i]->setSelected(i == index);
    updateTabStops(items, selected);
    return true;
}

// Tab enters the bar at one item, and arrow keys move on from there. The others keep click focus.
// With no valid selection, such as -1, the first item is the stop, so the bar stays reachable.
void updateTabStops(const QList<NavItem*>& items, int selected)
{
    const int stop = selected >= 0 && selected < items.size() ? selected : 0;
    for (int i = 0; i < items.size(); ++i)
        items[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// Rounds shared edges rather than widths, so cells meet without gaps: 100 pixels for 3 items gives
// edges 0, 33, 67 and 100. Right to left, index 0 takes the cell from 67 to 100. The count must be
// above zero.
QRect rowCell(const QWidget* bar, int index, int count)
{
    const double w = double(bar->width()) / count;
    const int visual = bar->layoutDirection() == Qt::RightToLeft ? count - 1 - index : index;
    const int x0 = int(std::round(visual * w));
    const int x1 = int(std::round((visual + 1) * w));
    return QRect(x0, 0, x1 - x0, bar->height());
}

QColor elevatedSurface(const Theme& theme, const QColor& surface, const QColor& tint, double elevation)
{
    if (theme.useMaterial3 || !theme.isDark())
        return ElevationPainter::tintedSurface(surface, tint, elevation);
    // The lightening applies to containers in the theme's surface colour; a custom colour is
    // returned as given. Alpha is ignored in the comparison.
    if (surface.rgb() != theme.color(Role::surface).rgb())
        return surface;
    const double o = ElevationPainter::overlayOpacityM2(elevation);
    QColor c = surface;
    // Blends each channel towards white: a channel of 0.2 at opacity 0.1 becomes 0.2 + 0.8 * 0.1 =
    // 0.28. Alpha is kept.
    auto mix = [o](double s) { return s + (1.0 - s) * o; };
    c.setRgbF(float(mix(surface.redF())), float(mix(surface.greenF())), float(mix(surface.blueF())), surface.alphaF());
    return c;
}

QFont fontFor(const TextStyle& style, double pixelSize)
{
    QFont f = style.font;
    const double px = pixelSize > 0 ? pixelSize : style.pixelSize;
    // QFont needs a pixel size above zero, so 0.3 becomes 1 rather than 0. If neither size is
    // positive, the font keeps its own.
    if (px > 0)
        f.setPixelSize(std::max(1, int(std::round(px))));
    return f;
}

} // namespace detail
} // namespace material
