#pragma once

// The app-bar style picker and the app-bar opacity slider of the mode on screen, side by side
// when the row is wide enough and stacked otherwise. The quick-settings sheet and the settings
// page's "App Bar" card show the same row. It holds no setting: it re-reads the controller at
// every theme change and writes the light or dark key by the brightness of the theme on screen.
#include "ui/widget/universal/list_tile_reveal.h"

#include <material/components/popup_list.h>
#include <scheme/scheme_enums.h>

#include <QPointer>

namespace ostrivane {
class ColorSchemeBox;
class ThemeController;
} // namespace ostrivane

namespace ostrivane::universal {

// Label and colour of an app-bar style item (null: the default).
QString appBarStyleLabel(std::optional<scheme::QuilloAppBarStyle> style, bool isLight, bool useMaterial3, bool isBlended);
QColor appBarStyleColor(std::optional<scheme::QuilloAppBarStyle> style, const material::Theme& theme,
                        std::optional<QRgb> customAppBarColor);

class AppBarStyleRow : public QWidget {
    Q_OBJECT
public:
    explicit AppBarStyleRow(ThemeController& controller, QWidget* parent = nullptr);

    void refresh();
    void openMenu();

    ListTileReveal* style() const { return m_style; }
    ColorSchemeBox* styleBox() const { return m_styleBox; }
    SliderListTileReveal* opacity() const { return m_opacity; }
    material::PopupList* menu() const { return m_menu; }

private:
    bool isDark() const;
    ThemeController& m_controller;
    ListTileReveal* m_style;
    ColorSchemeBox* m_styleBox;
    SliderListTileReveal* m_opacity;
    QPointer<material::PopupList> m_menu;
};

} // namespace ostrivane::universal
