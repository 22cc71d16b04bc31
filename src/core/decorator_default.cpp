/*
 * Chooses the padding by border type, then by side, with density and Material 3 lowering only the
 * top and bottom values.
 */
#include "core/decorator_default.h"

#include <cmath>

namespace ostrivane {

double DecoratorDefault::padding(const DecoratorInput& in) const
{
    const bool m3 = in.useMaterial3;
    const bool dense = in.isDense;
    if (in.borderType == scheme::QuilloInputBorderType::underline) {
        switch (side_) {
        case start:
        case end:
            return in.isFilled ? 12 : 0;
        case top:
        case bottom:
            return dense ? (m3 ? 4 : 8) : (m3 ? 8 : 12);
        }
    }
    // Reached by every border type except underline. Dense and Material 3 each take 4 off the
    // vertical values: the top goes from 24 to 20 with one of them and to 16 with both.
    switch (side_) {
    case start:
    case end:
        return 12;
    case top:
        return dense ? (m3 ? 16 : 20) : (m3 ? 20 : 24);
    case bottom:
        return dense ? (m3 ? 8 : 12) : (m3 ? 12 : 16);
    }
    return 12;
}

QString DecoratorDefault::asLabel(const DecoratorInput& input) const
{
    return QString::number(std::lround(padding(input))) + QStringLiteral(" dp");
}

} // namespace ostrivane
