#pragma once

// The application's own stored theme enumerations. Member order is part of the stored file
// format (an index in the settings box means the member at that position).

#include <material/material_enums.h>

#include <QString>

namespace ostrivane {

using scheme::enumFromIndex;
using scheme::enumIndex;
using scheme::enumName;
using scheme::memberCount;
using scheme::memberName;
using scheme::StoredEnum;

// The platforms on which a platform-adaptive theme behaviour applies.
#define OSTRIVANE_ENUM_ADAPTIVE_RESPONSE(X)                                                    \
    X(off) X(all) X(apple) X(appleWeb) X(desktop) X(iOSAndDesktop) X(excludeAndroidFuchsia)     \
    X(excludeWebAndroidFuchsia)
OSTRIVANE_DECLARE_STORED_ENUM(AdaptiveResponse, OSTRIVANE_ENUM_ADAPTIVE_RESPONSE)

#define OSTRIVANE_ENUM_SPLASH_TYPE(X)                                                          \
    X(defaultSplash) X(inkSplash) X(inkRipple) X(inkSparkle) X(noSplash) X(instantSplash)
OSTRIVANE_DECLARE_STORED_ENUM(SplashTypeEnum, OSTRIVANE_ENUM_SPLASH_TYPE)

#define OSTRIVANE_ENUM_VISUAL_DENSITY(X)                                                       \
    X(standard) X(comfortable) X(compact) X(platform) X(comfortablePlatform)
OSTRIVANE_DECLARE_STORED_ENUM(VisualDensityEnum, OSTRIVANE_ENUM_VISUAL_DENSITY)

static_assert(memberCount<AdaptiveResponse>() == 8 && memberCount<SplashTypeEnum>() == 6
              && memberCount<VisualDensityEnum>() == 5);

// What the settings screens show for a member: a label, a description (may hold line
// breaks), the name of the equivalent value in our own code, and a Material icon name (for
// material::MaterialIcons).
QString label(AdaptiveResponse value);
QString description(AdaptiveResponse value);
QString codeName(AdaptiveResponse value);
QString iconName(AdaptiveResponse value);

QString label(SplashTypeEnum value);
QString description(SplashTypeEnum value);
QString codeName(SplashTypeEnum value);
QString iconName(SplashTypeEnum value);

QString label(VisualDensityEnum value);
QString description(VisualDensityEnum value);
QString codeName(VisualDensityEnum value);
QString iconName(VisualDensityEnum value);

} // namespace ostrivane
