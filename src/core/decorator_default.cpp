#include "core/decorator_default.h"

#include <cmath>

namespace ostrivane {

double decoratorPadding(DecoratorDefault side, const DecoratorInput& in)
{
    const bool m3 = in.useMaterial3;
    const bool dense = in.isDense;
    if (in.borderType == scheme::QuilloInputBorderType::underline) {
        switch (side) {
        case DecoratorDefault::start:
        case DecoratorDefault::end:
            return in.isFilled ? 12 : 0;
        case DecoratorDefault::top:
        case DecoratorDefault::bottom:
            return dense ? (m3 ? 4 : 8) : (m3 ? 8 : 12);
        }
    }
    switch (side) {
    case DecoratorDefault::start:
    case DecoratorDefault::end:
        return 12;
    case DecoratorDefault::top:
        return dense ? (m3 ? 16 : 20) : (m3 ? 20 : 24);
    case DecoratorDefault::bottom:
        return dense ? (m3 ? 8 : 12) : (m3 ? 12 : 16);
    }
    return 12;
}

QString decoratorPaddingLabel(DecoratorDefault side, const DecoratorInput& input)
{
    return QString::number(std::lround(decoratorPadding(side, input))) + QStringLiteral(" dp");
}

} // namespace ostrivane
