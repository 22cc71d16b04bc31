#include "material/scheme_theme.h"

namespace material {

ColorRoles colorRolesOf(const scheme::ColorScheme& s)
{
    ColorRoles roles;
    for (int i = 0; i < scheme::memberCount<Role>(); ++i) {
        const auto role = static_cast<Role>(i);
        roles.set(role, QColor::fromRgba(s.color(role)));
    }
    return roles;
}

scheme::ColorScheme toColorScheme(const SchemeThemeDescription& description)
{
    return scheme::toScheme(description.colors).scheme;
}

Theme toTheme(const SchemeThemeDescription& d)
{
    return toTheme(d, scheme::toScheme(d.colors));
}

Theme toTheme(const SchemeThemeDescription& d, const scheme::ThemeColors& colours)
{
    const bool m3 = d.useMaterial3();
    const bool dark = d.brightness() == Brightness::dark;

    ThemeSpec spec;
    spec.brightness = d.brightness();
    spec.useMaterial3 = m3;
    spec.colors = colorRolesOf(colours.scheme);
    spec.scaffoldBackground = QColor::fromRgba(colours.scaffoldBackground);
    spec.dialogBackground = QColor::fromRgba(colours.dialogBackground);
    spec.appBarColour = QColor::fromRgba(colours.appBarColor);
    spec.fontFamily = d.fontFamily;
    spec.ownTextThemes = d.ownTextThemes;
    spec.density = d.density;
    spec.tapTargetSize = d.tapTargetSize;
    spec.platform = d.platform;
    spec.isWeb = d.isWeb;
    spec.applyThemeToAllCupertino = d.applyThemeToAllCupertino;
    spec.subThemes = d.subThemes;
    spec.extensions = d.extensions;

    SchemeLevelOptions& sl = spec.schemeLevel;
    if (d.appBarStyle) {
        const ColorRoles& r = spec.colors;
        switch (*d.appBarStyle) {
        case scheme::QuilloAppBarStyle::primary: sl.appBarBackground = r(Role::primary); break;
        case scheme::QuilloAppBarStyle::material:
            sl.appBarBackground = (m3 || dark) ? r(Role::surface) : r(Role::primary);
            break;
        case scheme::QuilloAppBarStyle::surface: sl.appBarBackground = r(Role::surface); break;
        case scheme::QuilloAppBarStyle::background: sl.appBarBackground = r(Role::surfaceContainerLow); break;
        case scheme::QuilloAppBarStyle::scaffoldBackground: sl.appBarBackground = *spec.scaffoldBackground; break;
        case scheme::QuilloAppBarStyle::custom: sl.appBarBackground = spec.appBarColour; break;
        }
    }
    sl.appBarOpacity = d.appBarOpacity;
    sl.appBarElevation = d.appBarElevation;
    sl.transparentStatusBar = d.transparentStatusBar;
    sl.bottomAppBarElevation = d.bottomAppBarElevation;
    sl.tabBarStyle = d.tabBarStyle;
    sl.tooltipsMatchBackground = d.tooltipsMatchBackground;
    return buildTheme(spec);
}

} // namespace material
