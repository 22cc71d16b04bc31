/*
 * Moves colours between 8-bit sRGB, linear light, XYZ and L*, and holds the hue-angle helpers.
 * Linear light is the middle stage: channels are linearised before the matrix to XYZ, and the way
 * back applies the inverse matrix before rounding to 8 bits. Alpha is ignored on input and packed
 * results are opaque. The two matrices must stay inverses, or round trips would shift colours.
 */
#include "colour/colour_math.h"

#include <algorithm>
#include <cmath>

namespace colour {
namespace {

// sRGB primaries with the D65 white point (IEC 61966-2-1).
constexpr double kSrgbToXyz[3][3] = {
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
};
constexpr double kXyzToSrgb[3][3] = {
    {3.2413774792388685, -1.5376652402851851, -0.49885366846268053},
    {-0.9691452513005321, 1.8758853451067872, 0.04156585616912061},
    {0.05562093689691305, -0.20395524564742123, 1.0571799111220335},
};

Vec3 multiply(const double m[3][3], const Vec3& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// CIE constants: epsilon = (6/29)^3 and kappa = (29/3)^3, as exact fractions.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

} // namespace

double linearized(int channel)
{
    const double normalized = channel / 255.0;
    // Channel 10 (0.0392) takes the straight segment, channel 11 (0.0431) the power curve.
    if (normalized <= 0.040449936)
        return normalized / 12.92 * 100.0;
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

int delinearized(double linear)
{
    const double normalized = linear / 100.0;
    double v;
    if (normalized <= 0.0031308)
        v = normalized * 12.92;
    else
        v = 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    const long r = std::lround(v * 255.0);
    // Out-of-range light is cut off here: -5 gives 0 and 120 gives 255.
    return int(std::clamp<long>(r, 0, 255));
}

Vec3 linrgbFromArgb(QRgb argb)
{
    return {linearized(qRed(argb)), linearized(qGreen(argb)), linearized(qBlue(argb))};
}

QRgb argbFromLinrgb(const Vec3& linrgb)
{
    return qRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

Vec3 xyzFromArgb(QRgb argb)
{
    return multiply(kSrgbToXyz, linrgbFromArgb(argb));
}

Vec3 linrgbFromXyz(const Vec3& xyz)
{
    return multiply(kXyzToSrgb, xyz);
}

QRgb argbFromXyz(const Vec3& xyz)
{
    return argbFromLinrgb(multiply(kXyzToSrgb, xyz));
}

double lstarFromY(double y)
{
    const double yNormalized = y / 100.0;
    // The straight line near black makes Y = 0 give f = 16/116 and so L* = 0.
    const double f = yNormalized > kEpsilon ? std::cbrt(yNormalized) : (kKappa * yNormalized + 16.0) / 116.0;
    return 116.0 * f - 16.0;
}

double yFromLstar(double lstar)
{
    const double ft = (lstar + 16.0) / 116.0;
    const double ft3 = ft * ft * ft;
    // Switches at L* 8, the same point as lstarFromY, so the two stay inverses.
    const double yNormalized = ft3 > kEpsilon ? ft3 : (116.0 * ft - 16.0) / kKappa;
    return yNormalized * 100.0;
}

double lstarFromArgb(QRgb argb)
{
    return lstarFromY(xyzFromArgb(argb)[1]);
}

QRgb argbFromLstar(double lstar)
{
    const int c = delinearized(yFromLstar(lstar));
    return qRgb(c, c, c);
}

double sanitizeDegrees(double degrees)
{
    if (!std::isfinite(degrees))
        return 0.0;
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0)
        d += 360.0;
    // A tiny negative angle such as -1e-20 plus 360 rounds to exactly 360, which the range
    // excludes.
    return d >= 360.0 ? 0.0 : d;
}

double differenceDegrees(double a, double b)
{
    // Expects both hues within one turn: 350 and 10 give 180 - |340 - 180| = 20.
    return 180.0 - std::abs(std::abs(a - b) - 180.0);
}

double rotationDirection(double from, double to)
{
    // From 350 to 10 the difference -340 becomes 20, so the turn is upwards; exactly 180 also
    // counts as up.
    return sanitizeDegrees(to - from) <= 180.0 ? 1.0 : -1.0;
}

} // namespace colour
