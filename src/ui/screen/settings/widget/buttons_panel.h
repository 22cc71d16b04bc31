#pragma once

// The button and pop-up menu settings of the App Bar card. ButtonsPanel: colour and radius of
// the elevated, filled, outlined and text buttons (and the outline's colour and widths), each
// under its live preview. PopupMenuButtonPanel: the pop-up menu's colour, opacity, radius and
// elevation, and the drop-down width switch, with their previews. Neither holds a setting:
// both re-read the controller at each theme change.
#include <QWidget>

namespace ostrivane {

class ThemeController;

namespace universal {
class ColorSchemePopupMenu;
class SliderListTileReveal;
class SwitchListTileReveal;
} // namespace universal

enum class ButtonKind { elevated, filled, outlined, text };

// The default radius text of a button kind: "global N dp" ("global N" for the outlined button),
// "stadium" or "40 dp", and empty when the kind's own radius is set.
QString buttonRadiusLabel(ButtonKind kind, const ThemeController& controller, bool useMaterial3);
QString outlinedBorderWidthLabel(const ThemeController& controller);
QString outlinedPressedWidthLabel(const ThemeController& controller, bool useMaterial3);

class ButtonsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ButtonsPanel(ThemeController& controller, QWidget* parent = nullptr);
    void refresh();

    universal::ColorSchemePopupMenu* elevatedMain() const { return m_elevatedMain; }
    universal::ColorSchemePopupMenu* elevatedSecondary() const { return m_elevatedSecondary; }
    universal::ColorSchemePopupMenu* filledColor() const { return m_filled; }
    universal::ColorSchemePopupMenu* outlinedForeground() const { return m_outlined; }
    universal::ColorSchemePopupMenu* outlineColor() const { return m_outline; }
    universal::ColorSchemePopupMenu* textColor() const { return m_text; }
    universal::SliderListTileReveal* radius(ButtonKind kind) const { return m_radius[int(kind)]; }
    universal::SliderListTileReveal* borderWidth() const { return m_borderWidth; }
    universal::SliderListTileReveal* pressedWidth() const { return m_pressedWidth; }

private:
    ThemeController& m_controller;
    universal::ColorSchemePopupMenu* m_elevatedMain;
    universal::ColorSchemePopupMenu* m_elevatedSecondary;
    universal::ColorSchemePopupMenu* m_filled;
    universal::ColorSchemePopupMenu* m_outlined;
    universal::ColorSchemePopupMenu* m_outline;
    universal::ColorSchemePopupMenu* m_text;
    universal::SliderListTileReveal* m_radius[4];
    universal::SliderListTileReveal* m_borderWidth;
    universal::SliderListTileReveal* m_pressedWidth;
};

class PopupMenuButtonPanel : public QWidget {
    Q_OBJECT
public:
    explicit PopupMenuButtonPanel(ThemeController& controller, QWidget* parent = nullptr);
    void refresh();

    universal::ColorSchemePopupMenu* background() const { return m_background; }
    universal::SliderListTileReveal* opacity() const { return m_opacity; }
    universal::SliderListTileReveal* radius() const { return m_radius; }
    universal::SliderListTileReveal* elevation() const { return m_elevation; }
    universal::SwitchListTileReveal* alignedDropdown() const { return m_aligned; }

private:
    ThemeController& m_controller;
    universal::ColorSchemePopupMenu* m_background;
    universal::SliderListTileReveal* m_opacity;
    universal::SliderListTileReveal* m_radius;
    universal::SliderListTileReveal* m_elevation;
    universal::SwitchListTileReveal* m_aligned;
};

} // namespace ostrivane
