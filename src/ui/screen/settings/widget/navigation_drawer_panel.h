#pragma once

// The drawer settings of the "Components Shape" card: the side drawer's background, radius,
// elevation and width, and the navigation drawer's indicator and item colours, next to live
// previews of both. Every control is re-read from the controller at each theme change.
#include <scheme/color_scheme.h>

#include <QWidget>

namespace ostrivane {

class ThemeController;

namespace universal {
class ColorSchemePopupMenu;
class SliderListTileReveal;
} // namespace universal

// Empty when the drawer's radius is set, "global N" from the effective radius, else "16 dp".
QString drawerRadiusLabel(const ThemeController& controller);
// Empty when the indicator's radius is set, "global N", else "stadium".
QString drawerIndicatorRadiusLabel(const ThemeController& controller);
// The drawer width (304 when unset) less 24, in dp.
QString drawerIndicatorWidthLabel(const ThemeController& controller);
// The role drawn on a drawer background: the contrasting role, except that surface-like roles
// give onSurfaceVariant (unselected items are quieter than text).
scheme::Role variantContrastingRole(scheme::Role role);

class NavigationDrawerPanel : public QWidget {
    Q_OBJECT
public:
    explicit NavigationDrawerPanel(ThemeController& controller, QWidget* parent = nullptr);
    void refresh();

    universal::ColorSchemePopupMenu* background() const { return m_background; }
    universal::SliderListTileReveal* radius() const { return m_radius; }
    universal::SliderListTileReveal* elevation() const { return m_elevation; }
    universal::SliderListTileReveal* width() const { return m_width; }
    universal::ColorSchemePopupMenu* indicator() const { return m_indicator; }
    universal::SliderListTileReveal* indicatorOpacity() const { return m_opacity; }
    universal::SliderListTileReveal* indicatorRadius() const { return m_indicatorRadius; }
    universal::SliderListTileReveal* indicatorWidth() const { return m_indicatorWidth; }
    universal::ColorSchemePopupMenu* selectedItem() const { return m_selected; }
    universal::ColorSchemePopupMenu* unselectedItem() const { return m_unselected; }

private:
    ThemeController& m_controller;
    universal::ColorSchemePopupMenu* m_background;
    universal::SliderListTileReveal* m_radius;
    universal::SliderListTileReveal* m_elevation;
    universal::SliderListTileReveal* m_width;
    universal::ColorSchemePopupMenu* m_indicator;
    universal::SliderListTileReveal* m_opacity;
    universal::SliderListTileReveal* m_indicatorRadius;
    universal::SliderListTileReveal* m_indicatorWidth;
    universal::ColorSchemePopupMenu* m_selected;
    universal::ColorSchemePopupMenu* m_unselected;
};

} // namespace ostrivane
