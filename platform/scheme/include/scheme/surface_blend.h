#pragma once

// Surface blend modes and scaffold bases.

#include "scheme/color_scheme.h"
#include "scheme/scheme_enums.h"

namespace scheme {

// How much of the blend level each surface group takes in a surface mode (see blendAlpha).
// Variant-dialog modes blend the dialog with the tertiary container colour instead of the
// tint.
struct SurfaceBlendFactors {
    double surfaces = 1.0;
    double scaffold = 1.0;
    double dialog = 1.0;
    bool dialogFromTertiaryContainer = false;

    bool operator==(const SurfaceBlendFactors&) const = default;
};

// level 1/1, highBackgroundLowScaffold 2/0.5, highSurfaceLowScaffold 1.5/0.5,
// highScaffoldLowSurface 0.5/3, highScaffoldLevelSurface 1/3, levelSurfacesLowScaffold 1/0.5,
// highScaffoldLowSurfaces 0.5/3, levelSurfacesLowScaffoldVariantDialog 1/0.5 (dialog 1x
// tertiary container), highScaffoldLowSurfacesVariantDialog 0.5/3 (dialog 0.5x tertiary
// container); custom, which no menu offers, blends like level.
SurfaceBlendFactors surfaceBlendFactors(QuilloSurfaceMode mode);

// The opacity of the tint over a surface: level (clamped to 0..40) x factor / 200, so the
// default level 10 at factor 1 lays 5 % of the tint over the surface.
double blendAlpha(int level, double factor);

// The colour a scaffold base gives in a scheme: lowestBase is white in light and black in
// dark schemes, every other base the role of the same name. useMaterial3 only matters for
// the default (no base): surfaceContainerLowest under Material 3, surface under Material 2.
QRgb resolveScaffoldBase(std::optional<QuilloScaffoldBaseColor> base, const ColorScheme& scheme,
                         bool useMaterial3);

} // namespace scheme
