/*
 * Supplies the numbers for blending colour into surfaces. A mode selects a fixed row of factors,
 * and blendAlpha turns a blend level and one factor into an opacity. A separate lookup picks the
 * scaffold's base colour from the scheme. The functions keep no state, so each result depends on
 * the arguments alone.
 */
#include "scheme/surface_blend.h"

#include <algorithm>

namespace scheme {

SurfaceBlendFactors surfaceBlendFactors(QuilloSurfaceMode mode)
{
    using M = QuilloSurfaceMode;
    switch (mode) {
    case M::level: return {1.0, 1.0, 1.0, false};
    case M::highBackgroundLowScaffold: return {2.0, 0.5, 2.0, false};
    case M::highSurfaceLowScaffold: return {1.5, 0.5, 1.5, false};
    case M::highScaffoldLowSurface: return {0.5, 3.0, 0.5, false};
    case M::highScaffoldLevelSurface: return {1.0, 3.0, 1.0, false};
    case M::levelSurfacesLowScaffold: return {1.0, 0.5, 1.0, false};
    case M::highScaffoldLowSurfaces: return {0.5, 3.0, 0.5, false};
    case M::levelSurfacesLowScaffoldVariantDialog: return {1.0, 0.5, 1.0, true};
    case M::highScaffoldLowSurfacesVariantDialog: return {0.5, 3.0, 0.5, true};
    // custom leaves the switch and gets the same neutral factors as level.
    case M::custom: break;
    }
    return {1.0, 1.0, 1.0, false};
}

double blendAlpha(int level, double factor)
{
    // The level is held to 0..40 but the factor is not limited: level 50 with factor 3.0 gives 40
    // * 3.0 / 200 = 0.6.
    return std::clamp(level, 0, 40) * factor / 200.0;
}

QRgb resolveScaffoldBase(std::optional<QuilloScaffoldBaseColor> base, const ColorScheme& scheme,
                         bool useMaterial3)
{
    using B = QuilloScaffoldBaseColor;
    if (!base)
        return scheme.color(useMaterial3 ? Role::surfaceContainerLowest : Role::surface);
    switch (*base) {
    // Ignores the scheme's own colours: opaque white when light, opaque black otherwise.
    case B::lowestBase: return scheme.isLight() ? 0xFFFFFFFFu : 0xFF000000u;
    case B::surface: return scheme.color(Role::surface);
    case B::surfaceDim: return scheme.color(Role::surfaceDim);
    case B::surfaceBright: return scheme.color(Role::surfaceBright);
    case B::surfaceContainerLowest: return scheme.color(Role::surfaceContainerLowest);
    case B::surfaceContainerLow: return scheme.color(Role::surfaceContainerLow);
    case B::surfaceContainer: return scheme.color(Role::surfaceContainer);
    case B::surfaceContainerHigh: return scheme.color(Role::surfaceContainerHigh);
    case B::surfaceContainerHighest: return scheme.color(Role::surfaceContainerHighest);
    }
    return scheme.color(Role::surface);
}

} // namespace scheme
