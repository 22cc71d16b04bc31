/*
 * Converts XYZ colours to CAM16 values and back. fromArgb goes through XYZ to fromXyz, which
 * adapts the cone responses to the white point, compresses them and derives hue, lightness and
 * chroma from the result; xyzFromJch undoes those steps in reverse order. Both directions read the
 * same precomputed ViewingConditions, so a round trip holds only when both are given the same
 * ones.
 */
#include "colour/cam16.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace colour {
namespace {

// XYZ to the CAM16 cone space (M16) and back.
constexpr double kM16[3][3] = {
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
};
constexpr double kM16Inverse[3][3] = {
    {1.86206786, -1.01125463, 0.14918677},
    {0.38752654, 0.62144744, -0.00897398},
    {-0.01584150, -0.03412294, 1.04996444},
};

Vec3 multiply(const double m[3][3], const Vec3& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

double lerp(double a, double b, double t) { return a + (b - a) * t; }
double signum(double v) { return v < 0 ? -1.0 : (v > 0 ? 1.0 : 0.0); }

constexpr double kDegToRad = std::numbers::pi / 180.0;

} // namespace

ViewingConditions ViewingConditions::make(const Vec3& whitePoint, double adaptingLuminance,
                                          double backgroundLstar, double surround,
                                          bool discountingIlluminant)
{
    ViewingConditions vc;
    // Keeps n above zero: nbb divides by a power of n and would become infinite for a black
    // background.
    backgroundLstar = std::max(0.1, backgroundLstar);
    const Vec3 rgbW = multiply(kM16, whitePoint);
    const double f = 0.8 + surround / 10.0;
    // Two ramps that meet at f = 0.9: surround 0 gives c = 0.525, surround 1 gives 0.59 and
    // surround 2 gives 0.69.
    vc.c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    double d = discountingIlluminant
        ? 1.0
        : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    d = std::clamp(d, 0.0, 1.0);
    vc.nc = f;
    // With d = 1 the white's cone response is scaled to exactly 100; with d = 0 the factor is 1
    // and nothing is adapted.
    for (int i = 0; i < 3; ++i)
        vc.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    vc.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    vc.n = yFromLstar(backgroundLstar) / whitePoint[1];
    vc.z = 1.48 + std::sqrt(vc.n);
    vc.nbb = 0.725 / std::pow(vc.n, 0.2);
    vc.ncb = vc.nbb;
    Vec3 rgbA;
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(vc.fl * vc.rgbD[i] * rgbW[i] / 100.0, 0.42);
        rgbA[i] = 400.0 * factor / (factor + 27.13);
    }
    // The white's own achromatic response, formed like ac in fromXyz, so that the white point
    // comes out with J = 100.
    vc.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * vc.nbb;
    vc.flRoot = std::pow(vc.fl, 0.25);
    return vc;
}

const ViewingConditions& ViewingConditions::standard()
{
    // Built on the first call and shared afterwards; initialisation of a local static is
    // thread-safe. Y of L* 50 is about 18.4, which makes the adapting luminance about 11.7.
    static const ViewingConditions vc = make({95.047, 100.0, 108.883},
                                             200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0,
                                             50.0, 2.0, false);
    return vc;
}

Cam16 Cam16::fromArgb(QRgb argb, const ViewingConditions& vc)
{
    return fromXyz(xyzFromArgb(argb), vc);
}

Cam16 Cam16::fromXyz(const Vec3& xyz, const ViewingConditions& vc)
{
    const Vec3 rgbC = multiply(kM16, xyz);
    Vec3 rgbA;
    for (int i = 0; i < 3; ++i) {
        const double dv = vc.rgbD[i] * rgbC[i];
        // The matrix has negative entries, so a cone response can fall below zero, and pow of a
        // negative base with this exponent is NaN. The magnitude is compressed and the sign put
        // back on the next line.
        const double af = std::pow(vc.fl * std::abs(dv) / 100.0, 0.42);
        rgbA[i] = signum(dv) * 400.0 * af / (af + 27.13);
    }
    const double a = (11.0 * rgbA[0] - 12.0 * rgbA[1] + rgbA[2]) / 11.0;
    const double b = (rgbA[0] + rgbA[1] - 2.0 * rgbA[2]) / 9.0;
    const double u = (20.0 * rgbA[0] + 20.0 * rgbA[1] + 21.0 * rgbA[2]) / 20.0;
    const double p2 = (40.0 * rgbA[0] + 20.0 * rgbA[1] + rgbA[2]) / 20.0;

    Cam16 cam;
    cam.hue = sanitizeDegrees(std::atan2(b, a) / kDegToRad);
    const double ac = p2 * vc.nbb;
    cam.j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    cam.q = 4.0 / vc.c * std::sqrt(cam.j / 100.0) * (vc.aw + 4.0) * vc.flRoot;
    // A turn of 360 degrees leaves the cosine unchanged, which is why xyzFromJch can use its hue
    // without this shift.
    const double huePrime = cam.hue < 20.14 ? cam.hue + 360.0 : cam.hue;
    const double eHue = 0.25 * (std::cos(huePrime * kDegToRad + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    // The 0.305 keeps the divisor above zero for black, where u is 0, so t and chroma come out as
    // 0.
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    cam.chroma = alpha * std::sqrt(cam.j / 100.0);
    cam.m = cam.chroma * vc.flRoot;
    cam.s = 50.0 * std::sqrt(alpha * vc.c / (vc.aw + 4.0));
    return cam;
}

Vec3 Cam16::xyzFromJch(double j, double chroma, double hue, const ViewingConditions& vc)
{
    // Greys and black take alpha 0, which also avoids dividing by zero when J is 0.
    const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
    const double hRad = hue * kDegToRad;
    const double eHue = 0.25 * (std::cos(hRad + 2.0) + 3.8);
    const double ac = vc.aw * std::pow(j / 100.0, 1.0 / vc.c / vc.z);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double p2 = ac / vc.nbb;
    const double hSin = std::sin(hRad);
    const double hCos = std::cos(hRad);
    // With t = 0 gamma is 0, so a and b vanish and all three responses below equal 460 * p2 /
    // 1403.
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos;
    const double b = gamma * hSin;
    const Vec3 rgbA = {(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                       (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                       (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
    Vec3 rgbF;
    for (int i = 0; i < 3; ++i) {
        // Solves x = 400f / (f + 27.13) for f: x = 200 gives 27.13. Above 400 the quotient turns
        // negative, and max holds it at 0 so that pow stays defined.
        const double base = std::max(0.0, 27.13 * std::abs(rgbA[i]) / (400.0 - std::abs(rgbA[i])));
        const double cone = signum(rgbA[i]) * (100.0 / vc.fl) * std::pow(base, 1.0 / 0.42);
        rgbF[i] = cone / vc.rgbD[i];
    }
    return multiply(kM16Inverse, rgbF);
}

} // namespace colour
