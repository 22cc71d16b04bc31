#pragma once

// Shared by the selection, slider and progress previews: their wrapping row and the fixed
// decimal form of the numbers in their titles and labels.

#include <material/components/wrap_layout.h>

#include <QString>

#include <cmath>

class QWidget;

namespace ostrivane::showcase {

// The row a preview lays its controls out in: they flow and wrap, centred on each line.
inline QLayout* wrapRow(QWidget* preview, int spacing = 8, int runSpacing = 8)
{
    auto* row = new material::WrapLayout(preview, spacing, runSpacing);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

// `value` with `decimals` digits after the point; a half rounds up (2.5 reads 3).
inline QString fixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::floor(value * scale + 0.5) / scale, 'f', decimals);
}

} // namespace ostrivane::showcase
