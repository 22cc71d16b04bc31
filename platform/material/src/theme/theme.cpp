/*
 * Holds the parts of the theme that do not depend on component options: colour look-up by role,
 * checks for optional numbers, platform choices and the type scales. The theme builder runs option
 * values through the checks, so unusable numbers turn into "not set" or are clamped before they
 * reach a component. typography turns one of two fixed scales into a TextTheme.
 */
#include "material/theme.h"
#include "material/theme_recipe.h"
#include "theme_parts.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace material {

ColorRoles::ColorRoles()
{
    set(Role::black, QColor(0xFF000000));
    set(Role::white, QColor(0xFFFFFFFF));
    set(Role::transparent, QColor(0, 0, 0, 0));
}

// Returns a valid colour in all cases. A role without a colour warns once and then stays quiet
// until set() is called for it again; a number outside the table warns on each call, as it has no
// slot to remember that in.
QColor ColorRoles::operator()(Role role) const
{
    const auto i = static_cast<std::size_t>(role);
    if (i < colours_.size() && colours_[i].isValid())
        return colours_[i];
    if (i >= colours_.size()) {
        qWarning("theme: colour role #%d does not exist; painting the placeholder", int(i));
    } else if (!warned_[i]) {
        warned_[i] = true;
        qWarning().noquote() << "theme: colour role" << scheme::enumName(role)
                             << "resolved to nothing; painting the placeholder";
    }
    return QColor::fromRgba(placeholderColour);
}

// Setting a colour also clears the warned mark, so a role that is later set to an invalid colour
// is reported anew. Numbers outside the table are ignored.
void ColorRoles::set(Role role, const QColor& colour)
{
    const auto i = static_cast<std::size_t>(role);
    if (i < colours_.size()) {
        colours_[i] = colour;
        warned_[i] = false;
    }
}

bool ColorRoles::has(Role role) const
{
    const auto i = static_cast<std::size_t>(role);
    return i < colours_.size() && colours_[i].isValid();
}

// A platform number beyond the table counts as switched off.
bool AdaptiveConfig::appliesTo(TargetPlatform platform, bool isWeb) const
{
    const auto i = static_cast<std::size_t>(platform);
    if (i >= device.size())
        return false;
    return isWeb ? web[i] : device[i];
}

// The result has the types of this side: a type missing from the other side keeps its value
// unchanged, and a type found just in the other side is left out.
ThemeExtensions ThemeExtensions::lerp(const ThemeExtensions& other, double t) const
{
    ThemeExtensions out;
    for (const auto& [type, value] : slots_) {
        const auto it = other.slots_.find(type);
        out.slots_[type] = it == other.slots_.end() ? value : value->lerp(*it->second, t);
    }
    return out;
}

// The drawer starts again from the scheme's defaults before the width is set. A negative or
// non-finite width leaves the default width in place.
Theme Theme::withDrawerWidth(double width) const
{
    Theme copy = *this;
    copy.drawer = detail::defaultDrawer(colors, useMaterial3);
    if (std::isfinite(width) && width >= 0)
        copy.drawer.width = width;
    return copy;
}

OptReal finiteOrNull(OptReal v)
{
    return v && std::isfinite(*v) ? v : std::nullopt;
}

// Zero passes, so an option can ask for no radius or no border; -1, infinity and NaN become "not
// set".
OptReal nonNegativeOrNull(OptReal v)
{
    v = finiteOrNull(v);
    return v && *v >= 0 ? v : std::nullopt;
}

// Clamps where nonNegativeOrNull would drop: 1.5 becomes 1 and -0.5 becomes 0. NaN has to go
// first, because std::clamp would let it through.
OptReal opacityClamped(OptReal v)
{
    v = finiteOrNull(v);
    if (v)
        v = std::clamp(*v, 0.0, 1.0);
    return v;
}

OptInt alphaClamped(OptInt v)
{
    if (v)
        v = std::clamp(*v, 0, 255);
    return v;
}

TargetPlatform buildPlatform()
{
#if defined(Q_OS_ANDROID)
    return TargetPlatform::android;
#elif defined(Q_OS_IOS)
    return TargetPlatform::iOS;
#elif defined(Q_OS_MACOS)
    return TargetPlatform::macOS;
#elif defined(Q_OS_WIN)
    return TargetPlatform::windows;
#else
    return TargetPlatform::linux;
#endif
}

