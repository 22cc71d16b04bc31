#pragma once

// Previews of the navigation components: the two bottom navigation bars in front of page
// content, the rail with its expand switch, the navigation drawer and the plain drawer. Each
// keeps only its own selection; no destination navigates anywhere.

#include <QWidget>

namespace material {
class BottomNavigationBar;
class NavigationBar;
class NavigationDrawer;
class NavigationRail;
class SwitchListTile;
}

namespace ostrivane {

class BottomNavigationBarShowcase : public QWidget {
    Q_OBJECT
public:
    explicit BottomNavigationBarShowcase(bool showExplanation = true, QWidget* parent = nullptr);
    int selectedIndex() const { return m_selectedIndex; }
    material::BottomNavigationBar* bar() const { return m_bar; }

private:
    material::BottomNavigationBar* m_bar;
    int m_selectedIndex = 0;
};

class NavigationBarShowcase : public QWidget {
    Q_OBJECT
public:
    explicit NavigationBarShowcase(bool showExplanation = true, QWidget* parent = nullptr);
    int selectedIndex() const { return m_selectedIndex; }
    material::NavigationBar* bar() const { return m_bar; }

private:
    material::NavigationBar* m_bar;
    int m_selectedIndex = 0;
};

// The rail in a box `height` high that clips content up to 1200 high, beside a switch tile
// that extends and collapses it.
class NavigationRailShowcase : public QWidget {
    Q_OBJECT
public:
    explicit NavigationRailShowcase(double height = 350, bool showExplanation = true, QWidget* parent = nullptr);
    int selectedIndex() const { return m_selectedIndex; }
    bool isExtended() const { return m_extended; }
    material::NavigationRail* rail() const { return m_rail; }
    material::SwitchListTile* extendSwitch() const { return m_switch; }

private:
    void setExtended(bool extended);

    material::NavigationRail* m_rail;
    material::SwitchListTile* m_switch;
    int m_selectedIndex = 0;
    bool m_extended = false;
};

// A navigation drawer 280 high: a gap, "Chat", "Tasks", a divider, "Folder", "Logout".
class NavigationDrawerShowcase : public QWidget {
    Q_OBJECT
public:
    explicit NavigationDrawerShowcase(bool showExplanation = true, QWidget* parent = nullptr);
    int selectedIndex() const { return m_selectedIndex; }
    material::NavigationDrawer* drawer() const { return m_drawer; }

private:
    material::NavigationDrawer* m_drawer;
    int m_selectedIndex = 0;
};

// A drawer 280 high with the centred text "Drawer".
class DrawerShowcase : public QWidget {
    Q_OBJECT
public:
    explicit DrawerShowcase(bool showExplanation = true, QWidget* parent = nullptr);
};

} // namespace ostrivane
