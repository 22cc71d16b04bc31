/*
 * Sorts widths into classes by testing thresholds from the largest down, so each later test can
 * rely on the width being below the earlier ones.
 */
#include "core/screen_type.h"

namespace ostrivane {

ScreenType screenTypeForWidth(double availableWidth)
{
    if (availableWidth >= 1000)
        return ScreenType::desktop;
    if (availableWidth >= 600)
        return ScreenType::tablet;
    return ScreenType::mobile;
}

double responsivePagePadding(double windowWidth)
{
    if (windowWidth >= 2800)
        return 24;
    if (windowWidth >= 1700)
        return 18;
    if (windowWidth >= 600)
        return 12;
    return 8;
}

} // namespace ostrivane
