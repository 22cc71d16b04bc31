#pragma once

// NavigationBar: the Material 3 bottom navigation bar. Equal-width destinations, each an icon in
// a pill-shaped indicator that grows from its centre when the destination is selected, with a
// label below (shown always, never or only when selected). Reads NavigationBarTheme
// (Theme::navigationBar): background, indicator, icon and label colours and sizes, height,
// elevation and tint (ElevationPainter), label behaviour. Fixed look: setStyleOverride.
//
// Keyboard: Tab reaches the selected destination, the arrow keys (mirrored right to left),
// Home and End move between destinations, Space or Enter selects.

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

class NavigationBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY destinationSelected)
public:
    explicit NavigationBar(QWidget* parent = nullptr);

    int addDestination(const NavigationDestination& destination);
    int count() const { return int(m_items.size()); }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    QWidget* destinationWidget(int index) const;

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<NavigationBarTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setNavigationBarTheme(std::optional<NavigationBarTheme> style);
    NavigationBarTheme navigationBarTheme() const;

    // The indicator of destination `index` as painted now, in the bar's coordinates.
    QRectF indicatorRect(int index) const;
    // Whether destination `index` shows its label under the theme's label behaviour.
    bool showsLabel(int index) const;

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
