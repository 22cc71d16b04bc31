#pragma once

// BottomNavigationBar: the Material 2 bottom navigation bar (fixed type): equal-width
// destinations with an icon and a label, the selected one larger and in the selected colour.
// Reads BottomNavigationBarTheme (Theme::bottomNavigationBar): background, selected and
// unselected colours, label and icon sizes, which labels show, elevation (ElevationPainter),
// height. Fixed look: setStyleOverride.
//
// Keyboard: as NavigationBar.

#include <material/components/navigation_destination.h>
#include <material/theme.h>

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace material {

namespace detail {
class NavItem;
}

class BottomNavigationBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY destinationSelected)
public:
    explicit BottomNavigationBar(QWidget* parent = nullptr);

    int addDestination(const NavigationDestination& destination);
    int count() const { return int(m_items.size()); }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    QWidget* destinationWidget(int index) const;

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<BottomNavigationBarTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setBottomNavigationBarTheme(std::optional<BottomNavigationBarTheme> style);
    BottomNavigationBarTheme bottomNavigationBarTheme() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void destinationSelected(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relayout();

    QList<detail::NavItem*> m_items;
    int m_selected = -1;
    StyleOverride m_fixed;
};

} // namespace material
