/*
 * Fills the gaps in colour sets and derives dark sets from light ones. Filling never alters a
 * colour already present, so a caller's choice wins over a computed tone. It works from the
 * primary outwards: companions come from the primary's hue and chroma, containers from their main
 * colour, the app bar from the secondary container. Error colours need the separate
 * withDefaultErrors call, which toDark leaves to its caller.
 */
#include "scheme/scheme_tools.h"

#include <colour/colour_ops.h>
#include <colour/hct.h>
#include <colour/tonal_palette.h>

#include <algorithm>
#include <utility>

namespace scheme {
namespace {

using colour::Hct;
using colour::TonalPalette;

bool isLight(Brightness b) { return b == Brightness::light; }

QRgb toneOf(QRgb seed, double tone)
{
    return TonalPalette::fromArgb(seed).tone(tone);
}

// A companion of the primary: its hue with a third of its chroma (at least 8, at most 24),
// as quiet secondaries are.
QRgb derivedSecondary(QRgb primary, Brightness b)
{
    const Hct hct = Hct::fromArgb(primary);
    // The lower bound never exceeds the primary's own chroma, so near-greys gain no colour: chroma
    // 60 gives 20, 12 gives 8 and 5 stays 5.
    const double chroma = std::clamp(hct.chroma() / 3.0, std::min(8.0, hct.chroma()), 24.0);
    return TonalPalette(hct.hue(), chroma).tone(mainTone(b));
}

// An accent a sixth of the circle on from the primary.
QRgb derivedTertiary(QRgb primary, Brightness b)
{
    const Hct hct = Hct::fromArgb(primary);
    // The same bounding with wider limits: chroma 50 gives 25, 20 gives 16 and 90 gives 36.
    const double chroma = std::clamp(hct.chroma() / 2.0, std::min(16.0, hct.chroma()), 36.0);
    return TonalPalette(hct.hue() + 60.0, chroma).tone(mainTone(b));
}

} // namespace

double containerTone(Brightness brightness) { return isLight(brightness) ? 90.0 : 30.0; }
double mainTone(Brightness brightness) { return isLight(brightness) ? 40.0 : 80.0; }

ColorSet completeSet(ColorSet set, Brightness b)
{
    // The order counts: the later steps read colours that the earlier ones have made sure are
    // there.
    if (!set.primary)
        set.primary = isLight(b) ? 0xFF6750A4u : 0xFFD0BCFFu;
    if (!set.primaryContainer)
        set.primaryContainer = toneOf(*set.primary, containerTone(b));
    if (!set.secondary)
        set.secondary = derivedSecondary(*set.primary, b);
    if (!set.secondaryContainer)
        set.secondaryContainer = toneOf(*set.secondary, containerTone(b));
    if (!set.tertiary)
        set.tertiary = derivedTertiary(*set.primary, b);
    if (!set.tertiaryContainer)
        set.tertiaryContainer = toneOf(*set.tertiary, containerTone(b));
    if (!set.appBarColor)
        set.appBarColor = *set.secondaryContainer;
    return set;
}

ColorSet colorSetFrom(QRgb primary, std::optional<QRgb> secondary, Brightness brightness)
{
    ColorSet set;
    set.primary = primary;
    set.secondary = secondary;
    return completeSet(std::move(set), brightness);
}

ColorSet withDefaultErrors(ColorSet set, Brightness b, bool useMaterial3)
{
    if (useMaterial3) {
        if (!set.error)
            set.error = isLight(b) ? kM3ErrorLight : kM3ErrorDark;
        // The container ignores the error colour here: a set with its own error but no container
        // gets the stock one, whereas Material 2 makes a tone of that error.
        if (!set.errorContainer)
            set.errorContainer = isLight(b) ? kM3ErrorContainerLight : kM3ErrorContainerDark;
    } else {
        if (!set.error)
            set.error = isLight(b) ? kM2ErrorLight : kM2ErrorDark;
        if (!set.errorContainer)
            set.errorContainer = toneOf(*set.error, containerTone(b));
    }
    return set;
}

ColorSet toDark(const ColorSet& light, int level, bool swapPrimaryAndContainer)
{
    const double share = std::clamp(level, 0, 100) / 100.0;
    ColorSet dark = light;
    if (swapPrimaryAndContainer) {
        std::swap(dark.primary, dark.primaryContainer);
        std::swap(dark.secondary, dark.secondaryContainer);
        std::swap(dark.tertiary, dark.tertiaryContainer);
        std::swap(dark.error, dark.errorContainer);
    }
    // The chroma cut comes on top of what the white already takes away. At level 30 the colour
    // takes 30 % white, then keeps 85 % of the remaining chroma at the blended hue and tone. An
    // absent colour stays absent.
    auto convert = [share](std::optional<QRgb>& c) {
        if (!c)
            return;
        const QRgb whiter = colour::blend(*c, 0xFFFFFFFFu, share);
        const Hct hct = Hct::fromArgb(whiter);
        c = Hct::solveToArgb(hct.hue(), hct.chroma() * (1.0 - share / 2.0), hct.tone());
    };
    // Only the main colours go paler; the containers keep their depth, which a dark theme
    // wants of them. A light app-bar colour would glare in the dark: the default fills in.
    for (auto* c : {&dark.primary, &dark.secondary, &dark.tertiary, &dark.error})
        convert(*c);
    dark.appBarColor.reset();
    // Taken from `light`, as the main colours in `dark` may be swapped and have been paled by now.
    dark.primaryRef = light.primary;
    dark.secondaryRef = light.secondary;
    dark.tertiaryRef = light.tertiary ? light.tertiary : light.secondary;
    return completeSet(std::move(dark), Brightness::dark);
}

} // namespace scheme
