#pragma once

// What the application's own theme enumerations mean on a given platform and kind of build:
// the platform-adaptive configuration of an AdaptiveResponse, the ink effect of a
// SplashTypeEnum and the density of a VisualDensityEnum. The theme builders translate these
// plain values into the toolkit's.
//
// "The running platform" is always the one this program was built for; the controller's
// platform override (ThemeController::platform) and web-build override (fakeIsWeb) only
// pretend otherwise. A native build is never a web build.

#include "app/theme/app_theme_enums.h"

#include <array>
#include <optional>

namespace ostrivane {

using material::TargetPlatform;

constexpr TargetPlatform buildPlatform()
{
#if defined(Q_OS_IOS)
    return TargetPlatform::iOS;
#elif defined(Q_OS_MACOS) || defined(__APPLE__)
    return TargetPlatform::macOS;
#elif defined(Q_OS_ANDROID) || defined(__ANDROID__)
    return TargetPlatform::android;
#elif defined(Q_OS_WIN) || defined(_WIN32)
    return TargetPlatform::windows;
#else
    return TargetPlatform::linux;
#endif
}

// The platform a theme is built for: the override, else the build's platform.
constexpr TargetPlatform effectivePlatform(std::optional<TargetPlatform> platformOverride)
{
    return platformOverride.value_or(buildPlatform());
}

// Whether a theme is built as for a web build: only when the override says so.
constexpr bool effectiveIsWeb(std::optional<bool> fakeIsWeb)
{
    return fakeIsWeb.value_or(false);
}

// On which builds an adaptive response takes effect: one flag per platform for device
// builds and one for web builds, plus the web-build override handed to the toolkit.
struct AdaptiveConfig {
    std::array<bool, 6> device{};  // indexed by TargetPlatform
    std::array<bool, 6> web{};
    std::optional<bool> fakeIsWeb;

    constexpr bool onDevice(TargetPlatform p) const { return device[std::size_t(p)]; }
    constexpr bool onWeb(TargetPlatform p) const { return web[std::size_t(p)]; }
    friend constexpr bool operator==(const AdaptiveConfig&, const AdaptiveConfig&) = default;
};

AdaptiveConfig adaptiveSetting(AdaptiveResponse response, std::optional<bool> fakeIsWeb);

// Whether `response` applies on platform `p`, for a web build or a device build.
bool adaptiveApplies(AdaptiveResponse response, TargetPlatform p, bool web);
// The same, the way the settings panels decide it: null counts as off; the platform is the
// override or the build's; the build is a web build only when fakeIsWeb is true.
bool adaptiveApplies(std::optional<AdaptiveResponse> response, std::optional<TargetPlatform> platformOverride,
                     std::optional<bool> fakeIsWeb);

// The toolkit's ink effects.
enum class SplashKind { toolkitDefault, inkSplash, inkRipple, inkSparkle, noSplash, instantSplash };

// Web builds cannot draw the sparkle and have no default of their own.
SplashKind splashKind(SplashTypeEnum splash, std::optional<bool> fakeIsWeb, bool useMaterial3);

// The toolkit's visual densities.
enum class VisualDensityKind { standard, comfortable, compact };

VisualDensityKind visualDensitySetting(VisualDensityEnum density, std::optional<TargetPlatform> platformOverride);

} // namespace ostrivane
