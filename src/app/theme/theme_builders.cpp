/*
 * Turns the controller's settings into material themes. Both routes begin with
 * quilloColorSchemeBase, which takes the light or dark half of each paired setting and brings
 * stored numbers into range. quilloTheme resolves that description into colours, harmonises the
 * extensions towards the resulting tint and builds the theme from both, while themeData copies the
 * colours and the common choices into a plain recipe. buildThemes chooses one route for both
 * brightnesses, and pickTheme then selects from the finished pair. No state is kept between calls,
 * so a changed setting shows up only once the themes are built again.
 */
#include "app/theme/theme_builders.h"

#include "app/theme/adaptive_response.h"
#include "app/theme/custom_scheme.h"
#include "app/theme/harmonized_extensions.h"
#include "app/theme/sub_themes_options.h"
#include "app/theme/theme_controller.h"
#include "core/app_color.h"
#include "core/app_const.h"

#include <algorithm>
#include <cmath>

namespace ostrivane {

namespace {

using material::Brightness;

// Presets count from 0, so the highest usable one is 20: a stored 25 is clamped to 20 and a stored
// -3 to 0.
constexpr int kToneSetupCount = 21;

// A null density setting is treated as VisualDensityEnum::platform. The platform override goes in
// as well, so the density can follow a simulated platform.
material::VisualDensity densityOf(const ThemeController& c)
{
    switch (visualDensitySetting(c.visualDensity().value_or(VisualDensityEnum::platform), c.platform())) {
    case VisualDensityKind::standard: return material::VisualDensity::standard();
    case VisualDensityKind::comfortable: return material::VisualDensity::comfortable();
    case VisualDensityKind::compact: return material::VisualDensity::compact();
    }
    // The switch has no default, so a compiler can warn when a kind is added without a case; this
    // return covers a value outside the three.
    return material::VisualDensity::standard();
}

// Without a setting, touch platforms pad small controls to 48 px and desktops do not.
material::TapTargetSize tapTargetOf(const ThemeController& c)
{
    // An explicit setting wins over the platform rule below.
    if (const auto t = c.tapTargetSize())
        return *t;
    // The override counts here: with the platform set to android, a desktop build gets padded
    // targets too.
    switch (effectivePlatform(c.platform())) {
    case TargetPlatform::android:
    case TargetPlatform::fuchsia:
    case TargetPlatform::iOS:
        return material::TapTargetSize::padded;
    default:
        return material::TapTargetSize::shrinkWrap;
    }
}

// The choices every theme shares: font, density, platform and extensions.
void setExtensions(material::ThemeExtensions& e, const QColor& source, Brightness b)
{
    // Starting from an empty set means a second call replaces the extensions instead of adding to
    // those already there.
    e = material::ThemeExtensions{};
    e.add(harmonizedCodeTheme(source, b));
    e.add(harmonizedTopicTheme(source, b));
}

// Fills the fields that themeData later copies into its recipe, so a common choice added here has
// to be copied there as well. With useAppFont off, the font family and ownTextThemes keep the
// description's defaults.
void fillCommon(material::SchemeThemeDescription& d, const ThemeController& c)
{
    d.density = densityOf(c);
    d.tapTargetSize = tapTargetOf(c);
    d.platform = effectivePlatform(c.platform());
    d.isWeb = effectiveIsWeb(c.fakeIsWeb());
    if (c.useAppFont()) {
        d.fontFamily = AppConst::font();
        d.ownTextThemes = true;
    }
}

// The description without its extensions, which only depend on the source colour.
material::SchemeThemeDescription quilloColorSchemeBase(const ThemeController& c, Brightness b)
{
    const bool light = b == Brightness::light;
    // Both arguments are evaluated whichever is chosen, so pass only plain reads. The result is a
    // copy, so nothing refers to the accessors' temporaries.
    auto pick = [light](const auto& l, const auto& d) { return light ? l : d; };

    material::SchemeThemeDescription d;
    scheme::SchemeDescription& s = d.colors;
    s.brightness = b;
    s.useMaterial3 = c.useMaterial3();

    // Scheme choice: built-in schemes by identity, everything else as colours.
    const int i = c.schemeIndex();
    const int last = AppColor::lastIndex();
    // The last index is excluded, so it takes the colour route, as does any index outside the
    // range. A dark theme with useToDarkMethod on also goes there, even for a built-in scheme,
    // because its dark colours are then not the built-in ones.
    const bool builtIn = i >= AppColor::kFirstBuiltInIndex && i < last && (light || !c.useToDarkMethod());
    if (builtIn) {
        // The first built-in index becomes enum value 0 and the next one 1, so the order of
        // QuilloScheme must match the order of the scheme list.
        s.builtIn = static_cast<scheme::QuilloScheme>(i - AppColor::kFirstBuiltInIndex);
    } else {
        const scheme::SchemeRecord record = selectedScheme(c);
        s.colors = light ? record.light : record.dark;
    }

    // Damaged numbers from the box are brought into range before they index or blend.
    s.usedColors = std::clamp(c.usedColors(), 1, 7);
    s.surfaceMode = pick(c.surfaceModeLight(), c.surfaceModeDark());
    s.blendLevel = std::clamp(pick(c.blendLevelLight(), c.blendLevelDark()), 0, 40);
    // A QRgb has no null of its own, so an unset tint stays an empty optional rather than becoming
    // a colour.
    const auto tint = pick(c.surfaceTintLight(), c.surfaceTintDark());
    s.surfaceTint = tint ? std::optional<QRgb>(QRgb(tint->value)) : std::nullopt;
    s.scaffoldPlain = pick(c.scaffoldLightIsWhite(), c.scaffoldDarkIsTrueBlack());
    s.swapPrimaryAndSecondary = pick(c.swapPrimaryAndSecondaryLightColors(), c.swapPrimaryAndSecondaryDarkColors());
    s.swapLegacyColorsInM3 = c.swapLegacyColorsInM3();
    s.useM3ErrorColors = c.useM3ErrorColors();
    s.fixedColorStyle = c.fixedColorStyle();

    scheme::SeedOptions& k = s.seed;
    k.useKeyColors = c.useKeyColors();
    k.keepPrimary = pick(c.keepPrimary(), c.keepDarkPrimary());
    k.keepPrimaryContainer = pick(c.keepPrimaryContainer(), c.keepDarkPrimaryContainer());
    k.useSecondary = c.useSecondary();
    k.keepSecondary = pick(c.keepSecondary(), c.keepDarkSecondary());
    k.keepSecondaryContainer = pick(c.keepSecondaryContainer(), c.keepDarkSecondaryContainer());
    k.useTertiary = c.useTertiary();
    k.keepTertiary = pick(c.keepTertiary(), c.keepDarkTertiary());
    k.keepTertiaryContainer = pick(c.keepTertiaryContainer(), c.keepDarkTertiaryContainer());
    k.useError = c.useError();
    k.keepError = pick(c.keepError(), c.keepDarkError());
    k.keepErrorContainer = pick(c.keepErrorContainer(), c.keepDarkErrorContainer());
    const double contrast = c.dynamicContrastLevel();
    // std::clamp would let NaN through, since each comparison with it is false, hence the isfinite
    // test first. NaN and both infinities give 0.0, while a finite 1.7 gives 1.0.
    k.contrastLevel = std::isfinite(contrast) ? std::clamp(contrast, -1.0, 1.0) : 0.0;
    // Applies to light themes alone; a dark theme gets false whatever the setting says.
    k.expressiveOnContainer = light && c.expressiveOnContainer();
    k.useLegacyMonochromeSeedBehavior = c.useLegacyMonochromeSeedBehavior();
    // Presets 0-8 are variants, 9-20 tone maps that the modifiers change.
    k.tonePreset = std::clamp(c.usedQuilloToneSetup(), 0, kToneSetupCount - 1);
    // Below 9 the five modifiers are forced off without touching the stored settings: with
    // higherContrastFixed on, preset 8 yields false and preset 9 yields true.
    const bool toneMap = k.tonePreset >= 9;
    k.higherContrastFixed = toneMap && c.higherContrastFixed();
    k.useMonoSurfaces = toneMap && pick(c.useMonoSurfacesLight(), c.useMonoSurfacesDark());
    k.onMainsUseBW = toneMap && pick(c.onMainsUseBWLight(), c.onMainsUseBWDark());
    k.onSurfacesUseBW = toneMap && pick(c.onSurfacesUseBWLight(), c.onSurfacesUseBWDark());
    k.surfacesUseBW = toneMap && pick(c.surfacesUseBWLight(), c.surfacesUseBWDark());

    d.appBarStyle = pick(c.appBarStyleLight(), c.appBarStyleDark());
    d.appBarOpacity = material::opacityClamped(pick(c.appBarOpacityLight(), c.appBarOpacityDark()));
    d.appBarElevation = material::nonNegativeOrNull(pick(c.appBarElevationLight(), c.appBarElevationDark()));
    d.transparentStatusBar = c.appBarTransparentStatusBar();
    d.bottomAppBarElevation = material::nonNegativeOrNull(pick(c.bottomAppBarElevationLight(), c.bottomAppBarElevationDark()));
    d.tabBarStyle = c.tabBarStyle();
    d.tooltipsMatchBackground = c.tooltipsMatchBackground();

    d.subThemes = subThemesOptions(c, b);
    // With sub-themes off, these four colour fields keep their defaults. With them on, a null
    // blendOnLevel counts as 0 and a 47 is cut to 40.
    if (d.subThemes) {
        // The on-colour blend and the scaffold options are component options that the colour
        // pipeline applies.
        s.blendOnLevel = std::clamp(d.subThemes->blendOnLevel.value_or(0), 0, 40);
        s.blendOnColors = d.subThemes->blendOnColors;
        s.scaffoldBase = d.subThemes->scaffoldBackgroundBaseColor;
        s.scaffoldOverride = d.subThemes->scaffoldBackgroundSchemeColor;
    }
    // Only switches the option on; otherwise the description's own default stands.
    if (c.applyThemeToAllCupertino())
        d.applyThemeToAllCupertino = true;
    fillCommon(d, c);
    return d;
}

// Uses the caller's source colour as it is. Unlike quilloTheme, it resolves no colours, so the
// source need not match the scheme's tint.
material::SchemeThemeDescription quilloColorScheme(const ThemeController& c, const QColor& source, Brightness b)
{
    material::SchemeThemeDescription d = quilloColorSchemeBase(c, b);
    setExtensions(d.extensions, source, b);
    return d;
}

// The scheme's tint, or its primary where it has none.
QColor tintOf(const scheme::ColorScheme& s)
{
    // Alpha 0 marks a missing tint, whatever the other channels hold. QColor::fromRgba keeps the
    // alpha, which the plain QColor(QRgb) constructor would drop.
    const QRgb tint = s.color(scheme::Role::surfaceTint);
    return QColor::fromRgba(qAlpha(tint) ? tint : s.color(scheme::Role::primary));
}

// Pass one makes the colour scheme (its extensions, harmonised towards black, would be thrown
// away, so they are not made); pass two is the same description with the extensions
// harmonised towards the scheme's tint, on the same colours.
material::Theme quilloTheme(const ThemeController& c, Brightness b)
{
    material::SchemeThemeDescription d = quilloColorSchemeBase(c, b);
    // Resolved once and used twice, for the tint and for the theme. Changing d.colors after this
    // line would leave the description and the colours out of step.
    const scheme::ThemeColors colours = scheme::toScheme(d.colors);
    setExtensions(d.extensions, tintOf(colours.scheme), b);
    material::Theme theme = material::toTheme(d, colours);
    // Without sub-themes the drawer width is set here, 360 for Material 3 and 304 otherwise; with
    // them, the width toTheme produced is left alone.
    if (!c.useSubThemes())
        return theme.withDrawerWidth(c.useMaterial3() ? 360 : 304);
    return theme;
}

// Takes only colours and common choices from the description: app bar, tab bar and tooltip
// settings do not reach the recipe. The blend and scaffold options that quilloColorSchemeBase
// wrote into the colour description can still affect the colours.
material::Theme themeData(const ThemeController& c, Brightness b)
{
    const material::SchemeThemeDescription description = quilloColorSchemeBase(c, b);
    const scheme::ColorScheme colours = material::toColorScheme(description);

    material::ThemeRecipe recipe;
    recipe.brightness = b;
    recipe.useMaterial3 = c.useMaterial3();
    recipe.colors = material::colorRolesOf(colours);
    recipe.density = description.density;
    recipe.tapTargetSize = description.tapTargetSize;
    recipe.platform = description.platform;
    recipe.isWeb = description.isWeb;
    recipe.fontFamily = description.fontFamily;
    recipe.ownTextThemes = description.ownTextThemes;
    setExtensions(recipe.extensions, tintOf(colours), b);
    // The width is 304 here even with Material 3 on, unlike in quilloTheme.
    return material::buildTheme(recipe).withDrawerWidth(304);
}

} // namespace

material::SchemeThemeDescription quilloColorSchemeLight(const ThemeController& c, const QColor& source)
{
    return quilloColorScheme(c, source, Brightness::light);
}

material::SchemeThemeDescription quilloColorSchemeDark(const ThemeController& c, const QColor& source)
{
    return quilloColorScheme(c, source, Brightness::dark);
}

material::Theme quilloThemeLight(const ThemeController& c)
{
    return quilloTheme(c, Brightness::light);
}

material::Theme quilloThemeDark(const ThemeController& c)
{
    return quilloTheme(c, Brightness::dark);
}

material::Theme themeDataLight(const ThemeController& c)
{
    return themeData(c, Brightness::light);
}

material::Theme themeDataDark(const ThemeController& c)
{
    return themeData(c, Brightness::dark);
}

// Builds both brightnesses at every call, so a change of theme mode alone needs just another
// pickTheme. One flag decides for the two, so a pair does not mix the routes.
ThemePair buildThemes(const ThemeController& c)
{
    if (c.useQuilloColorScheme())
        return {quilloThemeLight(c), quilloThemeDark(c)};
    return {themeDataLight(c), themeDataDark(c)};
}

// The result refers into `themes`, so the pair must outlive it; with a temporary pair, copy the
// theme before the full expression ends.
const material::Theme& pickTheme(const ThemePair& themes, material::ThemeMode mode, material::Brightness systemBrightness)
{
    switch (mode) {
    case material::ThemeMode::light: return themes.light;
    case material::ThemeMode::dark: return themes.dark;
    case material::ThemeMode::system: break;
    }
    // Reached for system mode. Anything other than a dark preference gives the light theme.
    return systemBrightness == material::Brightness::dark ? themes.dark : themes.light;
}

} // namespace ostrivane
