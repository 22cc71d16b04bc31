#pragma once

// A scheme-theme description: everything a complete theme is made from, with the colours still
// described (a built-in scheme or a colour set with blends, swaps and seeding) rather than
// resolved. toColorScheme() runs the scheme pipeline; toTheme() makes the whole theme.

#include <material/theme_recipe.h>

#include <scheme/color_scheme.h>
#include <scheme/scheme_description.h>

#include <optional>

namespace material {

struct SchemeThemeDescription {
    scheme::SchemeDescription colors;                     // what the colour scheme is made from
    std::optional<scheme::QuilloAppBarStyle> appBarStyle; // absent: the default app-bar colour
    OptReal appBarOpacity;
    OptReal appBarElevation;
    bool transparentStatusBar = true;
    OptReal bottomAppBarElevation;
    std::optional<scheme::QuilloTabBarStyle> tabBarStyle;
    bool tooltipsMatchBackground = false;
    std::optional<SubThemesOptions> subThemes;            // absent: no component sub-themes
    VisualDensity density;
    TapTargetSize tapTargetSize = TapTargetSize::padded;
    TargetPlatform platform = TargetPlatform::linux;
    bool isWeb = false;
    std::optional<QString> fontFamily;
    bool ownTextThemes = false;
    std::optional<bool> applyThemeToAllCupertino;
    ThemeExtensions extensions;

    Brightness brightness() const { return colors.brightness; }
    bool useMaterial3() const { return colors.useMaterial3; }
};

// The 49 roles of a pipeline colour scheme.
ColorRoles colorRolesOf(const scheme::ColorScheme& scheme);

// The colour scheme the description gives.
scheme::ColorScheme toColorScheme(const SchemeThemeDescription& description);

// The complete theme the description gives.
Theme toTheme(const SchemeThemeDescription& description);
// The same with the colours already made from description.colors (by scheme::toScheme), for
// callers that needed the colour scheme first.
Theme toTheme(const SchemeThemeDescription& description, const scheme::ThemeColors& colours);

} // namespace material
