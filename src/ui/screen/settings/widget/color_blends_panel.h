#pragma once

// The colour blends group of the settings page: the surface blend mode and level, the surface
// tint colour, the scaffold's blend base, plain white / true black and the scaffold background
// override, for the theme on screen (light or dark settings by the shown theme's brightness).
// Nothing is kept here: every control re-reads the controller at each theme change.
#include "app/theme/theme_settings.h"
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/theme.h>

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace material {
class IconButton;
class PopupList;
class Slider;
} // namespace material

namespace ostrivane {

class ColorPickerInkWellDialog;
class ColorSchemeBox;
class ThemeController;

namespace universal {
class EnumPopupMenuBase;
}

namespace blends {

// Texts of the surface blend modes by stored position (0..9, custom last); custom and
// positions outside the list give empty texts.
QString surfaceModeDescription(int position);
QString surfaceModeLabel(int position);
QString surfaceModeTooltip(int position);
// "(highSurfaceLowScaffold)"; empty for custom.
QString surfaceModeName(int position);

// The menu label of a scaffold base, "Lowest base (White)" / "(Black)" by brightness.
QString scaffoldBaseLabel(scheme::QuilloScaffoldBaseColor base, bool dark);
QString scaffoldBaseDefaultLabel(bool useMaterial3);
// The colour a base (null: the default) gives in the theme's colours.
QColor scaffoldBaseColour(std::optional<scheme::QuilloScaffoldBaseColor> base, const material::Theme& theme);

// The colour that the tint tile shows for the setting `tint`: the tint, else the scheme's
// surface tint, else primary.
QColor effectiveTint(std::optional<Argb> tint, const material::Theme& theme);
// "[Default primary ]#AARRGGBB <nearest name> <Material name> ".
QString tintSubtitle(std::optional<Argb> tint, const material::Theme& theme);

// The scaffold colour named by the override menu while it is disabled.
QString scaffoldOverrideDisabledLabel(bool useQuillo, bool plainOrBlack, bool dark, bool useMaterial3);

} // namespace blends

// The blend mode picker: face with the long description and the mode's icon box; a tap opens
// the list of the nine offered modes (custom is not offered).
class SurfaceModePopupMenu : public universal::ListTileReveal {
    Q_OBJECT
public:
    explicit SurfaceModePopupMenu(const QString& title, QWidget* parent = nullptr);
    void setValue(int position);
    int value() const { return m_value; }
    void setOnChanged(std::function<void(int)> onChanged) { m_onChanged = std::move(onChanged); }
    void openMenu();
    material::PopupList* menu() const { return m_menu; }
    ColorSchemeBox* swatch() const { return m_box; }

private:
    void refresh();
    int m_value = 0;
    std::function<void(int)> m_onChanged;
    ColorSchemeBox* m_box;
    QWidget* m_icon;
    QPointer<material::PopupList> m_menu;
};

// The scaffold blend base picker: default first, then the nine bases in stored order.
class ScaffoldBasePopupMenu : public universal::ListTileReveal {
    Q_OBJECT
public:
    explicit ScaffoldBasePopupMenu(QWidget* parent = nullptr);
    void setValue(std::optional<scheme::QuilloScaffoldBaseColor> value);
    void setOnChanged(std::function<void(std::optional<scheme::QuilloScaffoldBaseColor>)> f) { m_onChanged = std::move(f); }
    QString subtitleText() const;
    int initialItem() const;
    void openMenu();
    material::PopupList* menu() const { return m_menu; }
    ColorSchemeBox* swatch() const { return m_box; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    std::optional<scheme::QuilloScaffoldBaseColor> m_value;
    std::function<void(std::optional<scheme::QuilloScaffoldBaseColor>)> m_onChanged;
    ColorSchemeBox* m_box;
    QPointer<material::PopupList> m_menu;
};

// The blend level: a slider over 0..40 as the tile's title, "LEVEL" over the bold level at its end.
class BlendLevelTile : public QWidget {
    Q_OBJECT
public:
    explicit BlendLevelTile(QWidget* parent = nullptr);
    // A stored level outside the range stands at the nearest end; nothing is written.
    void setValue(int level);
    void setOnChanged(std::function<void(int)> onChanged) { m_onChanged = std::move(onChanged); }
    material::Slider* slider() const { return m_slider; }
    QString valueText() const;

private:
    void refresh();
    material::Slider* m_slider;
    QLabel* m_heading;
    QLabel* m_value;
    int m_level = 0;
    bool m_refreshing = false;
    std::function<void(int)> m_onChanged;
};

class ColorBlendsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ColorBlendsPanel(ThemeController& controller, QWidget* parent = nullptr);
    void refresh();

    SurfaceModePopupMenu* surfaceMode() const { return m_mode; }
    universal::ListTileReveal* levelTitle() const { return m_levelTitle; }
    BlendLevelTile* level() const { return m_level; }
    ColorPickerInkWellDialog* tintPicker() const { return m_tintPicker; }
    universal::ListTileReveal* tint() const { return m_tint; }
    material::IconButton* tintReset() const { return m_tintReset; }
    ScaffoldBasePopupMenu* scaffoldBase() const { return m_base; }
    universal::SwitchListTileReveal* plainWhite() const { return m_white; }
    universal::EnumPopupMenuBase* scaffoldOverride() const { return m_override; }

private:
    bool dark() const;
    ThemeController& m_controller;
    SurfaceModePopupMenu* m_mode;
    universal::ListTileReveal* m_levelTitle;
    BlendLevelTile* m_level;
    universal::ListTileReveal* m_tint;
    material::IconButton* m_tintReset;
    ColorSchemeBox* m_tintBox;
    ColorPickerInkWellDialog* m_tintPicker;
    ScaffoldBasePopupMenu* m_base;
    universal::SwitchListTileReveal* m_white;
    universal::EnumPopupMenuBase* m_override;
    std::optional<Argb> m_tintAtOpen;
};

} // namespace ostrivane
