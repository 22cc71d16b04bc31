/*
 * Turns a scheme description into finished theme colours. A source set is trimmed to the colours
 * in use, its gaps are filled and optional swaps are made; the set then becomes roles, which
 * seeding may replace. Tint blending comes after that, since the default tint is the primary that
 * seeding leaves behind. The scaffold and dialog backgrounds normally start from a copy of the
 * roles taken before blending, so they are tinted once and at their own strength.
 */
#include "scheme/scheme_description.h"

#include "scheme/builtin_schemes.h"
#include "scheme/scheme_tools.h"
#include "scheme/seeded_scheme.h"
#include "scheme/surface_blend.h"

#include <colour/colour_math.h>
#include <colour/colour_ops.h>
#include <colour/tonal_palette.h>

#include <algorithm>
#include <utility>

namespace scheme {
namespace {

using colour::TonalPalette;

// Zero-chroma tones of the neutral roles, light and dark.
struct NeutralTone {
    Role role;
    double light;
    double dark;
};
constexpr NeutralTone kNeutralTones[] = {
    {Role::surface, 98, 6},
    {Role::surfaceDim, 87, 6},
    {Role::surfaceBright, 98, 24},
    {Role::surfaceContainerLowest, 100, 4},
    {Role::surfaceContainerLow, 96, 10},
    {Role::surfaceContainer, 94, 12},
    {Role::surfaceContainerHigh, 92, 17},
    {Role::surfaceContainerHighest, 90, 22},
    {Role::onSurface, 10, 90},
    {Role::onSurfaceVariant, 30, 80},
    {Role::outline, 50, 60},
    {Role::outlineVariant, 80, 30},
    {Role::inverseSurface, 20, 90},
    {Role::onInverseSurface, 95, 20},
};

// The roles the tint blends into.
constexpr Role kBlendedSurfaces[] = {
    Role::surface, Role::surfaceDim, Role::surfaceBright, Role::surfaceContainerLowest,
    Role::surfaceContainerLow, Role::surfaceContainer, Role::surfaceContainerHigh,
    Role::surfaceContainerHighest, Role::inverseSurface,
};

struct MainRoles {
    Role main, onMain, container, onContainer, fixed, fixedDim, onFixed, onFixedVariant;
};
// Rows run primary, secondary, tertiary, which rolesFrom relies on when it indexes them beside its
// own colour table. Error has no row, so loops over this table leave the error roles alone.
constexpr MainRoles kMainRoles[] = {
    {Role::primary, Role::onPrimary, Role::primaryContainer, Role::onPrimaryContainer,
     Role::primaryFixed, Role::primaryFixedDim, Role::onPrimaryFixed, Role::onPrimaryFixedVariant},
    {Role::secondary, Role::onSecondary, Role::secondaryContainer, Role::onSecondaryContainer,
     Role::secondaryFixed, Role::secondaryFixedDim, Role::onSecondaryFixed, Role::onSecondaryFixedVariant},
    {Role::tertiary, Role::onTertiary, Role::tertiaryContainer, Role::onTertiaryContainer,
     Role::tertiaryFixed, Role::tertiaryFixedDim, Role::onTertiaryFixed, Role::onTertiaryFixedVariant},
};

// Step 2: keep the first `used` defining colours, compute the others.
ColorSet keepUsedColors(const ColorSet& given, int used, Brightness b, bool useM3Errors, bool m3)
{
    ColorSet set;
    set.primary = given.primary;
    if (used >= 2)
        set.primaryContainer = given.primaryContainer;
    if (used >= 3)
        set.secondary = given.secondary;
    if (used >= 4)
        set.secondaryContainer = given.secondaryContainer;
    if (used >= 5)
        set.tertiary = given.tertiary;
    if (used >= 6)
        set.tertiaryContainer = given.tertiaryContainer;
    // The app-bar colour and the error pair come in together; with fewer colours in use, even
    // given error colours give way to the defaults.
    if (used >= 7) {
        set.appBarColor = given.appBarColor;
        if (!useM3Errors) {
            set.error = given.error;
            set.errorContainer = given.errorContainer;
        }
    }
    // References are kept whatever `used` is, so a secondary or tertiary reference can still seed
    // a palette after its colour was dropped and computed anew.
    set.primaryRef = given.primaryRef;
    set.secondaryRef = given.secondaryRef;
    set.tertiaryRef = given.tertiaryRef;
    set.swapOnMaterial3 = given.swapOnMaterial3;
    set = completeSet(std::move(set), b);
    return withDefaultErrors(std::move(set), b, useM3Errors || m3);
}

// Trades the colours but not their references; keysFrom repeats the swap on those under the same
// condition, so the two must change together.
void swapLegacy(ColorSet& set)
{
    std::swap(set.secondary, set.tertiary);
    std::swap(set.secondaryContainer, set.tertiaryContainer);
}

void swapPrimarySecondary(ColorSet& set)
{
    std::swap(set.primary, set.secondary);
    std::swap(set.primaryContainer, set.secondaryContainer);
}

// Picks whichever colour has more chroma; on a tie the main colour wins. A main of chroma 40 with
// a container of chroma 55 gives the container's palette.
TonalPalette fixedPalette(QRgb main, QRgb container)
{
    const TonalPalette a = TonalPalette::fromArgb(main);
    const TonalPalette b = TonalPalette::fromArgb(container);
    return b.chroma() > a.chroma() ? b : a;
}

// Needs a set with its main, container and error colours filled, as the optionals are dereferenced
// unchecked. It leaves surfaceTint for toScheme to decide.
ColorScheme rolesFrom(const ColorSet& set, Brightness b)
{
    ColorScheme s;
    s.brightness = b;
    const bool light = b == Brightness::light;
    const QRgb mains[3][2] = {{*set.primary, *set.primaryContainer},
                              {*set.secondary, *set.secondaryContainer},
                              {*set.tertiary, *set.tertiaryContainer}};
    for (int i = 0; i < 3; ++i) {
        const MainRoles& r = kMainRoles[i];
        s.setColor(r.main, mains[i][0]);
        s.setColor(r.onMain, colour::onColorFor(mains[i][0]));
        s.setColor(r.container, mains[i][1]);
        s.setColor(r.onContainer, colour::onColorFor(mains[i][1]));
        // Fixed colours are alike in light and dark: tones of the hue and chroma of the
        // more colourful of the main colour and its container (the light main colour, or
        // the dark container, in the usual sets).
        const TonalPalette palette = fixedPalette(mains[i][0], mains[i][1]);
        s.setColor(r.fixed, palette.tone(90));
        s.setColor(r.fixedDim, palette.tone(80));
        s.setColor(r.onFixed, palette.tone(10));
        s.setColor(r.onFixedVariant, palette.tone(30));
    }
    s.setColor(Role::error, *set.error);
    s.setColor(Role::onError, colour::onColorFor(*set.error));
    s.setColor(Role::errorContainer, *set.errorContainer);
    s.setColor(Role::onErrorContainer, colour::onColorFor(*set.errorContainer));
    for (const NeutralTone& n : kNeutralTones)
        s.setColor(n.role, colour::argbFromLstar(light ? n.light : n.dark));
    // The tones are the main tones of the opposite brightness, because this colour is meant for
    // the inverse surface.
    s.setColor(Role::inversePrimary, fixedPalette(*set.primary, *set.primaryContainer).tone(light ? 80 : 40));
    s.setColor(Role::shadow, 0xFF000000u);
    s.setColor(Role::scrim, 0xFF000000u);
    return s;
}

} // namespace

// A named built-in wins over given colours. With none named, or with custom, the given set is
// returned whatever the brightness, so it must already suit d.brightness; without one the baseline
// scheme serves.
ColorSet sourceSet(const SchemeDescription& d)
{
    if (d.builtIn && *d.builtIn != QuilloScheme::custom) {
        const SchemeRecord& r = builtInScheme(*d.builtIn);
        return d.brightness == Brightness::light ? r.light : r.dark;
    }
    if (d.colors)
        return *d.colors;
    const SchemeRecord& r = builtInScheme(QuilloScheme::materialBaseline);
    return d.brightness == Brightness::light ? r.light : r.dark;
}

ThemeColors toScheme(const SchemeDescription& d)
{
    const Brightness b = d.brightness;
    const bool light = b == Brightness::light;

    ColorSet set = keepUsedColors(sourceSet(d), std::clamp(d.usedColors, 1, 7), b,
                                  d.useM3ErrorColors, d.useMaterial3);
    // With both swaps on, the order matters: primary, secondary and tertiary A, B, C become A, C,
    // B and then C, A, B. keysFrom swaps the references in this same order.
    if (set.swapOnMaterial3 && d.swapLegacyColorsInM3 && d.useMaterial3)
        swapLegacy(set);
    if (d.swapPrimaryAndSecondary)
        swapPrimarySecondary(set);

    ColorScheme s = rolesFrom(set, b);
    applySeededGeneration(s, set, d);

    const QRgb tint = d.surfaceTint.value_or(s.color(Role::primary));
    s.setColor(Role::surfaceTint, tint);

    const SurfaceBlendFactors f = surfaceBlendFactors(d.surfaceMode);
    // A plain scaffold halves the tint on the surfaces: level 20 at factor 1.5 gives 20 x 1.5 /
    // 200 = 15 %, or 7.5 % with a plain scaffold.
    const double surfaceShare = d.scaffoldPlain ? f.surfaces / 2.0 : f.surfaces;
    const ColorScheme unblended = s;
    for (Role role : kBlendedSurfaces)
        s.setColor(role, colour::blend(unblended.color(role), tint, blendAlpha(d.blendLevel, surfaceShare)));

    // On-colours take a little of the colour they lie on, 10 % at level 20; the surface texts take
    // the tint instead.
    if (d.blendOnColors) {
        const double onShare = blendAlpha(d.blendOnLevel, 1.0);
        for (const MainRoles& r : kMainRoles) {
            s.setColor(r.onMain, colour::blend(s.color(r.onMain), s.color(r.main), onShare));
            s.setColor(r.onContainer, colour::blend(s.color(r.onContainer), s.color(r.container), onShare));
        }
        for (Role role : {Role::onSurface, Role::onSurfaceVariant})
            s.setColor(role, colour::blend(s.color(role), tint, onShare));
    }

    ThemeColors out;
    if (d.scaffoldPlain) {
        out.scaffoldBackground = light ? 0xFFFFFFFFu : 0xFF000000u;
    } else {
        out.scaffoldBackground = colour::blend(resolveScaffoldBase(d.scaffoldBase, unblended, d.useMaterial3),
                                               tint, blendAlpha(d.blendLevel, f.scaffold));
    }
    // Wins over both branches above. The role is read from the finished scheme, so it already
    // carries its blending and gets no further tint.
    if (d.scaffoldOverride)
        out.scaffoldBackground = s.color(*d.scaffoldOverride);

    const QRgb dialogBase = unblended.color(d.useMaterial3 ? Role::surfaceContainerHigh : Role::surface);
    const QRgb dialogBlend = f.dialogFromTertiaryContainer ? s.color(Role::tertiaryContainer) : tint;
    const double dialogShare = d.scaffoldPlain ? f.dialog / 2.0 : f.dialog;
    out.dialogBackground = colour::blend(dialogBase, dialogBlend, blendAlpha(d.blendLevel, dialogShare));
    // Seeding does not change the set, so the app bar keeps the set's colour even in a seeded
    // scheme. It must be read before the set is moved out below.
    out.appBarColor = *set.appBarColor;
    out.scheme = s;
    out.usedSet = std::move(set);
    return out;
}

} // namespace scheme
