#pragma once

// The custom scheme ("Custom") made from the user's custom colours.

#include "scheme/color_set.h"

namespace scheme {

// The custom colours, light and dark, with their defaults.
struct CustomSchemeColors {
    QRgb primaryLight = 0xFF004881u;
    QRgb primaryContainerLight = 0xFFD0E4FFu;
    QRgb primaryLightRef = 0xFF004881u;
    QRgb secondaryLight = 0xFFAC3306u;
    QRgb secondaryContainerLight = 0xFFFFDBCFu;
    QRgb secondaryLightRef = 0xFFAC3306u;
    QRgb tertiaryLight = 0xFF006875u;
    QRgb tertiaryContainerLight = 0xFF95F0FFu;
    QRgb tertiaryLightRef = 0xFF006875u;
    QRgb errorLight = 0xFFBA1A1Au;
    QRgb errorContainerLight = 0xFFFFDAD6u;

    QRgb primaryDark = 0xFF9FC9FFu;
    QRgb primaryContainerDark = 0xFF00325Bu;
    QRgb primaryDarkRef = 0xFF004881u;
    QRgb secondaryDark = 0xFFFFB59Du;
    QRgb secondaryContainerDark = 0xFF872100u;
    QRgb secondaryDarkRef = 0xFFAC3306u;
    QRgb tertiaryDark = 0xFF86D2E1u;
    QRgb tertiaryContainerDark = 0xFF004E59u;
    QRgb tertiaryDarkRef = 0xFF006875u;
    QRgb errorDark = 0xFFFFB4ABu;
    QRgb errorContainerDark = 0xFF93000Au;
};

// Name "Custom", description "Define a custom color scheme"; the app-bar colour of each set
// is its secondary container colour; no legacy swap.
SchemeRecord customSchemeFrom(const CustomSchemeColors& colors);

} // namespace scheme
