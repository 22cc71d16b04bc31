#pragma once

// What the Material component tests share: the gallery's themes seeded from one colour, and the
// colour checks for painted pixels.

#include "seeded_roles.h"

#include <material/theme.h>

#include <QColor>
#include <QString>

#include <cstdlib>

namespace materialtest {

// The gallery's theme seeded from `seed`: Material 3 or 2, light or dark.
inline material::Theme seededTheme(QRgb seed, bool m3, bool dark = false)
{
    return gallery::seededTheme(seed, dark ? material::Brightness::dark : material::Brightness::light, m3);
}

// Whether each colour channel of `a` lies within `tolerance` of `b`'s (alpha is not compared).
inline bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// `top` composited over an opaque `bottom`.
inline QColor over(const QColor& top, const QColor& bottom)
{
    const double a = top.alphaF();
    auto mix = [a](double t, double b) { return t * a + b * (1 - a); };
    return QColor::fromRgbF(float(mix(top.redF(), bottom.redF())), float(mix(top.greenF(), bottom.greenF())),
                            float(mix(top.blueF(), bottom.blueF())));
}

// The message of a failed colour comparison.
inline QString describe(const QColor& actual, const QColor& expected)
{
    return QStringLiteral("actual %1, expected %2").arg(actual.name(QColor::HexArgb), expected.name(QColor::HexArgb));
}

} // namespace materialtest
