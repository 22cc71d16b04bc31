#pragma once

// sRGB, CIE XYZ and CIE L* conversions shared by the colour-science layer.
//
// Colours are 32-bit ARGB values (QRgb, 0xAARRGGBB). Linear channels and XYZ are on the
// 0..100 scale, as the CAM16 formulas expect.

#include <QRgb>

#include <array>

namespace colour {

using Vec3 = std::array<double, 3>;

// An sRGB channel (0..255) to linear light on 0..100.
double linearized(int channel);
// Linear light on 0..100 to an sRGB channel, rounded and clamped to 0..255.
int delinearized(double linear);

Vec3 xyzFromArgb(QRgb argb);
QRgb argbFromXyz(const Vec3& xyz);
QRgb argbFromLinrgb(const Vec3& linrgb);
Vec3 linrgbFromArgb(QRgb argb);
// Linear sRGB (0..100, unclamped) of an XYZ colour.
Vec3 linrgbFromXyz(const Vec3& xyz);

// CIE L* (0..100) from relative luminance Y (0..100), and back.
double lstarFromY(double y);
double yFromLstar(double lstar);
double lstarFromArgb(QRgb argb);
// The grey of a given L*.
QRgb argbFromLstar(double lstar);

// Degrees brought into [0, 360).
double sanitizeDegrees(double degrees);
// The smaller angle between two hues, 0..180.
double differenceDegrees(double a, double b);
// +1 when the shorter way from `from` to `to` turns up (increasing hue), -1 otherwise.
double rotationDirection(double from, double to);

constexpr QRgb withAlpha(QRgb argb, int alpha)
{
    return (QRgb(alpha & 0xFF) << 24) | (argb & 0x00FFFFFFu);
}

} // namespace colour
