#pragma once

// BottomNavigationBar: the Material 2 bottom navigation bar (fixed type): equal-width
// destinations with an icon and a label, the selected one larger and in the selected colour.
// Reads BottomNavigationBarTheme (Theme::bottomNavigationBar): background, selected and
// unselected colours, label and icon sizes, which labels show, elevation (ElevationPainter),
// height. Fixed look: setStyleOverride.
//
// Keyboard: as NavigationBar.

#include <material/components/destination_bar.h>
#include <material/theme.h>

#include <functional>
#include <optional>

namespace material {

class BottomNavigationBar : public DestinationBar {
    Q_OBJECT
public:
    explicit BottomNavigationBar(QWidget* parent = nullptr);

    // A fixed look: the style derived from the theme in force, so it still follows theme
    // changes; an empty function returns to the theme's own style.
    using StyleOverride = std::function<BottomNavigationBarTheme(const Theme&)>;
    void setStyleOverride(StyleOverride style);
    // A fixed copy that no longer follows the theme; std::nullopt returns to the theme's.
    void setBottomNavigationBarTheme(std::optional<BottomNavigationBarTheme> style);
    BottomNavigationBarTheme bottomNavigationBarTheme() const;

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
