#pragma once

// The scheme pipeline: from a description of the wanted colours (a built-in scheme or a
// colour set, plus the blend, swap and error options) to a colour scheme and the few
// theme-level colours made with it.
//
//   1. Take the built-in scheme's set for the brightness, or the given set.
//   2. Keep the first `usedColors` defining colours (1 primary, 2 +primary container,
//      3 +secondary, 4 +secondary container, 5 +tertiary, 6 +tertiary container, 7 +app-bar
//      and error colours); compute the others from the kept ones. Error colours: the
//      Material 3 ones with useM3ErrorColors or under Material 3, else the Material 2 ones.
//   3. Swaps: the legacy secondary/tertiary swap (sets marked for it, Material 3 only), then
//      primary/secondary with their containers.
//   4. Seeded generation (useKeyColors): seeded_scheme.h.
//   5. Roles: on-colours black or white by estimated brightness, fixed roles from tones of
//      the primary, secondary and tertiary hues, neutral roles from zero-chroma tones.
//   6. Surface blending with the tint (surfaceTint, else primary), by the factors of the
//      surface mode (surface_blend.h): surface roles and the scaffold. Plain white / true
//      black: the scaffold is white or black and the surfaces take half the blend. On-colours
//      take blendOnLevel (as blendAlpha at factor 1) when blendOnColors is set.
//
// Out-of-range numbers are clamped (usedColors 1..7, levels 0..40).

#include "scheme/color_scheme.h"
#include "scheme/color_set.h"
#include "scheme/scheme_enums.h"

#include <optional>

namespace scheme {

// Options of seeded generation (seeded_scheme.h); none of them acts unless useKeyColors is set.
struct SeedOptions {
    bool useKeyColors = false;
    bool useSecondary = false;
    bool useTertiary = false;
    bool useError = false;
    bool keepPrimary = false;
    bool keepPrimaryContainer = false;
    bool keepSecondary = false;
    bool keepSecondaryContainer = false;
    bool keepTertiary = false;
    bool keepTertiaryContainer = false;
    bool keepError = false;
    bool keepErrorContainer = false;
    // Tone preset 0..20 (0..8 the dynamic variants, 9..20 tone maps).
    int tonePreset = 0;
    double contrastLevel = 0.0;
    bool higherContrastFixed = false;
    bool useMonoSurfaces = false;
    bool onMainsUseBW = false;
    bool onSurfacesUseBW = false;
    bool surfacesUseBW = false;
    bool expressiveOnContainer = false;
    bool useLegacyMonochromeSeedBehavior = false;
};

struct SchemeDescription {
    Brightness brightness = Brightness::light;
    // A built-in scheme by identity; when absent, `colors` is used (absent too: the
    // Material 3 baseline).
    std::optional<QuilloScheme> builtIn;
    std::optional<ColorSet> colors;

    int usedColors = 6;
    QuilloSurfaceMode surfaceMode = QuilloSurfaceMode::highSurfaceLowScaffold;
    int blendLevel = 10;
    int blendOnLevel = 0;
    bool blendOnColors = false;
    // Tint, blend colour and neutral seed; absent: the primary colour.
    std::optional<QRgb> surfaceTint;
    // Plain white scaffold (light) or true black scaffold (dark).
    bool scaffoldPlain = false;
    std::optional<QuilloScaffoldBaseColor> scaffoldBase;
    // A role whose colour replaces the scaffold background.
    std::optional<QuilloSchemeColor> scaffoldOverride;
    bool swapPrimaryAndSecondary = false;
    bool swapLegacyColorsInM3 = false;
    bool useM3ErrorColors = false;
    bool useMaterial3 = true;
    std::optional<QuilloFixedColorStyle> fixedColorStyle;

    SeedOptions seed;
};

// The colour scheme and the theme-level colours that come with it.
struct ThemeColors {
    ColorScheme scheme;
    QRgb scaffoldBackground = 0xFFFFFFFFu;
    // Background of dialogs (blended like the surfaces, or with the tertiary container in
    // the variant-dialog modes).
    QRgb dialogBackground = 0xFFFFFFFFu;
    // The set's app-bar colour, for the app-bar style that uses it.
    QRgb appBarColor = 0xFFFFFFFFu;
    // The colour set after steps 1 to 3 (kept, computed and swapped colours).
    ColorSet usedSet;
};

ThemeColors toScheme(const SchemeDescription& description);

// The colour set step 1 starts from.
ColorSet sourceSet(const SchemeDescription& description);

} // namespace scheme
