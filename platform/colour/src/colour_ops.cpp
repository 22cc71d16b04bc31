/*
 * Works on single packed colours. harmonize goes through HCT, while blend mixes the 8-bit channels
 * directly, without linearising them. Contrast and the light/dark estimate both rest on
 * relativeLuminance, and onColorFor follows that estimate.
 */
#include "colour/colour_ops.h"

#include "colour/colour_math.h"
#include "colour/hct.h"

#include <algorithm>
#include <cmath>

namespace colour {
namespace {

double luminanceChannel(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

QRgb harmonize(QRgb design, QRgb source)
{
    const Hct from = Hct::fromArgb(design);
    const Hct to = Hct::fromArgb(source);
    // Hues 20 degrees apart turn by 10; hues 40 apart would turn by 20 and are held to 15.
    const double rotation = std::min(differenceDegrees(from.hue(), to.hue()) * 0.5, 15.0);
    const double hue = sanitizeDegrees(from.hue() + rotation * rotationDirection(from.hue(), to.hue()));
    // The solver may lower the chroma when the turned hue cannot reach it at this tone.
    return Hct::solveToArgb(hue, from.chroma(), from.tone());
}

QRgb blend(QRgb base, QRgb overlay, double alpha)
{
    // Caught before the clamp, which would let NaN through.
    if (!std::isfinite(alpha))
        alpha = 0.0;
    alpha = std::clamp(alpha, 0.0, 1.0);
    // Porter-Duff "over" of a partly transparent overlay on the base.
    const double oa = qAlpha(overlay) / 255.0 * alpha;
    const double ba = qAlpha(base) / 255.0;
    const double outA = oa + ba * (1.0 - oa);
    // Both colours are fully transparent, and the division in channel would be 0/0.
    if (outA <= 0.0)
        return 0u;
    auto channel = [&](int o, int b) {
        const double v = (o * oa + b * ba * (1.0 - oa)) / outA;
        return int(std::clamp<long>(std::lround(v), 0, 255));
    };
    const int a = int(std::clamp<long>(std::lround(outA * 255.0), 0, 255));
    return qRgba(channel(qRed(overlay), qRed(base)), channel(qGreen(overlay), qGreen(base)),
                 channel(qBlue(overlay), qBlue(base)), a);
}

double relativeLuminance(QRgb argb)
{
    return 0.2126 * luminanceChannel(qRed(argb)) + 0.7152 * luminanceChannel(qGreen(argb))
        + 0.0722 * luminanceChannel(qBlue(argb));
}

double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: white against black gives 1.05 / 0.05 = 21,
    // in either argument order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Brightness estimateBrightness(QRgb argb)
{
    const double l = relativeLuminance(argb);
    // The threshold puts the switch where black and white text have about equal contrast.
    constexpr double kThreshold = 0.15;
    // Light starts at a luminance of about 0.337, so mid grey 0x808080, at about 0.216, counts as
    // dark.
    return (l + 0.05) * (l + 0.05) > kThreshold ? Brightness::light : Brightness::dark;
}

QRgb onColorFor(QRgb argb)
{
    return estimateBrightness(argb) == Brightness::light ? 0xFF000000u : 0xFFFFFFFFu;
}

QString hex8(QRgb argb)
{
    // Zero padding keeps a low alpha visible: 0x00ABCDEF gives 00ABCDEF.
    return QStringLiteral("%1").arg(quint32(argb), 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace colour
