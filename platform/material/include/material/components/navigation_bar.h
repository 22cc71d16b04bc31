#pragma once

// NavigationBar: the Material 3 bottom navigation bar. Equal-width destinations, each an icon in
// a pill-shaped indicator that grows from its centre when the destination is selected, with a
// label below (shown always, never or only when selected). Reads NavigationBarTheme
// (Theme::navigationBar): background, indicator, icon and label colours and sizes, height,
// elevation and tint (ElevationPainter), label behaviour. Fixed look: setStyleOverride.
//
// Keyboard: Tab reaches the selected destination, the arrow keys (mirrored right to left),
// Home and End move between destinations, Space or Enter selects.

#include <material/components/destination_bar.h>
#include <material/theme.h>

#include <functional>
#include <optional>

namespace material {

class NavigationBar : public DestinationBar {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    detail::NavItem* createItem(const NavigationDestination& destination) override;
    void relayout() override;

    StyleOverride m_fixed;
};

} // namespace material
