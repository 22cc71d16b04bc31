/*
 * Derives a whole set of colour roles from one seed colour and builds a theme from them. The
 * seed's hue and chroma shape the palettes, apart from the error palette, which is constant. The
 * brightness then decides which tone of its palette a role gets. seededTheme() puts these roles in
 * a recipe and leaves the rest to buildTheme(). Nothing is kept between calls.
 */
#include "seeded_roles.h"

#include <colour/hct.h>
#include <colour/tonal_palette.h>

#include <material/theme_recipe.h>

#include <cmath>

namespace gallery {

using material::Brightness;
using material::Role;

material::ColorRoles seededRoles(QRgb seed, Brightness brightness)
{
    const colour::Hct hct = colour::Hct::fromArgb(seed);
    const double hue = hct.hue();
    // A dull seed is raised to a chroma of 36 so that the primary colour stays visible: 5 becomes
    // 36, while 60 is kept.
    const colour::TonalPalette p(hue, std::max(hct.chroma(), 36.0));
    const colour::TonalPalette s(hue, 16);
    // The hue is an angle, so the sum is wrapped: 330 + 60 becomes 30.
    const colour::TonalPalette t(std::fmod(hue + 60, 360), 24);
    const colour::TonalPalette n(hue, 6);
    const colour::TonalPalette nv(hue, 8);
    const colour::TonalPalette e(25, 84);
    const bool light = brightness == Brightness::light;
    material::ColorRoles r;
    // Tones run from 0, black, to 100, white; the light theme's comes first. Primary takes 40 in
    // light and 80 in dark. The fixed roles pass the same tone twice, so they do not change with
    // the brightness.
    auto set = [&](Role role, const colour::TonalPalette& pal, double lightTone, double darkTone) {
        r.set(role, QColor::fromRgba(pal.tone(light ? lightTone : darkTone)));
    };
    set(Role::primary, p, 40, 80); set(Role::onPrimary, p, 100, 20);
    set(Role::primaryContainer, p, 90, 30); set(Role::onPrimaryContainer, p, 10, 90);
    set(Role::primaryFixed, p, 90, 90); set(Role::primaryFixedDim, p, 80, 80);
    set(Role::onPrimaryFixed, p, 10, 10); set(Role::onPrimaryFixedVariant, p, 30, 30);
    set(Role::secondary, s, 40, 80); set(Role::onSecondary, s, 100, 20);
    set(Role::secondaryContainer, s, 90, 30); set(Role::onSecondaryContainer, s, 10, 90);
    set(Role::secondaryFixed, s, 90, 90); set(Role::secondaryFixedDim, s, 80, 80);
    set(Role::onSecondaryFixed, s, 10, 10); set(Role::onSecondaryFixedVariant, s, 30, 30);
    set(Role::tertiary, t, 40, 80); set(Role::onTertiary, t, 100, 20);
    set(Role::tertiaryContainer, t, 90, 30); set(Role::onTertiaryContainer, t, 10, 90);
    set(Role::tertiaryFixed, t, 90, 90); set(Role::tertiaryFixedDim, t, 80, 80);
    set(Role::onTertiaryFixed, t, 10, 10); set(Role::onTertiaryFixedVariant, t, 30, 30);
    set(Role::error, e, 40, 80); set(Role::onError, e, 100, 20);
    set(Role::errorContainer, e, 90, 30); set(Role::onErrorContainer, e, 10, 90);
    set(Role::surface, n, 98, 6); set(Role::onSurface, n, 10, 90);
    set(Role::surfaceDim, n, 87, 6); set(Role::surfaceBright, n, 98, 24);
    set(Role::surfaceContainerLowest, n, 100, 4); set(Role::surfaceContainerLow, n, 96, 10);
    set(Role::surfaceContainer, n, 94, 12); set(Role::surfaceContainerHigh, n, 92, 17);
    set(Role::surfaceContainerHighest, n, 90, 22); set(Role::onSurfaceVariant, nv, 30, 80);
    set(Role::outline, nv, 50, 60); set(Role::outlineVariant, nv, 80, 30);
    set(Role::shadow, n, 0, 0); set(Role::scrim, n, 0, 0);
    set(Role::inverseSurface, n, 20, 90); set(Role::onInverseSurface, n, 95, 20);
    set(Role::inversePrimary, p, 80, 40); set(Role::surfaceTint, p, 40, 80);
    // These three are set directly, as they depend on neither seed nor brightness.
    r.set(Role::black, QColor(0, 0, 0));
    r.set(Role::white, QColor(255, 255, 255));
    r.set(Role::transparent, QColor(0, 0, 0, 0));
    return r;
}

material::Theme seededTheme(QRgb seed, Brightness brightness, bool useMaterial3)
{
    material::ThemeRecipe recipe;
    recipe.brightness = brightness;
    recipe.useMaterial3 = useMaterial3;
    // The roles must be made for the same brightness as the recipe states, or a light theme would
    // get dark tones.
    recipe.colors = seededRoles(seed, brightness);
    return material::buildTheme(recipe);
}

} // namespace gallery
