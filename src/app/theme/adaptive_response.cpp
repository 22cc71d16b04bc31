/*
 * Resolves the theme enumerations into plain values for a platform and kind of build. An
 * AdaptiveResponse selects a pair of compile-time flag tables, which are either handed on whole as
 * a configuration or read at one platform for a yes or no. Splash and density choices go through
 * switches that consult the build kind or the platform. Overrides are resolved by the header's
 * effectivePlatform and effectiveIsWeb.
 */
#include "app/theme/adaptive_response.h"

namespace ostrivane {

namespace {

using P = TargetPlatform;

// Each platform's numeric value is its index, so the enumerators must stay within 0..5. Platforms
// not listed stay false, and an empty list gives all false.
constexpr std::array<bool, 6> platforms(std::initializer_list<P> list)
{
    std::array<bool, 6> flags{};
    for (P p : list)
        flags[std::size_t(p)] = true;
    return flags;
}

constexpr std::array<bool, 6> kNone = platforms({});
constexpr std::array<bool, 6> kAll = platforms({P::android, P::fuchsia, P::iOS, P::linux, P::macOS, P::windows});
constexpr std::array<bool, 6> kApple = platforms({P::iOS, P::macOS});
constexpr std::array<bool, 6> kDesktop = platforms({P::linux, P::macOS, P::windows});
constexpr std::array<bool, 6> kIosAndDesktop = platforms({P::iOS, P::linux, P::macOS, P::windows});

struct Builds {
    std::array<bool, 6> device;
    std::array<bool, 6> web;
};

// Device and web flags can differ: excludeAndroidFuchsia is off for an Android device build but on
// for an Android web build. An unmatched value applies nowhere.
constexpr Builds buildsOf(AdaptiveResponse r)
{
    switch (r) {
    case AdaptiveResponse::off: return {kNone, kNone};
    case AdaptiveResponse::all: return {kAll, kAll};
    case AdaptiveResponse::apple: return {kApple, kNone};
    case AdaptiveResponse::appleWeb: return {kApple, kApple};
    case AdaptiveResponse::desktop: return {kDesktop, kDesktop};
    case AdaptiveResponse::iOSAndDesktop: return {kIosAndDesktop, kIosAndDesktop};
    case AdaptiveResponse::excludeAndroidFuchsia: return {kIosAndDesktop, kAll};
    case AdaptiveResponse::excludeWebAndroidFuchsia: return {kIosAndDesktop, kNone};
    }
    return {kNone, kNone};
}

constexpr bool isMobileTouch(P p)
{
    return p == P::android || p == P::fuchsia || p == P::iOS;
}

} // namespace

AdaptiveConfig adaptiveSetting(AdaptiveResponse response, std::optional<bool> fakeIsWeb)
{
    const Builds b = buildsOf(response);
    // The override is passed on unresolved, so null stays distinct from false here.
    return AdaptiveConfig{b.device, b.web, fakeIsWeb};
}

bool adaptiveApplies(AdaptiveResponse response, TargetPlatform p, bool web)
{
    const Builds b = buildsOf(response);
    return web ? b.web[std::size_t(p)] : b.device[std::size_t(p)];
}

bool adaptiveApplies(std::optional<AdaptiveResponse> response, std::optional<TargetPlatform> platformOverride,
                     std::optional<bool> fakeIsWeb)
{
    // With excludeAndroidFuchsia on android, fakeIsWeb true reads the web table and gives true;
    // null reads the device table and gives false.
    return adaptiveApplies(response.value_or(AdaptiveResponse::off), effectivePlatform(platformOverride),
                           effectiveIsWeb(fakeIsWeb));
}

// useMaterial3 matters only on web, and there only for defaultSplash and inkSparkle; the other
// choices come back unchanged on either kind of build.
SplashKind splashKind(SplashTypeEnum splash, std::optional<bool> fakeIsWeb, bool useMaterial3)
{
    const bool web = effectiveIsWeb(fakeIsWeb);
    switch (splash) {
    case SplashTypeEnum::defaultSplash:
        if (web)
            return useMaterial3 ? SplashKind::inkRipple : SplashKind::inkSplash;
        return SplashKind::toolkitDefault;
    case SplashTypeEnum::inkSplash: return SplashKind::inkSplash;
    case SplashTypeEnum::inkRipple: return SplashKind::inkRipple;
    case SplashTypeEnum::inkSparkle:
        if (web)
            return useMaterial3 ? SplashKind::inkRipple : SplashKind::inkSplash;
        return SplashKind::inkSparkle;
    case SplashTypeEnum::noSplash: return SplashKind::noSplash;
    case SplashTypeEnum::instantSplash: return SplashKind::instantSplash;
    }
    return SplashKind::toolkitDefault;
}

VisualDensityKind visualDensitySetting(VisualDensityEnum density, std::optional<TargetPlatform> platformOverride)
{
    // Only the two platform-dependent densities use this: on android both give standard, while on
    // windows platform gives compact and comfortablePlatform gives comfortable.
    const bool touch = isMobileTouch(effectivePlatform(platformOverride));
    switch (density) {
    case VisualDensityEnum::standard: return VisualDensityKind::standard;
    case VisualDensityEnum::comfortable: return VisualDensityKind::comfortable;
    case VisualDensityEnum::compact: return VisualDensityKind::compact;
    case VisualDensityEnum::platform: return touch ? VisualDensityKind::standard : VisualDensityKind::compact;
    case VisualDensityEnum::comfortablePlatform:
        return touch ? VisualDensityKind::standard : VisualDensityKind::comfortable;
    }
    return VisualDensityKind::standard;
}

} // namespace ostrivane
