#pragma once

// Operations on single colours: hue harmonisation, alpha blending, luminance, contrast,
// the light/dark estimate and the eight-digit hexadecimal text.

#include <QRgb>
#include <QString>

namespace colour {

// `design` with its HCT hue turned towards `source` by half their hue difference, at most
// 15 degrees, the shorter way round; chroma and tone stay. The result is opaque.
QRgb harmonize(QRgb design, QRgb source);

// `overlay` painted over `base` with opacity `alpha` (0..1, clamped; non-finite counts as 0).
// The result keeps the base's alpha.
QRgb blend(QRgb base, QRgb overlay, double alpha);

// WCAG relative luminance, 0..1.
double relativeLuminance(QRgb argb);
// WCAG contrast ratio, 1..21.
double contrastRatio(QRgb a, QRgb b);

enum class Brightness { light, dark };
// Whether text on this colour should be dark (the colour counts as light) or light.
Brightness estimateBrightness(QRgb argb);
// Black on light colours, white on dark ones.
QRgb onColorFor(QRgb argb);

// Upper-case AARRGGBB, eight digits, no prefix.
QString hex8(QRgb argb);

} // namespace colour
