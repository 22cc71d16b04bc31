#pragma once

// Whether two colours lie so close that a hairline border is needed between them.

#include <QRgb>

namespace ostrivane {

// Sum of the squared red, green and blue differences (alpha ignored) below 10 in a light
// theme or below 65 in a dark one.
bool colorsAreClose(QRgb a, QRgb b, bool isLight);

} // namespace ostrivane
