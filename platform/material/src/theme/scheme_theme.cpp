/*
 * Converts a scheme description into the ThemeRecipe that buildTheme turns into a Theme. The short
 * toTheme computes the colours itself; the long one takes colours that are already computed, which
 * saves doing it twice.
 */
#include "material/scheme_theme.h"

namespace material {

ColorRoles colorRolesOf(const scheme::ColorScheme& s)
{
    ColorRoles roles;
    // Walks the enum by number, which relies on the Role values running from 0 without gaps.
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

    ThemeRecipe recipe;
    recipe.brightness = d.brightness();
    recipe.useMaterial3 = m3;
    recipe.colors = colorRolesOf(colours.scheme);
    recipe.scaffoldBackground = QColor::fromRgba(colours.scaffoldBackground);
    recipe.dialogBackground = QColor::fromRgba(colours.dialogBackground);
    recipe.appBarColour = QColor::fromRgba(colours.appBarColor);
    recipe.fontFamily = d.fontFamily;
    recipe.ownTextThemes = d.ownTextThemes;
    recipe.density = d.density;
    recipe.tapTargetSize = d.tapTargetSize;
    recipe.platform = d.platform;
    recipe.isWeb = d.isWeb;
    recipe.applyThemeToAllCupertino = d.applyThemeToAllCupertino;
    recipe.subThemes = d.subThemes;
    recipe.extensions = d.extensions;

    SchemeLevelOptions& sl = recipe.schemeLevel;
    // Without a style appBarBackground stays unset, and buildBars picks the colour from the
    // Material version and the brightness.
    if (d.appBarStyle) {
        const ColorRoles& r = recipe.colors;
        switch (*d.appBarStyle) {
        case scheme::QuilloAppBarStyle::primary: sl.appBarBackground = r(Role::primary); break;
        case scheme::QuilloAppBarStyle::material:
            // Primary is left for light Material 2 alone; Material 3 and dark themes use surface.
            sl.appBarBackground = (m3 || dark) ? r(Role::surface) : r(Role::primary);
            break;
        case scheme::QuilloAppBarStyle::surface: sl.appBarBackground = r(Role::surface); break;
        case scheme::QuilloAppBarStyle::background: sl.appBarBackground = r(Role::surfaceContainerLow); break;
        // The optional can be dereferenced here because it was filled from the computed colours
        // above.
        case scheme::QuilloAppBarStyle::scaffoldBackground: sl.appBarBackground = *recipe.scaffoldBackground; break;
        case scheme::QuilloAppBarStyle::custom: sl.appBarBackground = recipe.appBarColour; break;
        }
    }
    // These settings travel outside the sub-themes, so buildBars can apply the app bar opacity and
    // elevation even when sub-themes are off.
    sl.appBarOpacity = d.appBarOpacity;
    sl.appBarElevation = d.appBarElevation;
    sl.transparentStatusBar = d.transparentStatusBar;
    sl.bottomAppBarElevation = d.bottomAppBarElevation;
    sl.tabBarStyle = d.tabBarStyle;
    sl.tooltipsMatchBackground = d.tooltipsMatchBackground;
    return buildTheme(recipe);
}

} // namespace material
