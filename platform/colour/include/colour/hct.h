#pragma once

// HCT: CAM16 hue and chroma with CIE L* as tone. Tone alone decides contrast, hue and
// chroma say which colour of that tone.

#include <QRgb>

namespace colour {

class Hct {
public:
    Hct() = default;

    static Hct fromArgb(QRgb argb);
    // The sRGB colour of this hue and tone whose chroma is the nearest reachable to the
    // request (lower when the request lies outside the gamut). The returned Hct holds the
    // values of the colour actually found.
    static Hct from(double hue, double chroma, double tone);
    // The ARGB value the solver finds for a hue, chroma and tone (opaque).
    static QRgb solveToArgb(double hue, double chroma, double tone);

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    double tone() const { return tone_; }
    QRgb toArgb() const { return argb_; }

private:
    double hue_ = 0, chroma_ = 0, tone_ = 0;
    QRgb argb_ = 0xFF000000u;
};

} // namespace colour
