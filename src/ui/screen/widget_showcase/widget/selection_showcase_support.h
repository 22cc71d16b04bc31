#pragma once

// Shared by the selection, slider and progress previews: the fixed decimal form of the numbers
// in their titles and labels, besides what every preview shares.

#include "ui/screen/widget_showcase/widget/showcase_support.h"

#include <QString>

#include <cmath>

namespace ostrivane::showcase {

// `value` with `decimals` digits after the point; a half rounds up (2.5 reads 3).
inline QString fixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::floor(value * scale + 0.5) / scale, 'f', decimals);
}

} // namespace ostrivane::showcase
