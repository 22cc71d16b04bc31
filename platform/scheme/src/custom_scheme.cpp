/*
 * Lays the separately given light and dark colours out as one scheme record, copying the values
 * unchanged, so nothing is computed and neither brightness influences the other.
 */
#include "scheme/custom_scheme.h"

namespace scheme {

SchemeRecord customSchemeFrom(const CustomSchemeColors& c)
{
    SchemeRecord r;
    r.name = QStringLiteral("Custom");
    r.description = QStringLiteral("Define a custom color scheme");
    r.light.primary = c.primaryLight;
    r.light.primaryContainer = c.primaryContainerLight;
    r.light.primaryRef = c.primaryLightRef;
    r.light.secondary = c.secondaryLight;
    r.light.secondaryContainer = c.secondaryContainerLight;
    r.light.secondaryRef = c.secondaryLightRef;
    r.light.tertiary = c.tertiaryLight;
    r.light.tertiaryContainer = c.tertiaryContainerLight;
    r.light.tertiaryRef = c.tertiaryLightRef;
    // The app-bar colour repeats the secondary container, the same choice completeSet makes for a
    // set without one.
    r.light.appBarColor = c.secondaryContainerLight;
    r.light.error = c.errorLight;
    r.light.errorContainer = c.errorContainerLight;

    r.dark.primary = c.primaryDark;
    r.dark.primaryContainer = c.primaryContainerDark;
    r.dark.primaryRef = c.primaryDarkRef;
    r.dark.secondary = c.secondaryDark;
    r.dark.secondaryContainer = c.secondaryContainerDark;
    r.dark.secondaryRef = c.secondaryDarkRef;
    r.dark.tertiary = c.tertiaryDark;
    r.dark.tertiaryContainer = c.tertiaryContainerDark;
    r.dark.tertiaryRef = c.tertiaryDarkRef;
    // The dark app bar follows the dark secondary container, so changing that colour moves both.
    r.dark.appBarColor = c.secondaryContainerDark;
    r.dark.error = c.errorDark;
    r.dark.errorContainer = c.errorContainerDark;
    return r;
}

} // namespace scheme
