#pragma once

// The quick-settings sheet: a modal bottom sheet over the whole window with the most used theme
// settings (scheme, Material 3, component themes, theme mode, colour swap, app-bar style,
// opacity and elevation). It shows and writes the light or dark form of each setting by the
// brightness of the theme on screen and re-reads the controller at every theme change.
#include "ui/widget/universal/app_bar_style_row.h"
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/popup_list.h>
#include <scheme/scheme_enums.h>

#include <QPointer>

namespace material {
class BottomSheet;
class BottomSheetHandle;
class ListTile;
class PopupList;
class SwitchListTile;
class ToggleButtons;
} // namespace material

namespace ostrivane {
class ColorSchemeBox;
class ThemeController;
}

namespace ostrivane::universal {

// The four-colour swatch of a scheme: primary, secondary over primaryContainer, tertiary.
class SchemeSwatch : public QWidget {
public:
    explicit SchemeSwatch(QWidget* parent = nullptr);
    void setColors(const QList<QColor>& colours, double radius);
    QSize sizeHint() const override { return {68, 48}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QList<QColor> m_colours;
    double m_radius = 12;
};

class BottomSheetSettings : public QWidget {
    Q_OBJECT
public:
    explicit BottomSheetSettings(ThemeController& controller, QWidget* parent = nullptr);
    // Opens a new sheet on the whole-window overlay host (or the one of `anchor`).
    static material::BottomSheet* open(QWidget* anchor, ThemeController& controller);

    void refresh();

    material::BottomSheetHandle* handle() const { return m_handle; }
    material::ListTile* schemeTile() const { return m_scheme; }
    material::SwitchListTile* useMaterial3() const { return m_m3; }
    material::SwitchListTile* useSubThemes() const { return m_subThemes; }
    material::ListTile* themeModeTile() const { return m_mode; }
    material::ToggleButtons* themeModeButtons() const { return m_modeButtons; }
    SwitchListTileReveal* swapSwitch() const { return m_swap; }
    AppBarStyleRow* appBarStyleRow() const { return m_styleRow; }
    ListTileReveal* appBarStyle() const { return m_styleRow->style(); }
    SliderListTileReveal* opacity() const { return m_styleRow->opacity(); }
    material::ListTile* elevationTile() const { return m_elevation; }
    material::Slider* elevationSlider() const { return m_elevationSlider; }
    QString elevationText() const;
    // The scheme menu, else the app-bar style menu, while one is open.
    material::PopupList* menu() const { return m_menu ? m_menu.data() : m_styleRow->menu(); }
    void openSchemeMenu();
    void openStyleMenu();
    QSize sizeHint() const override;

private:
    bool isDark() const;
    ThemeController& m_controller;
    material::BottomSheetHandle* m_handle;
    material::ListTile* m_scheme;
    SchemeSwatch* m_schemeSwatch;
    material::SwitchListTile* m_m3;
    material::SwitchListTile* m_subThemes;
    material::ListTile* m_mode;
    material::ToggleButtons* m_modeButtons;
    SwitchListTileReveal* m_swap;
    AppBarStyleRow* m_styleRow;
    material::ListTile* m_elevation;
    material::Slider* m_elevationSlider;
    QLabel* m_elevationLabel;
    QPointer<material::PopupList> m_menu;
    bool m_refreshing = false;
};

} // namespace ostrivane::universal
