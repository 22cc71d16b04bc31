#pragma once

// Colour roles from one seed colour on the Material tonal-spot tones: enough scheme for the
// gallery, the style tests and the benchmark to build real themes with.

#include <material/theme.h>

#include <QRgb>

namespace gallery {

material::ColorRoles seededRoles(QRgb seed, material::Brightness brightness);

// A complete theme from a seed, with the default component themes.
material::Theme seededTheme(QRgb seed, material::Brightness brightness, bool useMaterial3);

} // namespace gallery
