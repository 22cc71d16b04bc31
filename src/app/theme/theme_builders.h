#pragma once

// The light and dark themes made from the theme settings, built anew at every controller
// notification (nothing is cached).
//
//     const ThemePair themes = buildThemes(controller);
//     material::ThemeHost::instance().apply(
//         pickTheme(themes, controller.themeMode(), material::ThemeHost::instance().systemBrightness()));

#include <material/scheme_theme.h>
#include <material/theme.h>

#include <QColor>

namespace ostrivane {

class ThemeController;

// The scheme-theme description for one brightness; `source` is the colour the theme
// extensions are harmonised towards. A new description at every call.
material::SchemeThemeDescription quilloColorSchemeLight(const ThemeController& controller, const QColor& source);
material::SchemeThemeDescription quilloColorSchemeDark(const ThemeController& controller, const QColor& source);

// The complete themes when the colour-scheme toolkit styles the application
// (useQuilloColorScheme on): two passes, the second harmonising the extensions towards the
// scheme's own tint.
material::Theme quilloThemeLight(const ThemeController& controller);
material::Theme quilloThemeDark(const ThemeController& controller);

// The plain themes (useQuilloColorScheme off): the same colour scheme, no component
// sub-themes, a 304 wide drawer.
material::Theme themeDataLight(const ThemeController& controller);
material::Theme themeDataDark(const ThemeController& controller);

struct ThemePair {
    material::Theme light;
    material::Theme dark;
};

// Both themes by the useQuilloColorScheme choice.
ThemePair buildThemes(const ThemeController& controller);

// The theme the theme mode picks; system mode follows the desktop's preference.
const material::Theme& pickTheme(const ThemePair& themes, material::ThemeMode mode,
                                 material::Brightness systemBrightness);

} // namespace ostrivane
