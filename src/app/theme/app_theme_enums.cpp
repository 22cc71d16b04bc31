/*
 * Turns a member of the three stored theme enumerations into the label, description, code name and
 * icon name that the settings screens show. Each enumeration has a constant table with one row per
 * member, and the member's index picks the row, so the rows must stand in the declaration order of
 * the header. The public overloads differ only in the table and the field they read: they go
 * through textOf and make a QString of the result.
 */
#include "app/theme/app_theme_enums.h"

#include <array>

namespace ostrivane {

namespace {

// The pointers refer to string literals, which live as long as the program, so a row can be
// constexpr and nothing has to be freed.
struct MemberText {
    const char* label;
    const char* description;
    const char* codeName;
    const char* icon;
};

// Row order follows AdaptiveResponse: index 0 is off, 4 is desktop, 7 is excludeWebAndroidFuchsia.
// A new member needs its row at the same position and a larger array size. A row left out of the
// braces would be filled with null pointers and still compile, so count the rows when changing the
// table. Neighbouring literals join into one string, which is why a piece that ends mid-sentence
// keeps its trailing space.
constexpr std::array<MemberText, 8> kAdaptiveTexts = {{
    {"Off", "A platform adaptive response is not used.\n", "AdaptiveResponse::off", "do_not_disturb"},
    {"All platforms",
     "The platform adaptive response is used on ALL native platform builds and on web builds on ALL "
     "platforms.\n\nUse this choice to disable a theming feature that does not fit your design, typically a "
     "Material-3 design feature.\n",
     "AdaptiveResponse::all", "all_inclusive"},
    {"Apple devices, no web usage",
     "The platform adaptive response is used on iOS and macOS device builds, but not on any platform with "
     "the web build, not even in browsers on iOS and macOS.\n\nUse this choice when you only want the "
     "platform adaptive response on Apple device builds, but want to keep the none adaptive response on all "
     "other platforms.\n",
     "AdaptiveResponse::apple", "phone_iphone"},
    {"Apple devices and their web usage",
     "The platform adaptive response is used on iOS and macOS devices, also on web builds when used from iOS "
     "and macOS.\n\nUse this choice when you want this platform adaptive response on Apple devices and want "
     "to the keep the none adaptive value on all other platforms. This option is useful for making a web app "
     "that when used in a browser on Apple devices, will get the same style as the native build on Apple "
     "devices.\n",
     "AdaptiveResponse::appleWeb", "laptop_mac"},
    {"Desktops and their web usage",
     "The platform adaptive response is used on all desktop operating system builds, also when using a web "
     "build of the app from a browser on all desktop operating systems.\n",
     "AdaptiveResponse::desktop", "desktop_windows"},
    {"Desktops, iOS and their web usage",
     "The platform adaptive response is used on all desktop operating system and iOS builds, including when "
     "using a web build of the app on them.\n\nUse this choice to use the none adaptive response on Android "
     "and Fuchsia device builds and when using a web build of the app on them. All other platforms and Web "
     "usage get this platform adaptive response.\n",
     "AdaptiveResponse::iOSAndDesktop", "important_devices"},
    {"Exclude Android and Fuchsia device builds",
     "The platform adaptive response is used on all platforms and all Web builds, only Android and Fuchsia "
     "device builds are excluded. They keep the none adaptive response.\n\nUse this option to keep the none "
     "adaptive response, typically Material-3 design, on Android and Fuchsia device builds. Apply this "
     "platform adaptive response on all other device builds and on ALL platforms on web builds.\n",
     "AdaptiveResponse::excludeAndroidFuchsia", "phonelink_off"},
    {"Exclude Android and Fuchsia, exclude all Web usage",
     "The platform adaptive response is used on all platforms, except on native Android and Fuchsia device "
     "builds. Web usage on all platforms also keep the none adaptive response.\n\nUse this option to go "
     "all-in on Material-3 design on Google platforms and on web builds on all platforms. We keep this "
     "platform adaptive response on all other device builds. Typically to use a less Material-3 opinionated "
     "design on their native builds.\n",
     "AdaptiveResponse::excludeWebAndroidFuchsia", "web_asset_off"},
}};

// Row order follows SplashTypeEnum, while the code names speak of SplashKind: index 0,
// defaultSplash, carries SplashKind::toolkitDefault. These are display texts only, so editing a
// description changes no splash behaviour.
constexpr std::array<MemberText, 6> kSplashTexts = {{
    {"Default splash",
     "The ink effect that the theme would use on its own. On a web build it becomes the ink ripple under "
     "Material 3 and the ink splash under Material 2.",
     "SplashKind::toolkitDefault", "touch_app"},
    {"Ink splash", "A splash that grows from the touch point and fades out.", "SplashKind::inkSplash",
     "water_drop"},
    {"Ink ripple", "A ripple that spreads quickly from the touch point.", "SplashKind::inkRipple", "waves"},
    {"Ink sparkle",
     "A ripple with a sparkle texture. On a web build it becomes the ink ripple under Material 3 and the ink "
     "splash under Material 2.",
     "SplashKind::inkSparkle", "auto_awesome"},
    {"No splash", "No ink effect at all; only the hover, focus and pressed colours remain.",
     "SplashKind::noSplash", "block"},
    {"Instant splash", "The pressed colour appears at once, without an animation.", "SplashKind::instantSplash",
     "flash_on"},
}};

// The last two rows belong to platform (index 3, compact on desktops) and comfortablePlatform
// (index 4, comfortable on desktops). Their result depends on the platform, so their code name is
// a phrase and not one identifier; don't parse it as one.
constexpr std::array<MemberText, 5> kDensityTexts = {{
    {"Standard", "The standard density on every platform.", "VisualDensityKind::standard", "density_medium"},
    {"Comfortable", "The comfortable density on every platform.", "VisualDensityKind::comfortable",
     "density_large"},
    {"Compact", "The compact density on every platform.", "VisualDensityKind::compact", "density_small"},
    {"Platform compact adaptive",
     "Standard density on Android, Fuchsia and iOS; compact density on Linux, macOS and Windows.",
     "VisualDensityKind (compact on desktops)", "devices"},
    {"Platform comfortable adaptive",
     "Standard density on Android, Fuchsia and iOS; comfortable density on Linux, macOS and Windows.",
     "VisualDensityKind (comfortable on desktops)", "devices_other"},
}};

// The returned reference points into a table with static storage, so it stays valid after the
// call. The lookup has no range check: value must be a declared member, and an integer read from
// storage has to be validated before it is cast and passed here.
template <class E, std::size_t N>
const MemberText& textOf(const std::array<MemberText, N>& table, E value)
{
    // Checked at compile time for each pairing of table and enumeration that is used: the 6-row
    // splash table with the 8-member AdaptiveResponse would not build. It compares sizes only, so
    // two swapped rows go unnoticed.
    static_assert(N == std::size_t(memberCount<E>()));
    // AdaptiveResponse::apple, the third member, has index 2 and so yields the row labelled "Apple
    // devices, no web usage".
    return table[std::size_t(enumIndex(value))];
}

} // namespace

// The argument's type selects the overload and with it the table. fromUtf8 copies the literal, so
// the caller owns its string.
QString label(AdaptiveResponse v) { return QString::fromUtf8(textOf(kAdaptiveTexts, v).label); }
// Adaptive descriptions end in a line break and most hold a blank line between two paragraphs; the
// splash and density descriptions have neither, so a view that shows both kinds must cope with the
// difference.
QString description(AdaptiveResponse v) { return QString::fromUtf8(textOf(kAdaptiveTexts, v).description); }
QString codeName(AdaptiveResponse v) { return QString::fromUtf8(textOf(kAdaptiveTexts, v).codeName); }
QString iconName(AdaptiveResponse v) { return QString::fromUtf8(textOf(kAdaptiveTexts, v).icon); }

QString label(SplashTypeEnum v) { return QString::fromUtf8(textOf(kSplashTexts, v).label); }
QString description(SplashTypeEnum v) { return QString::fromUtf8(textOf(kSplashTexts, v).description); }
QString codeName(SplashTypeEnum v) { return QString::fromUtf8(textOf(kSplashTexts, v).codeName); }
QString iconName(SplashTypeEnum v) { return QString::fromUtf8(textOf(kSplashTexts, v).icon); }

// VisualDensityEnum::compact has index 2 here, so its label is "Compact" and its icon
// "density_small".
QString label(VisualDensityEnum v) { return QString::fromUtf8(textOf(kDensityTexts, v).label); }
QString description(VisualDensityEnum v) { return QString::fromUtf8(textOf(kDensityTexts, v).description); }
QString codeName(VisualDensityEnum v) { return QString::fromUtf8(textOf(kDensityTexts, v).codeName); }
QString iconName(VisualDensityEnum v) { return QString::fromUtf8(textOf(kDensityTexts, v).icon); }

} // namespace ostrivane
