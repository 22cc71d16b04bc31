#include "scheme/seeded_scheme.h"

#include "scheme/scheme_description.h"

#include <colour/colour_math.h>
#include <colour/hct.h>
#include <colour/tonal_palette.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace scheme {
namespace {

using colour::Hct;
using colour::TonalPalette;

// The roles seeding decides: primary up to inversePrimary. surfaceTint stays the pipeline's,
// black, white and transparent are fixed.
constexpr int kRoleCount = 45;
static_assert(int(Role::inversePrimary) == kRoleCount - 1);

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUnbounded = 1000.0;

int at(Role r) { return int(r); }

// ---------------------------------------------------------------------------------------------
// Contrast between tones: the WCAG ratio of the two greys of those L* values.

double yOfTone(double tone) { return colour::yFromLstar(std::clamp(tone, 0.0, 100.0)); }

double ratioOfYs(double a, double b)
{
    return (std::max(a, b) + 5.0) / (std::min(a, b) + 5.0);
}

double ratioOfTones(double a, double b) { return ratioOfYs(yOfTone(a), yOfTone(b)); }

// The tone lighter than `tone` that reaches `ratio` against it, with a small margin, or -1
// when none does.
double lighterTone(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double darkY = yOfTone(tone);
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double real = ratioOfYs(lightY, darkY);
    if (real < ratio && std::abs(real - ratio) > 0.04)
        return -1.0;
    const double t = colour::lstarFromY(lightY) + 0.4;
    return t < 0.0 || t > 100.0 ? -1.0 : t;
}

double darkerTone(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0)
        return -1.0;
    const double lightY = yOfTone(tone);
    const double darkY = (lightY + 5.0) / ratio - 5.0;
    const double real = ratioOfYs(lightY, darkY);
    if (real < ratio && std::abs(real - ratio) > 0.04)
        return -1.0;
    const double t = colour::lstarFromY(darkY) - 0.4;
    return t < 0.0 || t > 100.0 ? -1.0 : t;
}

bool prefersLightForeground(double tone) { return std::round(tone) < 60.0; }

