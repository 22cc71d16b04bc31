#pragma once

// Shared plumbing of the bars' destinations and tabs: each one is a small focusable child
// widget with its own interaction tracking and accessible role, so hover, press, ink, keyboard
// focus and screen readers work per item. The bar lays the items out and paints what they
// share (a sliding indicator, the container).

#include "material/components/navigation_destination.h"
#include "material/state_layer.h"
#include "material/theme.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include "component_support.h"

#include <functional>
#include <memory>

class QVariantAnimation;

namespace material {
namespace detail {

// A scalar that animates towards its target over motion::duration(ms), repainting `host`.
class AnimatedValue {
public:
    AnimatedValue(QWidget* host, double initial, int ms);
    ~AnimatedValue();
    void animateTo(double target);
    void jumpTo(double target);
    double value() const { return m_value; }
    double target() const { return m_target; }
    void setEasing(int qeasingType);
    void setOnChange(std::function<void()> f) { m_onChange = std::move(f); }

private:
    QWidget* m_host;
    double m_value;
    double m_target;
    int m_ms;
    int m_easing;
    QVariantAnimation* m_anim = nullptr;
    std::function<void()> m_onChange;
};

class NavItem : public QWidget {
    Q_OBJECT
public:
    NavItem(const NavigationDestination& destination, QAccessible::Role role, QWidget* parent);

    const NavigationDestination& destination() const { return m_destination; }
    void setDestination(const NavigationDestination& d);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QAccessible::Role accessibleRole() const { return m_role; }
    InteractionState state() const;
    class InkRipple* ink() const;
    QString iconName() const;

    // Paints the destination's count badge (if any) on the icon at `iconRect`.
    void paintBadge(QPainter* painter, const QRectF& iconRect) const;

    // The keyboard focus ring (only while focused from the keyboard): around the item's `pill`
    // of corner `radius`, a gap outside it, or, for items without a pill, just inside the item.
    void paintPillFocusRing(QPainter* painter, const QRectF& pill, double radius, const Theme& theme) const;
    void paintInsetFocusRing(QPainter* painter, const Theme& theme) const;

protected:
    // After setSelected() changed the selection (an item that animates it starts here).
    virtual void selectionChanged(bool selected) { Q_UNUSED(selected); }
public:

signals:
    void activated();
    // Arrow keys, Home and End: the bar moves focus by `delta` (+/-1) or to an end (+/-1000).
    void moveRequested(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    NavigationDestination m_destination;
    QAccessible::Role m_role;
    bool m_selected = false;
    class InteractionTracker* m_tracker;
};

// Moves keyboard focus among `items` from `from` by `delta` (see NavItem::moveRequested).
void moveFocus(const QList<NavItem*>& items, NavItem* from, int delta, bool vertical);

// Roving tab stop: only the selected item (or the first) takes Tab focus.
void updateTabStops(const QList<NavItem*>& items, int selected);

// Wires `item`, just appended to `items`, into its bar: activating it calls `select` with its
// index, the arrow keys move focus along the bar (then `afterMove`, if given), and the first
// item becomes the selected one (`selected` is the bar's selected index).
void wireItem(QObject* bar, QList<NavItem*>& items, NavItem* item, int& selected, bool vertical,
              std::function<void(int)> select, std::function<void()> afterMove = {});

// Makes item `index` the only selected one and moves the roving tab stop to it. Returns false
// (and changes nothing) for an index out of range; `changed` says whether the selection moved.
bool selectItem(const QList<NavItem*>& items, int& selected, int index, bool& changed);

// The cell of item `index` of `count` equal-width items side by side across `bar` (mirrored
// right to left), its full height.
QRect rowCell(const QWidget* bar, int index, int count);

// The accessible interfaces of the bars and their items (installed once).
void installAccessibleFactory();

// The container colour of a raised bar or drawer: under Material 3 the surface tint laid over it
// by elevation; under Material 2 in a dark theme a surface-coloured container lightens with its
// elevation instead, so bars stand out from the page.
QColor elevatedSurface(const Theme& theme, const QColor& surface, const QColor& tint, double elevation);

// Paints a bar's flat or raised container over its whole rect (shadow in the theme's shadow role).
void paintBarContainer(QWidget* bar, QPainter* painter, const QColor& background, double elevation);

// The font of a text style, at `pixelSize` when that is positive.
QFont fontFor(const TextStyle& style, double pixelSize = 0);

} // namespace detail
} // namespace material
