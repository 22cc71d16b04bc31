/*
 * Chooses between the controller's two default radii from its current platform and web setting,
 * reading them afresh on each call and keeping no state.
 */
#include "app/theme/theme_values.h"

#include "app/theme/adaptive_response.h"
#include "app/theme/theme_controller.h"

namespace ostrivane {

std::optional<double> ThemeValues::effectiveRadius(const ThemeController& controller)
{
    if (adaptiveApplies(controller.adaptiveResponseRadius(), controller.platform(), controller.fakeIsWeb()))
        return controller.defaultRadiusAdaptive();
    return controller.defaultRadius();
}

} // namespace ostrivane