// The tone of a foreground colour that reaches `ratio` on a background of tone `bg`: the
// lighter side on dark-ish backgrounds, else the darker side, each unless the other side
// gets clearly closer to the ratio.
double foregroundTone(double bg, double ratio)
{
    const double lighterRaw = lighterTone(bg, ratio);
    const double darkerRaw = darkerTone(bg, ratio);
    const double lighter = lighterRaw < 0.0 ? 100.0 : lighterRaw;
    const double darker = darkerRaw < 0.0 ? 0.0 : darkerRaw;
    const double lighterRatio = ratioOfTones(lighter, bg);
    const double darkerRatio = ratioOfTones(darker, bg);
    if (prefersLightForeground(bg)) {
        const bool negligible = std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio
            && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligible ? lighter : darker;
    }
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

// Black (0) or white (100), whichever stands out more on `bg`.
double blackOrWhiteOn(double bg) { return ratioOfTones(bg, 0.0) >= ratioOfTones(bg, 100.0) ? 0.0 : 100.0; }

// A value for each contrast level: reduced (-1), standard (0), medium (0.5) and high (1),
// linear in between.
struct Curve {
    double low, normal, medium, high;

    double at(double level) const
    {
        if (level <= -1.0)
            return low;
        if (level < 0.0)
            return low + (normal - low) * (level + 1.0);
        if (level < 0.5)
            return normal + (medium - normal) * (level / 0.5);
        if (level < 1.0)
            return medium + (high - medium) * ((level - 0.5) / 0.5);
        return high;
    }
};

// ---------------------------------------------------------------------------------------------
// Palettes and keys.

enum Palette : std::uint8_t { pPrimary, pSecondary, pTertiary, pError, pNeutral, pNeutralVariant };
using Palettes = std::array<TonalPalette, 6>;

// The Material 3 error palette.
const TonalPalette kErrorPalette(25.0, 84.0);

// Below this chroma a key colour counts as hueless (black, white and the greys, whose HCT
// hue is only a by-product of rounding). Without the legacy flag every palette seeded by such
// a key keeps chroma 0, so a grey key gives grey palettes in every preset; with it, the
// palette takes the preset's chroma at the key's nominal hue, as earlier versions did.
constexpr double kHuelessChroma = 5.0;

struct Key {
    Hct hct;
    bool hueless = false;

    static Key of(QRgb argb)
    {
        Key k;
        k.hct = Hct::fromArgb(argb);
        k.hueless = k.hct.chroma() < kHuelessChroma;
        return k;
    }
};

struct Keys {
    Key primary;
    std::optional<Key> secondary, tertiary, error;
    Key neutral;
    bool legacyMonochrome = false;

    // A palette seeded by `key` at a hue and chroma the preset gives it.
    TonalPalette palette(const Key& key, double hue, double chroma) const
    {
        return TonalPalette(colour::sanitizeDegrees(hue), key.hueless && !legacyMonochrome ? 0.0 : std::max(0.0, chroma));
    }
};

// ---------------------------------------------------------------------------------------------
// The dynamic variants (presets 0-8), in stored order.

enum class Variant { tonalSpot, fidelity, monochrome, neutral, vibrant, expressive, content, rainbow, fruitSalad };

bool isFidelity(Variant v) { return v == Variant::fidelity || v == Variant::content; }

// Hue turned by the rotation of the hue range the source hue lies in.
double rotatedHue(double hue, const std::array<double, 9>& hues, const std::array<double, 9>& rotations)
{
    for (std::size_t i = 0; i + 1 < hues.size(); ++i) {
        if (hues[i] < hue && hue < hues[i + 1])
            return colour::sanitizeDegrees(hue + rotations[i]);
    }
    return hue;
}

// Yellow-greens of middle chroma and low tone, which read as unappealing: raised to tone 70.
bool isDisliked(const Hct& hct)
{
    const double hue = std::round(hct.hue());
    return hue >= 90.0 && hue <= 111.0 && std::round(hct.chroma()) > 16.0 && std::round(hct.tone()) < 65.0;
}

Hct fixIfDisliked(const Hct& hct)
{
    return isDisliked(hct) ? Hct::from(hct.hue(), hct.chroma(), 70.0) : hct;
}

// Colour temperature (warm positive, cool negative) from CIELAB hue and chroma.
double rawTemperature(const Hct& hct)
{
    const colour::Vec3 xyz = colour::xyzFromArgb(hct.toArgb());
    constexpr double white[3] = {95.047, 100.0, 108.883};
    auto f = [](double t) {
        constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
        return t > e ? std::cbrt(t) : (k * t + 16.0) / 116.0;
    };
    const double fx = f(xyz[0] / white[0]), fy = f(xyz[1] / white[1]), fz = f(xyz[2] / white[2]);
    const double a = 500.0 * (fx - fy), b = 200.0 * (fy - fz);
    const double hue = colour::sanitizeDegrees(std::atan2(b, a) * 180.0 / M_PI);
    const double chroma = std::hypot(a, b);
    return -0.5 + 0.02 * std::pow(chroma, 1.07) * std::cos(colour::sanitizeDegrees(hue - 50.0) * M_PI / 180.0);
}

// Tertiary keys found by colour temperature over the hue circle at the source's chroma and
// tone: the analogous colour two temperature steps warmer of six equal steps round the circle
// (content), and the colour of opposite relative temperature (fidelity). It takes 361 solves,
// so the last few sources are remembered.
struct TemperatureKeys {
    Hct analogous, complement;
};

bool hueBetween(double angle, double a, double b)
{
    return a < b ? a <= angle && angle <= b : a <= angle || angle <= b;
}

TemperatureKeys temperatureKeysOf(const Hct& source)
{
    std::array<Hct, 361> byHue;
    std::array<double, 361> temperature{};
    const double sourceTemperature = rawTemperature(source);
    Hct coldest = source, warmest = source;
    double coldestT = sourceTemperature, warmestT = sourceTemperature;
    for (int hue = 0; hue <= 360; ++hue) {
        byHue[hue] = Hct::from(hue, source.chroma(), source.tone());
        temperature[hue] = rawTemperature(byHue[hue]);
        if (temperature[hue] < coldestT)
            coldestT = temperature[hue], coldest = byHue[hue];
        if (temperature[hue] > warmestT)
            warmestT = temperature[hue], warmest = byHue[hue];
    }
    const double range = warmestT - coldestT;
    auto relativeOf = [&](double t) { return range == 0.0 ? 0.5 : (t - coldestT) / range; };
    auto relative = [&](int hue) { return relativeOf(temperature[hue]); };

    TemperatureKeys out;
    constexpr int kDivisions = 6;
    const int startHue = int(std::lround(source.hue())) % 360;
    double total = 0.0, last = relative(startHue);
    for (int i = 0; i <= 360; ++i) {
        const int hue = (startHue + i) % 360;
        const double t = relative(hue);
        total += std::abs(t - last);
        last = t;
    }
    const double step = total / kDivisions;
    std::vector<Hct> steps{byHue[startHue]};
    double travelled = 0.0;
    last = relative(startHue);
    for (int addend = 1; int(steps.size()) < kDivisions; ++addend) {
        const int hue = (startHue + addend) % 360;
        const double t = relative(hue);
        travelled += std::abs(t - last);
        int indexAddend = 1;
        bool satisfied = travelled >= double(steps.size()) * step;
        while (satisfied && int(steps.size()) < kDivisions) {
            steps.push_back(byHue[hue]);
            satisfied = travelled >= double(steps.size() + indexAddend) * step;
            ++indexAddend;
        }
        last = t;
        if (addend >= 360) {
            while (int(steps.size()) < kDivisions)
                steps.push_back(byHue[hue]);
        }
    }
    out.analogous = steps[1];

    // From the warmest or coldest end, whichever the source is not nearer, towards the other.
    const bool coldToWarm = hueBetween(source.hue(), coldest.hue(), warmest.hue());
    const double from = coldToWarm ? warmest.hue() : coldest.hue();
    const double to = coldToWarm ? coldest.hue() : warmest.hue();
    const double wanted = 1.0 - relativeOf(sourceTemperature);
    double smallest = 1000.0;
    out.complement = byHue[int(std::lround(source.hue()))];
    for (int addend = 0; addend <= 360; ++addend) {
        const double hue = colour::sanitizeDegrees(from + addend);
        if (!hueBetween(hue, from, to))
            continue;
        const int index = int(std::lround(hue));
        const double error = std::abs(wanted - relative(index));
        if (error < smallest) {
            smallest = error;
            out.complement = byHue[index];
        }
    }
    out.analogous = fixIfDisliked(out.analogous);
    out.complement = fixIfDisliked(out.complement);
    return out;
}

TemperatureKeys temperatureKeys(const Hct& source)
{
    static std::mutex mutex;
    static std::vector<std::pair<QRgb, TemperatureKeys>> remembered;
    {
        const std::lock_guard lock(mutex);
        for (const auto& [argb, keys] : remembered) {
            if (argb == source.toArgb())
                return keys;
        }
    }
    const TemperatureKeys keys = temperatureKeysOf(source);
    const std::lock_guard lock(mutex);
    if (remembered.size() >= 8)
        remembered.erase(remembered.begin());
    remembered.emplace_back(source.toArgb(), keys);
    return keys;
}

Palettes variantPalettes(Variant v, const Keys& k)
{
    const Key& key = k.primary;
    const double h = key.hct.hue(), c = key.hct.chroma();
    const double hn = k.neutral.hct.hue(), cn = k.neutral.hct.chroma();
    static constexpr std::array<double, 9> vibrantHues = {0, 41, 61, 101, 131, 181, 251, 301, 360};
    static constexpr std::array<double, 9> vibrantSecondary = {18, 15, 10, 12, 15, 18, 15, 12, 12};
    static constexpr std::array<double, 9> vibrantTertiary = {35, 30, 20, 25, 30, 35, 30, 25, 25};
    static constexpr std::array<double, 9> expressiveHues = {0, 21, 51, 121, 151, 191, 271, 321, 360};
    static constexpr std::array<double, 9> expressiveSecondary = {45, 95, 45, 20, 45, 90, 45, 45, 45};
    static constexpr std::array<double, 9> expressiveTertiary = {120, 120, 20, 45, 20, 15, 20, 120, 120};

    // Hue and chroma of each palette as the variant derives it from the primary key, and the
    // chroma a palette of its own key takes (fidelity and content: the key's own chroma).
    struct Rule {
        double hue, chroma;
    };
    Rule primary{h, 0}, secondary{h, 0}, tertiary{h, 0}, neutral{hn, 0}, neutralVariant{hn, 0};
    switch (v) {
    case Variant::tonalSpot:
        primary = {h, 36}, secondary = {h, 16}, tertiary = {h + 60, 24}, neutral.chroma = 6, neutralVariant.chroma = 8;
        break;
    case Variant::fidelity:
    case Variant::content:
        primary = {h, c}, secondary = {h, std::max(c - 32.0, c * 0.5)};
        neutral.chroma = cn / 8.0, neutralVariant.chroma = cn / 8.0 + 4.0;
        if (!k.tertiary && !(key.hueless && !k.legacyMonochrome)) {
            const TemperatureKeys t = temperatureKeys(key.hct);
            const Hct& tertiaryKey = v == Variant::content ? t.analogous : t.complement;
            tertiary = {tertiaryKey.hue(), tertiaryKey.chroma()};
        }
        break;
    case Variant::monochrome:
        break;
    case Variant::neutral:
        primary = {h, 12}, secondary = {h, 8}, tertiary = {h, 16}, neutral.chroma = 2, neutralVariant.chroma = 2;
        break;
    case Variant::vibrant:
        primary = {h, 200}, secondary = {rotatedHue(h, vibrantHues, vibrantSecondary), 24};
        tertiary = {rotatedHue(h, vibrantHues, vibrantTertiary), 32};
        neutral.chroma = 10, neutralVariant.chroma = 12;
        break;
    case Variant::expressive:
        primary = {h + 240, 40}, secondary = {rotatedHue(h, expressiveHues, expressiveSecondary), 24};
        tertiary = {rotatedHue(h, expressiveHues, expressiveTertiary), 32};
        neutral = {hn + 15, 8}, neutralVariant = {hn + 15, 12};
        break;
    case Variant::rainbow:
        primary = {h, 48}, secondary = {h, 16}, tertiary = {h + 60, 24};
        break;
    case Variant::fruitSalad:
        primary = {h - 50, 48}, secondary = {h - 50, 36}, tertiary = {h, 36}, neutral.chroma = 10, neutralVariant.chroma = 16;
        break;
    }

    // A key of its own keeps its hue; the variant still decides how colourful it is.
    auto own = [&](const Key& ownKey, double variantChroma) {
        const double chroma = isFidelity(v) ? ownKey.hct.chroma() : variantChroma;
        return k.palette(ownKey, ownKey.hct.hue(), chroma);
    };
    Palettes p;
    p[pPrimary] = k.palette(key, primary.hue, primary.chroma);
    p[pSecondary] = k.secondary ? own(*k.secondary, secondary.chroma) : k.palette(key, secondary.hue, secondary.chroma);
    p[pTertiary] = k.tertiary ? own(*k.tertiary, tertiary.chroma) : k.palette(key, tertiary.hue, tertiary.chroma);
    p[pError] = k.error ? k.palette(*k.error, k.error->hct.hue(), k.error->hct.chroma()) : kErrorPalette;
    p[pNeutral] = k.palette(k.neutral, neutral.hue, neutral.chroma);
    p[pNeutralVariant] = k.palette(k.neutral, neutralVariant.hue, neutralVariant.chroma);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Role tones of the variants: each role has a palette, a starting tone and, for foreground
// roles, the background it must stand out on and by how much at each contrast level. Pairs of
// roles (a colour and its container, fixed and fixed-dim) keep a tone distance between them.

struct Seeded {
    Palettes palettes;
    Variant variant = Variant::tonalSpot;
    bool dark = false;
    double level = 0.0;
    Hct source;
};

class ToneSolver;
using ToneFn = double (*)(const ToneSolver&);

constexpr int kNoRole = -1;
constexpr int kHighestSurface = -2; // surfaceBright in dark schemes, surfaceDim in light ones

enum class Polarity { nearer, lighter };

struct TonePair {
    Role a, b;
    double delta;
    Polarity polarity;
    bool stayTogether;
};

struct DynamicRole {
    Palette palette = pNeutral;
    ToneFn tone = nullptr;
    bool isBackground = false;
    int background = kNoRole;
    int secondBackground = kNoRole;
    Curve curve{};
    std::optional<TonePair> pair;
};

const std::array<DynamicRole, kRoleCount>& dynamicRoles();

class ToneSolver {
public:
    // `held`: tones that stay as they are (see kHeldAboveStandard).
    ToneSolver(const Seeded& s, const std::array<double, kRoleCount>* held) : s(s), held_(held) { tones_.fill(kNaN); }

    const Seeded& s;
    bool dark() const { return s.dark; }
    bool mono() const { return s.variant == Variant::monochrome; }
    bool fidelity() const { return isFidelity(s.variant); }
    double rawTone(Role r) const { return dynamicRoles()[at(r)].tone(*this); }

    double tone(Role r)
    {
        double& t = tones_[at(r)];
        if (std::isnan(t))
            t = held_ && !std::isnan((*held_)[at(r)]) ? (*held_)[at(r)] : solve(r);
        return t;
    }
    double toneOf(int role) { return tone(role == kHighestSurface ? (s.dark ? Role::surfaceBright : Role::surfaceDim) : Role(role)); }

private:
    double solve(Role r);
    double solvePair(Role r, const DynamicRole& spec);

    std::array<double, kRoleCount> tones_;
    const std::array<double, kRoleCount>* held_;
};

double ToneSolver::solvePair(Role r, const DynamicRole& spec)
{
    const auto& roles = dynamicRoles();
    const TonePair& p = *spec.pair;
    const double bg = toneOf(spec.background);
    const bool aIsNearer = p.polarity == Polarity::nearer || !s.dark;
    const Role nearer = aIsNearer ? p.a : p.b;
    const Role farther = aIsNearer ? p.b : p.a;
    const double expansion = s.dark ? 1.0 : -1.0;
    const double nContrast = roles[at(nearer)].curve.at(s.level);
    const double fContrast = roles[at(farther)].curve.at(s.level);
    const double nInitial = rawTone(nearer);
    const double fInitial = rawTone(farther);
    double n = ratioOfTones(bg, nInitial) >= nContrast ? nInitial : foregroundTone(bg, nContrast);
    double f = ratioOfTones(bg, fInitial) >= fContrast ? fInitial : foregroundTone(bg, fContrast);
    if (s.level < 0.0) {
        n = foregroundTone(bg, nContrast);
        f = foregroundTone(bg, fContrast);
    }
    if (held_) {
        if (!std::isnan((*held_)[at(nearer)]))
            n = (*held_)[at(nearer)];
        if (!std::isnan((*held_)[at(farther)]))
            f = (*held_)[at(farther)];
    }
    if ((f - n) * expansion < p.delta) {
        f = std::clamp(n + p.delta * expansion, 0.0, 100.0);
        if ((f - n) * expansion < p.delta)
            n = std::clamp(f - p.delta * expansion, 0.0, 100.0);
    }
    // Tones 50 to 60 carry neither black nor white text well: step out of them.
    auto stepOut = [&] {
        if (expansion > 0) {
            n = 60.0;
            f = std::max(f, n + p.delta * expansion);
        } else {
            n = 49.0;
            f = std::min(f, n + p.delta * expansion);
        }
    };
    if (n >= 50.0 && n < 60.0)
        stepOut();
    else if (f >= 50.0 && f < 60.0) {
        if (p.stayTogether)
            stepOut();
        else
            f = expansion > 0 ? 60.0 : 49.0;
    }
    return r == nearer ? n : f;
}

double ToneSolver::solve(Role r)
{
    const DynamicRole& spec = dynamicRoles()[at(r)];
    if (spec.pair)
        return solvePair(r, spec);
    double answer = spec.tone(*this);
    if (spec.background == kNoRole)
        return answer;
    const double bg = toneOf(spec.background);
    const double desired = spec.curve.at(s.level);
    if (ratioOfTones(bg, answer) < desired || s.level < 0.0)
        answer = foregroundTone(bg, desired);
    if (spec.isBackground && answer >= 50.0 && answer < 60.0)
        answer = ratioOfTones(49.0, bg) >= desired ? 49.0 : 60.0;
    if (spec.secondBackground == kNoRole)
        return answer;
    // Text on two backgrounds (on-fixed on fixed and fixed-dim) must stand out on both.
    const double bg2 = toneOf(spec.secondBackground);
    const double upper = std::max(bg, bg2), lower = std::min(bg, bg2);
    if (ratioOfTones(upper, answer) >= desired && ratioOfTones(lower, answer) >= desired)
        return answer;
    const double light = lighterTone(upper, desired);
    const double dark = darkerTone(lower, desired);
    if (prefersLightForeground(bg) || prefersLightForeground(bg2))
        return light < 0.0 ? 100.0 : light;
    if ((light >= 0.0) != (dark >= 0.0))
        return light >= 0.0 ? light : dark;
    return dark < 0.0 ? 0.0 : dark;
}

QRgb solvedTone(const TonalPalette& p, double tone);

// A palette's colour at a tone, as HCT (through the cache of solved tones).
Hct hctAt(double hue, double chroma, double tone)
{
    return Hct::fromArgb(solvedTone(TonalPalette(hue, chroma), tone));
}

// The tone of the secondary container in the fidelity variants: the tone nearest to `tone`
// whose colour reaches the palette's chroma, searching away from `tone` in one direction.
double toneReachingChroma(double hue, double chroma, double tone, bool byDecreasingTone)
{
    double answer = tone;
    Hct closest = hctAt(hue, chroma, tone);
    if (closest.chroma() < chroma) {
        double peak = closest.chroma();
        while (closest.chroma() < chroma) {
            answer += byDecreasingTone ? -1.0 : 1.0;
            const Hct candidate = hctAt(hue, chroma, answer);
            if (peak > candidate.chroma() || std::abs(candidate.chroma() - chroma) < 0.4)
                break;
            if (std::abs(candidate.chroma() - chroma) < std::abs(closest.chroma() - chroma))
                closest = candidate;
            peak = std::max(peak, candidate.chroma());
        }
    }
    return answer;
}

const std::array<DynamicRole, kRoleCount>& dynamicRoles()
{
    static const std::array<DynamicRole, kRoleCount> roles = [] {
        std::array<DynamicRole, kRoleCount> t{};
        using S = const ToneSolver&;
        constexpr Curve mainCurve{3, 4.5, 7, 7};
        constexpr Curve onMainCurve{4.5, 7, 11, 21};
        constexpr Curve containerCurve{1, 1, 3, 4.5};
        constexpr Curve onContainerCurve{3, 4.5, 7, 11};
        auto set = [&](Role r, DynamicRole d) { t[at(r)] = d; };
        auto pairOf = [](Role a, Role b) { return TonePair{a, b, 10.0, Polarity::nearer, false}; };
        auto fixedPairOf = [](Role a, Role b) { return TonePair{a, b, 10.0, Polarity::lighter, true}; };

        // Primary.
        const TonePair primaryPair = pairOf(Role::primaryContainer, Role::primary);
        set(Role::primary, {pPrimary, [](S s) { return s.mono() ? (s.dark() ? 100.0 : 0.0) : (s.dark() ? 80.0 : 40.0); },
                            true, kHighestSurface, kNoRole, mainCurve, primaryPair});
        set(Role::onPrimary, {pPrimary, [](S s) { return s.mono() ? (s.dark() ? 10.0 : 90.0) : (s.dark() ? 20.0 : 100.0); },
                              false, at(Role::primary), kNoRole, onMainCurve, {}});
        set(Role::primaryContainer,
            {pPrimary,
             [](S s) { return s.fidelity() ? s.s.source.tone() : s.mono() ? (s.dark() ? 85.0 : 25.0) : (s.dark() ? 30.0 : 90.0); },
             true, kHighestSurface, kNoRole, containerCurve, primaryPair});
        set(Role::onPrimaryContainer,
            {pPrimary,
             [](S s) {
                 if (s.fidelity())
                     return foregroundTone(s.rawTone(Role::primaryContainer), 4.5);
                 return s.mono() ? (s.dark() ? 0.0 : 100.0) : (s.dark() ? 90.0 : 30.0);
             },
             false, at(Role::primaryContainer), kNoRole, onContainerCurve, {}});

        // Secondary.
        const TonePair secondaryPair = pairOf(Role::secondaryContainer, Role::secondary);
        set(Role::secondary, {pSecondary, [](S s) { return s.dark() ? 80.0 : 40.0; }, true, kHighestSurface, kNoRole,
                              mainCurve, secondaryPair});
        set(Role::onSecondary, {pSecondary, [](S s) { return s.mono() ? (s.dark() ? 10.0 : 100.0) : (s.dark() ? 20.0 : 100.0); },
                                false, at(Role::secondary), kNoRole, onMainCurve, {}});
        set(Role::secondaryContainer,
            {pSecondary,
             [](S s) {
                 const double initial = s.dark() ? 30.0 : 90.0;
                 if (s.mono())
                     return s.dark() ? 30.0 : 85.0;
                 if (!s.fidelity())
                     return initial;
                 const TonalPalette& p = s.s.palettes[pSecondary];
                 return toneReachingChroma(p.hue(), p.chroma(), initial, !s.dark());
             },
             true, kHighestSurface, kNoRole, containerCurve, secondaryPair});
        set(Role::onSecondaryContainer,
            {pSecondary,
             [](S s) {
                 if (s.mono())
                     return s.dark() ? 90.0 : 10.0;
                 if (!s.fidelity())
                     return s.dark() ? 90.0 : 30.0;
                 return foregroundTone(s.rawTone(Role::secondaryContainer), 4.5);
             },
             false, at(Role::secondaryContainer), kNoRole, onContainerCurve, {}});

        // Tertiary.
        const TonePair tertiaryPair = pairOf(Role::tertiaryContainer, Role::tertiary);
        set(Role::tertiary, {pTertiary, [](S s) { return s.mono() ? (s.dark() ? 90.0 : 25.0) : (s.dark() ? 80.0 : 40.0); },
                             true, kHighestSurface, kNoRole, mainCurve, tertiaryPair});
        set(Role::onTertiary, {pTertiary, [](S s) { return s.mono() ? (s.dark() ? 10.0 : 90.0) : (s.dark() ? 20.0 : 100.0); },
                               false, at(Role::tertiary), kNoRole, onMainCurve, {}});
        set(Role::tertiaryContainer,
            {pTertiary,
             [](S s) {
                 if (s.mono())
                     return s.dark() ? 60.0 : 49.0;
                 if (!s.fidelity())
                     return s.dark() ? 30.0 : 90.0;
                 const TonalPalette& p = s.s.palettes[pTertiary];
                 return fixIfDisliked(hctAt(p.hue(), p.chroma(), s.s.source.tone())).tone();
             },
             true, kHighestSurface, kNoRole, containerCurve, tertiaryPair});
        set(Role::onTertiaryContainer,
            {pTertiary,
             [](S s) {
                 if (s.mono())
                     return s.dark() ? 0.0 : 100.0;
                 if (!s.fidelity())
                     return s.dark() ? 90.0 : 30.0;
                 return foregroundTone(s.rawTone(Role::tertiaryContainer), 4.5);
             },
             false, at(Role::tertiaryContainer), kNoRole, onContainerCurve, {}});

        // Error.
        const TonePair errorPair = pairOf(Role::errorContainer, Role::error);
        set(Role::error, {pError, [](S s) { return s.dark() ? 80.0 : 40.0; }, true, kHighestSurface, kNoRole, mainCurve, errorPair});
        set(Role::onError, {pError, [](S s) { return s.dark() ? 20.0 : 100.0; }, false, at(Role::error), kNoRole, onMainCurve, {}});
        set(Role::errorContainer, {pError, [](S s) { return s.dark() ? 30.0 : 90.0; }, true, kHighestSurface, kNoRole,
                                   containerCurve, errorPair});
        set(Role::onErrorContainer,
            {pError, [](S s) { return s.mono() ? (s.dark() ? 90.0 : 10.0) : (s.dark() ? 90.0 : 30.0); }, false,
             at(Role::errorContainer), kNoRole, onContainerCurve, {}});

        // Fixed colours: alike in light and dark.
        struct FixedSet {
            Palette palette;
            Role fixed, dim, on, onVariant;
            ToneFn fixedTone, dimTone, onTone, onVariantTone;
        };
        const FixedSet fixedSets[] = {
            {pPrimary, Role::primaryFixed, Role::primaryFixedDim, Role::onPrimaryFixed, Role::onPrimaryFixedVariant,
             [](S s) { return s.mono() ? 40.0 : 90.0; }, [](S s) { return s.mono() ? 30.0 : 80.0; },
             [](S s) { return s.mono() ? 100.0 : 10.0; }, [](S s) { return s.mono() ? 90.0 : 30.0; }},
            {pSecondary, Role::secondaryFixed, Role::secondaryFixedDim, Role::onSecondaryFixed, Role::onSecondaryFixedVariant,
             [](S s) { return s.mono() ? 80.0 : 90.0; }, [](S s) { return s.mono() ? 70.0 : 80.0; },
             [](S) { return 10.0; }, [](S s) { return s.mono() ? 25.0 : 30.0; }},
            {pTertiary, Role::tertiaryFixed, Role::tertiaryFixedDim, Role::onTertiaryFixed, Role::onTertiaryFixedVariant,
             [](S s) { return s.mono() ? 40.0 : 90.0; }, [](S s) { return s.mono() ? 30.0 : 80.0; },
             [](S s) { return s.mono() ? 100.0 : 10.0; }, [](S s) { return s.mono() ? 90.0 : 30.0; }},
        };
        for (const FixedSet& f : fixedSets) {
            const TonePair pair = fixedPairOf(f.fixed, f.dim);
            set(f.fixed, {f.palette, f.fixedTone, true, kHighestSurface, kNoRole, containerCurve, pair});
            set(f.dim, {f.palette, f.dimTone, true, kHighestSurface, kNoRole, containerCurve, pair});
            set(f.on, {f.palette, f.onTone, false, at(f.dim), at(f.fixed), onMainCurve, {}});
            set(f.onVariant, {f.palette, f.onVariantTone, false, at(f.dim), at(f.fixed), onContainerCurve, {}});
        }

        // Surfaces: the light ones step darker and the dark ones lighter as contrast rises.
        auto surface = [&](Role r, ToneFn fn) { set(r, {pNeutral, fn, true, kNoRole, kNoRole, {}, {}}); };
        surface(Role::surface, [](S s) { return s.dark() ? 6.0 : 98.0; });
        surface(Role::surfaceDim, [](S s) { return s.dark() ? 6.0 : Curve{87, 87, 80, 75}.at(s.s.level); });
        surface(Role::surfaceBright, [](S s) { return s.dark() ? Curve{24, 24, 29, 34}.at(s.s.level) : 98.0; });
        surface(Role::surfaceContainerLowest, [](S s) { return s.dark() ? Curve{4, 4, 2, 0}.at(s.s.level) : 100.0; });
        surface(Role::surfaceContainerLow,
                [](S s) { return (s.dark() ? Curve{10, 10, 11, 12} : Curve{96, 96, 96, 95}).at(s.s.level); });
        surface(Role::surfaceContainer, [](S s) { return (s.dark() ? Curve{12, 12, 16, 20} : Curve{94, 94, 92, 90}).at(s.s.level); });
        surface(Role::surfaceContainerHigh,
                [](S s) { return (s.dark() ? Curve{17, 17, 21, 25} : Curve{92, 92, 88, 85}).at(s.s.level); });
        surface(Role::surfaceContainerHighest,
                [](S s) { return (s.dark() ? Curve{22, 22, 26, 30} : Curve{90, 90, 84, 80}).at(s.s.level); });
        set(Role::onSurface, {pNeutral, [](S s) { return s.dark() ? 90.0 : 10.0; }, false, kHighestSurface, kNoRole, onMainCurve, {}});
        set(Role::onSurfaceVariant, {pNeutralVariant, [](S s) { return s.dark() ? 80.0 : 30.0; }, false, kHighestSurface,
                                     kNoRole, onContainerCurve, {}});
        set(Role::outline, {pNeutralVariant, [](S s) { return s.dark() ? 60.0 : 50.0; }, false, kHighestSurface, kNoRole,
                            {1.5, 3, 4.5, 7}, {}});
        set(Role::outlineVariant, {pNeutralVariant, [](S s) { return s.dark() ? 30.0 : 80.0; }, false, kHighestSurface,
                                   kNoRole, containerCurve, {}});
        set(Role::shadow, {pNeutral, [](S) { return 0.0; }, false, kNoRole, kNoRole, {}, {}});
        set(Role::scrim, {pNeutral, [](S) { return 0.0; }, false, kNoRole, kNoRole, {}, {}});
        set(Role::inverseSurface, {pNeutral, [](S s) { return s.dark() ? 90.0 : 20.0; }, false, kNoRole, kNoRole, {}, {}});
        set(Role::onInverseSurface, {pNeutral, [](S s) { return s.dark() ? 20.0 : 95.0; }, false, at(Role::inverseSurface),
                                     kNoRole, onMainCurve, {}});
        set(Role::inversePrimary, {pPrimary, [](S s) { return s.dark() ? 40.0 : 80.0; }, false, at(Role::inverseSurface),
                                   kNoRole, mainCurve, {}});
        return t;
    }();
    return roles;
}

// Above standard contrast the surfaces, containers and fixed colours keep their standard
// tones and only the colours drawn on them move. Moving the containers and surfaces towards
// the middle tones as well (as the published rules do) leaves no tone for the text on them
// that keeps the contrast it had at the standard level, so raising the level would lower the
// contrast of on-container and on-surface text; here it never does.
constexpr Role kHeldAboveStandard[] = {
    Role::surface, Role::surfaceDim, Role::surfaceBright, Role::surfaceContainerLowest, Role::surfaceContainerLow,
    Role::surfaceContainer, Role::surfaceContainerHigh, Role::surfaceContainerHighest, Role::inverseSurface,
    Role::primaryContainer, Role::secondaryContainer, Role::tertiaryContainer, Role::errorContainer,
    Role::primaryFixed, Role::primaryFixedDim, Role::secondaryFixed, Role::secondaryFixedDim,
    Role::tertiaryFixed, Role::tertiaryFixedDim,
};
// Below standard the fixed colours keep their standard tones too: the published rules pull
// them to the surfaces at any reduced level (to dark tones in dark schemes, from tone 40 to 87
// in light monochrome ones), so they would stop being alike in light and dark, and the
// contrast of their text would fall on the way up to the standard level.
constexpr std::span<const Role> kHeldBelowStandard = std::span(kHeldAboveStandard).last(6);

std::array<double, kRoleCount> variantTones(const Seeded& s)
{
    std::span<const Role> held;
    if (s.level > 0.0)
        held = kHeldAboveStandard;
    else if (s.level < 0.0)
        held = kHeldBelowStandard;
    std::array<double, kRoleCount> heldTones;
    heldTones.fill(kNaN);
    if (!held.empty()) {
        Seeded standard = s;
        standard.level = 0.0;
        ToneSolver atStandard(standard, nullptr);
        for (Role r : held)
            heldTones[at(r)] = atStandard.tone(r);
    }
    ToneSolver solver(s, held.empty() ? nullptr : &heldTones);
    std::array<double, kRoleCount> tones{};
    for (int i = 0; i < kRoleCount; ++i)
        tones[i] = solver.tone(Role(i));
    return tones;
}

// ---------------------------------------------------------------------------------------------
// Tone maps (presets 9-20): the tone of every role, light and dark, and how colourful each
// palette is.

// A palette's chroma: a palette derived from the primary key takes `share` of the key's
// chroma, a palette with a key of its own that key's chroma; either is then kept within
// min..max.
struct ChromaRule {
    double share, min, max;
    double of(double keyChroma, bool ownKey) const { return std::clamp(keyChroma * (ownKey ? 1.0 : share), min, max); }
};

struct MainTones {
    double main, onMain, container, onContainer;
};
struct FixedTones {
    double fixed, fixedDim, onFixed, onFixedVariant;
};
struct SurfaceTones {
    double surface, dim, bright, lowest, low, container, high, highest;
    double onSurface, onSurfaceVariant, outline, outlineVariant, inverseSurface, onInverseSurface, inversePrimary;
};
struct BrightnessTones {
    MainTones primary, secondary, tertiary, error;
    FixedTones fixed;
    SurfaceTones surfaces;
};
struct ToneMap {
    ChromaRule primary, secondary, tertiary, error, neutral, neutralVariant;
    // Hue turns of the secondary and tertiary palettes derived from the primary key.
    double secondaryHue, tertiaryHue;
    BrightnessTones light, dark;
};

// The higher-contrast fixed tones: lighter fixed colours with darker text.
constexpr FixedTones kHigherContrastFixed{92, 84, 4, 20};

constexpr ChromaRule fixedChroma(double c) { return {0, c, c}; }
constexpr ChromaRule keyChroma{1, 0, kUnbounded};

constexpr FixedTones kFixed{90, 80, 10, 30};
constexpr MainTones kLightMain{40, 100, 90, 10};
constexpr MainTones kDarkMain{80, 20, 30, 90};
constexpr SurfaceTones kLightSurfaces{98, 87, 98, 100, 96, 94, 92, 90, 10, 30, 50, 80, 20, 95, 80};
constexpr SurfaceTones kDarkSurfaces{6, 6, 24, 4, 10, 12, 17, 22, 90, 80, 60, 30, 90, 20, 40};
constexpr BrightnessTones kMaterial3Light{kLightMain, kLightMain, kLightMain, kLightMain, kFixed, kLightSurfaces};
constexpr BrightnessTones kMaterial3Dark{kDarkMain, kDarkMain, kDarkMain, kDarkMain, kFixed, kDarkSurfaces};

constexpr ToneMap kToneMaps[] = {
    // 9 Material-3 tones: the Material 3 tones of every role, primary at least chroma 48.
    {{1, 48, kUnbounded}, fixedChroma(16), fixedChroma(24), keyChroma, fixedChroma(4), fixedChroma(8), 0, 60,
     kMaterial3Light, kMaterial3Dark},
    // 10 legacy Material-3 tones: as above with the earlier, lighter (light) and lifted (dark)
    // main surface.
    {{1, 48, kUnbounded}, fixedChroma(16), fixedChroma(24), keyChroma, fixedChroma(4), fixedChroma(8), 0, 60,
     {kLightMain, kLightMain, kLightMain, kLightMain, kFixed, {99, 87, 99, 100, 96, 94, 92, 90, 10, 30, 50, 80, 20, 95, 80}},
     {kDarkMain, kDarkMain, kDarkMain, kDarkMain, kFixed, {10, 6, 24, 4, 10, 12, 17, 22, 90, 80, 60, 30, 90, 20, 40}}},
    // 11 soft: muted colours, lighter mains in light and gentler on-colours.
    {{1, 12, 30}, fixedChroma(10), fixedChroma(16), {1, 0, 40}, fixedChroma(3), fixedChroma(6), 0, 60,
     {{45, 100, 92, 15}, {45, 100, 92, 15}, {45, 100, 92, 15}, {45, 100, 92, 15}, {92, 82, 15, 32},
      {98, 88, 98, 100, 96, 94, 92, 90, 15, 32, 55, 82, 22, 95, 80}},
     {{75, 15, 30, 88}, {75, 15, 30, 88}, {75, 15, 30, 88}, {75, 15, 30, 88}, {92, 82, 15, 32},
      {8, 8, 24, 5, 11, 13, 18, 23, 88, 78, 58, 30, 88, 20, 40}}},
    // 12 vivid: colourful mains and deeper, more colourful containers.
    {{1, 72, kUnbounded}, {0.6, 36, kUnbounded}, {0.8, 48, kUnbounded}, keyChroma, fixedChroma(5), fixedChroma(10), 0, 60,
     {{40, 100, 85, 10}, {40, 100, 85, 10}, {40, 100, 85, 10}, {40, 100, 90, 10}, kFixed, kLightSurfaces},
     {{80, 20, 30, 90}, {80, 20, 30, 90}, {80, 20, 30, 90}, {80, 20, 30, 90}, kFixed, kDarkSurfaces}},
    // 13 vivid surfaces: vivid, with surfaces that carry the key's hue.
    {{1, 72, kUnbounded}, {0.6, 36, kUnbounded}, {0.8, 48, kUnbounded}, keyChroma, {0.35, 12, 20}, {0.4, 16, 24}, 0, 60,
     {{40, 100, 85, 10}, {40, 100, 85, 10}, {40, 100, 85, 10}, {40, 100, 90, 10}, kFixed,
      {97, 86, 98, 99, 94, 92, 89, 86, 10, 30, 50, 80, 20, 95, 80}},
     {{80, 20, 30, 90}, {80, 20, 30, 90}, {80, 20, 30, 90}, {80, 20, 30, 90}, kFixed,
      {8, 6, 25, 5, 12, 15, 20, 25, 90, 80, 60, 30, 90, 20, 40}}},
    // 14 high contrast: deeper mains, near-black and near-white text, almost neutral surfaces.
    {{1, 48, kUnbounded}, fixedChroma(20), fixedChroma(28), keyChroma, fixedChroma(2), fixedChroma(4), 0, 60,
     {{30, 100, 90, 5}, {30, 100, 90, 5}, {30, 100, 90, 5}, {30, 100, 90, 5}, {90, 80, 5, 20},
      {100, 92, 100, 100, 98, 96, 94, 92, 0, 20, 30, 60, 10, 100, 80}},
     {{85, 5, 25, 98}, {85, 5, 25, 98}, {85, 5, 25, 98}, {85, 5, 25, 98}, {90, 80, 5, 20},
      {0, 0, 20, 0, 6, 8, 12, 16, 100, 92, 75, 40, 95, 5, 30}}},
    // 15 ultra contrast: the extremes, black and white text on near-white or near-black.
    {{1, 40, kUnbounded}, fixedChroma(16), fixedChroma(24), keyChroma, fixedChroma(1), fixedChroma(2), 0, 60,
     {{20, 100, 95, 0}, {20, 100, 95, 0}, {20, 100, 95, 0}, {20, 100, 95, 0}, {95, 90, 0, 10},
      {100, 95, 100, 100, 99, 98, 96, 94, 0, 5, 15, 40, 0, 100, 90}},
     {{95, 0, 15, 100}, {95, 0, 15, 100}, {95, 0, 15, 100}, {95, 0, 15, 100}, {95, 90, 0, 10},
      {0, 0, 15, 0, 3, 5, 8, 12, 100, 98, 90, 60, 100, 0, 20}}},
    // 16 jolly: bright secondary and tertiary colours of far-off hues with dark text on them.
    {{1, 48, kUnbounded}, fixedChroma(40), fixedChroma(48), keyChroma, fixedChroma(5), fixedChroma(10), -40, 120,
     {kLightMain, {55, 0, 95, 20}, {65, 0, 95, 20}, kLightMain, kFixed, kLightSurfaces},
     {kDarkMain, {85, 10, 35, 95}, {90, 10, 40, 98}, kDarkMain, kFixed, kDarkSurfaces}},
    // 17 vivid background: vivid mains on strongly tinted, slightly deeper surfaces.
    {{1, 60, kUnbounded}, {0.5, 30, kUnbounded}, {0.7, 40, kUnbounded}, keyChroma, {0.5, 18, 30}, {0.55, 22, 34}, 0, 60,
     {{40, 100, 88, 10}, {40, 100, 88, 10}, {40, 100, 88, 10}, {40, 100, 90, 10}, kFixed,
      {94, 84, 96, 98, 92, 89, 86, 83, 10, 25, 45, 75, 20, 95, 80}},
     {{80, 20, 30, 90}, {80, 20, 30, 90}, {80, 20, 30, 90}, {80, 20, 30, 90}, kFixed,
      {12, 9, 28, 7, 15, 18, 23, 28, 92, 82, 62, 32, 90, 20, 40}}},
    // 18 one hue: secondary and tertiary in the primary's hue, told apart by tone and chroma.
    {keyChroma, {0.5, 0, kUnbounded}, {0.75, 0, kUnbounded}, keyChroma, fixedChroma(4), fixedChroma(8), 0, 0,
     {kLightMain, {30, 100, 80, 10}, {60, 0, 95, 15}, kLightMain, kFixed, kLightSurfaces},
     {kDarkMain, {70, 10, 25, 90}, {90, 20, 40, 95}, kDarkMain, kFixed, kDarkSurfaces}},
    // 19 candy pop: saturated, light secondary and tertiary colours in contrasting hues.
    {{1, 64, kUnbounded}, fixedChroma(48), fixedChroma(64), keyChroma, fixedChroma(6), fixedChroma(12), 60, 180,
     {kLightMain, {60, 0, 92, 10}, {70, 0, 94, 10}, kLightMain, kFixed, kLightSurfaces},
     {kDarkMain, {80, 10, 30, 90}, {85, 10, 35, 92}, kDarkMain, kFixed, kDarkSurfaces}},
    // 20 chroma: every palette as colourful as its key, surfaces by the key's chroma too.
    {keyChroma, {0.66, 0, kUnbounded}, {0.8, 0, kUnbounded}, keyChroma, {0.125, 0, kUnbounded}, {0.17, 0, kUnbounded}, 0, 60,
     kMaterial3Light, kMaterial3Dark},
};
constexpr int kFirstToneMap = 9;
static_assert(std::size(kToneMaps) == 12);

Palettes toneMapPalettes(const ToneMap& m, const Keys& k, bool monoSurfaces)
{
    const Key& key = k.primary;
    const double h = key.hct.hue(), c = key.hct.chroma();
    auto derived = [&](const std::optional<Key>& own, const ChromaRule& rule, double hueTurn) {
        if (own)
            return k.palette(*own, own->hct.hue(), rule.of(own->hct.chroma(), true));
        return k.palette(key, h + hueTurn, rule.of(c, false));
    };
    Palettes p;
    p[pPrimary] = k.palette(key, h, m.primary.of(c, true));
    p[pSecondary] = derived(k.secondary, m.secondary, m.secondaryHue);
    p[pTertiary] = derived(k.tertiary, m.tertiary, m.tertiaryHue);
    p[pError] = k.error ? k.palette(*k.error, k.error->hct.hue(), m.error.of(k.error->hct.chroma(), true)) : kErrorPalette;
    const double nc = k.neutral.hct.chroma();
    p[pNeutral] = k.palette(k.neutral, k.neutral.hct.hue(), monoSurfaces ? 0.0 : m.neutral.of(nc, false));
    p[pNeutralVariant] = k.palette(k.neutral, k.neutral.hct.hue(), monoSurfaces ? 0.0 : m.neutralVariant.of(nc, false));
    return p;
}

struct MainRoleSet {
    Role main, onMain, container, onContainer;
};
constexpr MainRoleSet kMainSets[] = {
    {Role::primary, Role::onPrimary, Role::primaryContainer, Role::onPrimaryContainer},
    {Role::secondary, Role::onSecondary, Role::secondaryContainer, Role::onSecondaryContainer},
    {Role::tertiary, Role::onTertiary, Role::tertiaryContainer, Role::onTertiaryContainer},
    {Role::error, Role::onError, Role::errorContainer, Role::onErrorContainer},
};
struct FixedRoleSet {
    Role fixed, fixedDim, onFixed, onFixedVariant;
};
constexpr FixedRoleSet kFixedSets[] = {
    {Role::primaryFixed, Role::primaryFixedDim, Role::onPrimaryFixed, Role::onPrimaryFixedVariant},
    {Role::secondaryFixed, Role::secondaryFixedDim, Role::onSecondaryFixed, Role::onSecondaryFixedVariant},
    {Role::tertiaryFixed, Role::tertiaryFixedDim, Role::onTertiaryFixed, Role::onTertiaryFixedVariant},
};

void setFixedTones(std::array<double, kRoleCount>& t, const FixedTones& f)
{
    for (const FixedRoleSet& r : kFixedSets) {
        t[at(r.fixed)] = f.fixed;
        t[at(r.fixedDim)] = f.fixedDim;
        t[at(r.onFixed)] = f.onFixed;
        t[at(r.onFixedVariant)] = f.onFixedVariant;
    }
}

std::array<double, kRoleCount> toneMapTones(const BrightnessTones& m, const SeedOptions& o, bool dark)
{
    std::array<double, kRoleCount> t{};
    const MainTones* mains[] = {&m.primary, &m.secondary, &m.tertiary, &m.error};
    for (int i = 0; i < 4; ++i) {
        t[at(kMainSets[i].main)] = mains[i]->main;
        t[at(kMainSets[i].onMain)] = mains[i]->onMain;
        t[at(kMainSets[i].container)] = mains[i]->container;
        t[at(kMainSets[i].onContainer)] = mains[i]->onContainer;
    }
    setFixedTones(t, m.fixed);
    const SurfaceTones& s = m.surfaces;
    const std::pair<Role, double> surfaces[] = {
        {Role::surface, s.surface}, {Role::surfaceDim, s.dim}, {Role::surfaceBright, s.bright},
        {Role::surfaceContainerLowest, s.lowest}, {Role::surfaceContainerLow, s.low},
        {Role::surfaceContainer, s.container}, {Role::surfaceContainerHigh, s.high},
        {Role::surfaceContainerHighest, s.highest}, {Role::onSurface, s.onSurface},
        {Role::onSurfaceVariant, s.onSurfaceVariant}, {Role::outline, s.outline},
        {Role::outlineVariant, s.outlineVariant}, {Role::inverseSurface, s.inverseSurface},
        {Role::onInverseSurface, s.onInverseSurface}, {Role::inversePrimary, s.inversePrimary},
        {Role::shadow, 0.0}, {Role::scrim, 0.0},
    };
    for (const auto& [role, tone] : surfaces)
        t[at(role)] = tone;

    // The modifiers, in this order. Monochrome surfaces act on the palettes (toneMapPalettes).
    if (o.higherContrastFixed)
        setFixedTones(t, kHigherContrastFixed);
    if (o.onMainsUseBW) {
        for (const MainRoleSet& r : kMainSets) {
            t[at(r.onMain)] = blackOrWhiteOn(t[at(r.main)]);
            t[at(r.onContainer)] = blackOrWhiteOn(t[at(r.container)]);
        }
    }
    if (o.onSurfacesUseBW) {
        t[at(Role::onSurface)] = blackOrWhiteOn(t[at(Role::surface)]);
        t[at(Role::onSurfaceVariant)] = blackOrWhiteOn(t[at(Role::surface)]);
        t[at(Role::onInverseSurface)] = blackOrWhiteOn(t[at(Role::inverseSurface)]);
    }
    if (o.surfacesUseBW) {
        // The main surface and the one next to it go white (light) or black (dark); the
        // containers keep their steps so raised parts still show.
        const double bw = dark ? 0.0 : 100.0;
        t[at(Role::surface)] = bw;
        t[at(Role::surfaceContainerLowest)] = bw;
        t[at(dark ? Role::surfaceDim : Role::surfaceBright)] = bw;
    }
    return t;
}

// ---------------------------------------------------------------------------------------------

Palette paletteOf(Role r)
{
    return dynamicRoles()[at(r)].palette;
}

// Solving a tone is the costly step, and one theme rebuild makes the same schemes twice, a
// slider drag the same palettes again and again: solved tones are remembered.
class ToneCache {
public:
    QRgb tone(const TonalPalette& p, double tone)
    {
        const Key key{p.hue(), p.chroma(), tone};
        {
            const std::lock_guard lock(mutex_);
            if (const auto it = solved_.find(key); it != solved_.end())
                return it->second;
        }
        const QRgb argb = p.tone(tone);
        const std::lock_guard lock(mutex_);
        if (solved_.size() >= kCapacity)
            solved_.clear();
        solved_.emplace(key, argb);
        return argb;
    }

private:
    struct Key {
        double hue, chroma, tone;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const
        {
            const std::hash<double> h;
            return h(k.hue) ^ (h(k.chroma) * 31u) ^ (h(k.tone) * 131u);
        }
    };
    static constexpr std::size_t kCapacity = 8192;
    std::mutex mutex_;
    std::unordered_map<Key, QRgb, Hash> solved_;
};

QRgb solvedTone(const TonalPalette& p, double tone)
{
    static ToneCache cache;
    return cache.tone(p, tone);
}

void paint(ColorScheme& roles, const Palettes& palettes, const std::array<double, kRoleCount>& tones)
{
    for (int i = 0; i < kRoleCount; ++i)
        roles.setColor(Role(i), solvedTone(palettes[paletteOf(Role(i))], tones[i]));
}

// The fixed roles as the unseeded roles make them: tones of the more colourful of the main
// colour and its container.
void computedFixedRoles(ColorScheme& roles)
{
    const std::pair<Role, Role> mains[] = {{Role::primary, Role::primaryContainer},
                                           {Role::secondary, Role::secondaryContainer},
                                           {Role::tertiary, Role::tertiaryContainer}};
    for (int i = 0; i < 3; ++i) {
        const TonalPalette a = TonalPalette::fromArgb(roles.color(mains[i].first));
        const TonalPalette b = TonalPalette::fromArgb(roles.color(mains[i].second));
        const TonalPalette& p = b.chroma() > a.chroma() ? b : a;
        roles.setColor(kFixedSets[i].fixed, p.tone(90));
        roles.setColor(kFixedSets[i].fixedDim, p.tone(80));
        roles.setColor(kFixedSets[i].onFixed, p.tone(10));
        roles.setColor(kFixedSets[i].onFixedVariant, p.tone(30));
    }
}

// Light on-container text one step more colourful: as far towards tone 30 (light text: 70)
// as keeps it at 7:1 on its container, or at the contrast it had when that was less.
double expressiveOnContainerTone(double onTone, double containerTone)
{
    const double needed = std::min(7.0, ratioOfTones(onTone, containerTone));
    if (onTone < containerTone) {
        const double limit = darkerTone(containerTone, needed);
        return limit < 0.0 ? onTone : std::clamp(std::min(limit, 30.0), onTone, 100.0);
    }
    const double limit = lighterTone(containerTone, needed);
    return limit < 0.0 ? onTone : std::clamp(std::max(limit, 70.0), 0.0, onTone);
}

Keys keysFrom(const ColorSet& used, const SchemeDescription& d)
{
    // The reference colours follow the same swaps as the colours themselves.
    const std::optional<QRgb>* refs[] = {&used.primaryRef, &used.secondaryRef, &used.tertiaryRef};
    if (used.swapOnMaterial3 && d.swapLegacyColorsInM3 && d.useMaterial3)
        std::swap(refs[1], refs[2]);
    if (d.swapPrimaryAndSecondary)
        std::swap(refs[0], refs[1]);
    const std::optional<QRgb>& primaryRef = *refs[0];
    const std::optional<QRgb>& secondaryRef = *refs[1];
    const std::optional<QRgb>& tertiaryRef = *refs[2];

    const SeedOptions& o = d.seed;
    Keys k;
    k.legacyMonochrome = o.useLegacyMonochromeSeedBehavior;
    k.primary = Key::of(primaryRef.value_or(used.primary.value_or(0xFF6750A4u)));
    if (o.useSecondary && (secondaryRef || used.secondary))
        k.secondary = Key::of(secondaryRef.value_or(used.secondary.value_or(0)));
    if (o.useTertiary && (tertiaryRef || used.tertiary))
        k.tertiary = Key::of(tertiaryRef.value_or(used.tertiary.value_or(0)));
    if (o.useError && used.error)
        k.error = Key::of(*used.error);
    k.neutral = d.surfaceTint ? Key::of(*d.surfaceTint) : k.primary;
    return k;
}

} // namespace

void applySeededGeneration(ColorScheme& roles, const ColorSet& used, const SchemeDescription& description)
{
    const SeedOptions& o = description.seed;
    if (!o.useKeyColors)
        return;
    const bool dark = description.brightness == Brightness::dark;
    const Keys keys = keysFrom(used, description);
    const int preset = std::clamp(o.tonePreset, 0, kFirstToneMap + int(std::size(kToneMaps)) - 1);

    Palettes palettes;
    std::array<double, kRoleCount> tones{};
    if (preset < kFirstToneMap) {
        Seeded s;
        s.variant = Variant(preset);
        s.dark = dark;
        s.level = std::isfinite(o.contrastLevel) ? std::clamp(o.contrastLevel, -1.0, 1.0) : 0.0;
        s.source = keys.primary.hct;
        s.palettes = variantPalettes(s.variant, keys);
        palettes = s.palettes;
        tones = variantTones(s);
    } else {
        const ToneMap& m = kToneMaps[preset - kFirstToneMap];
        palettes = toneMapPalettes(m, keys, o.useMonoSurfaces);
        tones = toneMapTones(dark ? m.dark : m.light, o, dark);
    }
    paint(roles, palettes, tones);

    // The set's own colours where they are kept.
    const std::pair<bool, std::optional<QRgb>> kept[] = {
        {o.keepPrimary, used.primary}, {o.keepPrimaryContainer, used.primaryContainer},
        {o.keepSecondary, used.secondary}, {o.keepSecondaryContainer, used.secondaryContainer},
        {o.keepTertiary, used.tertiary}, {o.keepTertiaryContainer, used.tertiaryContainer},
        {o.keepError, used.error}, {o.keepErrorContainer, used.errorContainer},
    };
    const Role keptRoles[] = {Role::primary, Role::primaryContainer, Role::secondary, Role::secondaryContainer,
                              Role::tertiary, Role::tertiaryContainer, Role::error, Role::errorContainer};
    for (int i = 0; i < 8; ++i) {
        if (kept[i].first && kept[i].second)
            roles.setColor(keptRoles[i], *kept[i].second);
    }

    switch (description.fixedColorStyle.value_or(QuilloFixedColorStyle::seeded)) {
    case QuilloFixedColorStyle::computed:
        computedFixedRoles(roles);
        break;
    case QuilloFixedColorStyle::seeded:
        break;
    case QuilloFixedColorStyle::seededHighContrast: {
        std::array<double, kRoleCount> fixedTones = tones;
        setFixedTones(fixedTones, kHigherContrastFixed);
        for (const FixedRoleSet& r : kFixedSets) {
            for (Role role : {r.fixed, r.fixedDim, r.onFixed, r.onFixedVariant})
                roles.setColor(role, solvedTone(palettes[paletteOf(role)], fixedTones[at(role)]));
        }
        break;
    }
    }

    if (o.expressiveOnContainer && !dark) {
        for (const MainRoleSet& r : kMainSets) {
            const double on = colour::lstarFromArgb(roles.color(r.onContainer));
            const double container = colour::lstarFromArgb(roles.color(r.container));
            const double tone = expressiveOnContainerTone(on, container);
            if (std::abs(tone - on) > 0.5)
                roles.setColor(r.onContainer, solvedTone(palettes[paletteOf(r.onContainer)], tone));
        }
    }
}

} // namespace scheme
