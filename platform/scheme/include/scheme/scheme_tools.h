#pragma once

// Building and converting colour sets.

#include "scheme/color_set.h"

#include <colour/colour_ops.h>

namespace scheme {

using colour::Brightness;

// The Material 3 error colours (also the toolkit default under Material 3).
inline constexpr QRgb kM3ErrorLight = 0xFFBA1A1Au;
inline constexpr QRgb kM3ErrorContainerLight = 0xFFFFDAD6u;
inline constexpr QRgb kM3ErrorDark = 0xFFFFB4ABu;
inline constexpr QRgb kM3ErrorContainerDark = 0xFF93000Au;
// The Material 2 error colours; their containers are tones of the same hue.
inline constexpr QRgb kM2ErrorLight = 0xFFB00020u;
inline constexpr QRgb kM2ErrorDark = 0xFFCF6679u;

// A whole set from one primary colour, or from a primary and a secondary colour, for a
// brightness: containers, missing secondary, tertiary and the app-bar colour are tones of
// the given colours (error colours stay absent; see withDefaultErrors).
ColorSet colorSetFrom(QRgb primary, std::optional<QRgb> secondary, Brightness brightness);

// Fills every absent colour of `set` except the error colours, as colorSetFrom does. An
// absent primary becomes the Material 3 baseline primary of that brightness.
ColorSet completeSet(ColorSet set, Brightness brightness);

// Fills absent error and error-container colours with the defaults (Material 3 or 2).
ColorSet withDefaultErrors(ColorSet set, Brightness brightness, bool useMaterial3 = true);

// The dark set computed from a light one at `level` percent (clamped to 0..100): with
// swapPrimaryAndContainer each main colour (primary, secondary, tertiary, error) first trades
// places with its container; then each main colour is blended towards white by level
// percent and its chroma lowered by half that share; containers stay; the app-bar colour and
// other absent colours are filled in as completeSet does for dark. The light set's primary,
// secondary and tertiary (its secondary when it has none) become the light references.
ColorSet toDark(const ColorSet& light, int level, bool swapPrimaryAndContainer);

// The default container tone of a brightness (90 light, 30 dark) and main tone (40, 80).
double containerTone(Brightness brightness);
double mainTone(Brightness brightness);

} // namespace scheme
