#pragma once

// NavigationDrawer: a Drawer that lists destinations (icon, label, optional badge on the icon)
// with gaps, dividers and any other widgets between them; the selected destination sits in a
// pill-shaped indicator. Reads NavigationDrawerTheme (Theme::navigationDrawer): background,
// indicator colour, radius and width, selected and unselected item colours, tile height,
// elevation, icon size and label style; the container's shape and width come from DrawerTheme.
// The list scrolls when it is taller than the drawer. Fixed look: setStyleOverride.
//
// Keyboard: Tab reaches the selected destination, Up/Down, Home and End move between
// destinations, Space or Enter selects.

#include <material/components/drawer.h>
#include <material/components/navigation_destination.h>

#include <QList>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace material {

namespace detail {
class NavItem;
}

class NavigationDrawer : public Drawer {
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY destinationSelected)
public:
    explicit NavigationDrawer(QWidget* parent = nullptr);

    // Destinations are numbered in the order they are added; gaps, dividers and other widgets
    // are not destinations.
    int addDestination(const NavigationDestination& destination);
    void addSpacing(int height);
    void addDivider();
    void addWidget(QWidget* widget);

    int count() const { return int(m_items.size()); }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    QWidget* destinationWidget(int index) const;

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<NavigationDrawerTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setNavigationDrawerTheme(std::optional<NavigationDrawerTheme> style);
    NavigationDrawerTheme navigationDrawerTheme() const;

    // The indicator of destination `index` (empty unless it is selected), in the drawer's
    // coordinates.
    QRectF indicatorRect(int index) const;

signals:
    void destinationSelected(int index);

protected:
    QColor baseColour() const override;
    double elevation() const override;

private:
    QScrollArea* m_scroll;
    QWidget* m_column;
    QVBoxLayout* m_list;
    QList<detail::NavItem*> m_items;
    int m_selected = -1;
    StyleOverride m_fixed;
};

} // namespace material