QStringList platformFontFamilies(TargetPlatform platform)
{
    switch (platform) {
    case TargetPlatform::iOS:
    case TargetPlatform::macOS:
        return {QStringLiteral(".AppleSystemUIFont"), QStringLiteral("Helvetica Neue"), QStringLiteral("Helvetica")};
    case TargetPlatform::windows:
        return {QStringLiteral("Segoe UI"), QStringLiteral("Arial")};
    case TargetPlatform::android:
    case TargetPlatform::fuchsia:
        return {QStringLiteral("Roboto"), QStringLiteral("sans-serif")};
    // Leaves the switch for the list below, which also serves a value outside the enum.
    case TargetPlatform::linux:
        break;
    }
    return {QStringLiteral("Roboto"), QStringLiteral("Ubuntu"), QStringLiteral("Cantarell"),
            QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")};
}

namespace {

struct Scale {
    double size;
    double lineHeight;
    int weight;
    double letterSpacing;
};

// Material 3 type scale (2021), md.sys.typescale.*.
constexpr Scale m3Scale[15] = {
    {57, 64, 400, -0.25}, {45, 52, 400, 0}, {36, 44, 400, 0},      // display L/M/S
    {32, 40, 400, 0},     {28, 36, 400, 0}, {24, 32, 400, 0},      // headline L/M/S
    {22, 28, 400, 0},     {16, 24, 500, 0.15}, {14, 20, 500, 0.1}, // title L/M/S
    {16, 24, 400, 0.5},   {14, 20, 400, 0.25}, {12, 16, 400, 0.4}, // body L/M/S
    {14, 20, 500, 0.1},   {12, 16, 500, 0.5}, {11, 16, 500, 0.5},  // label L/M/S
};

// Material Design 2018 type scale (headline1-6, subtitle1-2, body1-2, button, caption,
// overline), in the fifteen slots; headlineLarge and labelMedium have no 2018 style and take
// the neighbouring sizes. The 2018 scale gives no line heights: ours use the common 1.2-1.5x.
constexpr Scale m2Scale[15] = {
    {96, 112, 300, -1.5}, {60, 72, 300, -0.5}, {48, 56, 400, 0},    // display L/M/S
    {40, 48, 400, 0.25},  {34, 40, 400, 0.25}, {24, 32, 400, 0},    // headline L/M/S
    {20, 28, 500, 0.15},  {16, 24, 400, 0.15}, {14, 20, 500, 0.1},  // title L/M/S
    {16, 24, 400, 0.5},   {14, 20, 400, 0.25}, {12, 16, 400, 0.4},  // body L/M/S
    {14, 20, 500, 1.25},  {12, 16, 400, 1.0}, {10, 16, 400, 1.5},   // label L/M/S
};

TextStyle makeStyle(const Scale& s, const QStringList& families, const QColor& colour)
{
    TextStyle t;
    t.pixelSize = s.size;
    t.lineHeight = s.lineHeight;
    t.weight = s.weight;
    t.letterSpacing = s.letterSpacing;
    t.colour = colour;
    t.font.setFamilies(families);
    // QFont takes whole pixels, so the font size is rounded while pixelSize above keeps the exact
    // number.
    t.font.setPixelSize(int(std::lround(s.size)));
    t.font.setWeight(QFont::Weight(s.weight));
    t.font.setLetterSpacing(QFont::AbsoluteSpacing, s.letterSpacing);
    return t;
}

} // namespace

TextTheme typography(bool useMaterial3, Brightness brightness, const QStringList& families, const ColorRoles& colors)
{
    const Scale* scale = useMaterial3 ? m3Scale : m2Scale;
    const QColor onSurface = colors(Role::onSurface);
    // Material 2 shows the display styles in a muted tone.
    QColor muted = onSurface;
    // The brightness matters just here: Material 2 display text gets 70 % alpha in dark themes and
    // 54 % in light ones.
    if (!useMaterial3)
        muted.setAlphaF(brightness == Brightness::dark ? 0.70f : 0.54f);
    const QColor display = useMaterial3 ? onSurface : muted;
    using Slot = TextStyle TextTheme::*;
    // The order must match the rows of both scales, because the loop pairs them by index. The
    // first four slots, the display styles and headlineLarge, take the display colour.
    const Slot members[15] = {
        &TextTheme::displayLarge, &TextTheme::displayMedium, &TextTheme::displaySmall,
        &TextTheme::headlineLarge, &TextTheme::headlineMedium, &TextTheme::headlineSmall,
        &TextTheme::titleLarge, &TextTheme::titleMedium, &TextTheme::titleSmall,
        &TextTheme::bodyLarge, &TextTheme::bodyMedium, &TextTheme::bodySmall,
        &TextTheme::labelLarge, &TextTheme::labelMedium, &TextTheme::labelSmall,
    };
    TextTheme out;
    for (int i = 0; i < 15; ++i)
        out.*members[i] = makeStyle(scale[i], families, i < 4 ? display : onSurface);
    return out;
}

} // namespace material
