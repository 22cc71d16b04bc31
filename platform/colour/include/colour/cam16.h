#pragma once

// CAM16 colour appearance model (Li et al. 2017) under fixed viewing conditions.

#include "colour/colour_math.h"

namespace colour {

// Viewing conditions, precomputed once. `standard()` is sRGB's D65 white, an adapting
// luminance of 200/pi times the luminance of L* 50 grey, an L* 50 background, average surround
// and no discounting of the illuminant: the conditions HCT is defined under.
struct ViewingConditions {
    double n = 0, aw = 0, nbb = 0, ncb = 0, c = 0, nc = 0, fl = 0, flRoot = 0, z = 0;
    Vec3 rgbD{};

    static ViewingConditions make(const Vec3& whitePoint, double adaptingLuminance,
                                  double backgroundLstar, double surround, bool discountingIlluminant);
    static const ViewingConditions& standard();
};

struct Cam16 {
    double hue = 0;    // degrees, [0, 360)
    double chroma = 0; // C
    double j = 0;      // lightness J
    double q = 0;      // brightness
    double m = 0;      // colourfulness
    double s = 0;      // saturation

    static Cam16 fromArgb(QRgb argb, const ViewingConditions& vc = ViewingConditions::standard());
    static Cam16 fromXyz(const Vec3& xyz, const ViewingConditions& vc = ViewingConditions::standard());
    // XYZ (0..100) of the colour with this J, chroma and hue; may lie outside sRGB.
    static Vec3 xyzFromJch(double j, double chroma, double hue,
                           const ViewingConditions& vc = ViewingConditions::standard());
};

} // namespace colour
