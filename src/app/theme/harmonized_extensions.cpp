/*
 * Builds topic and code themes for a brightness by taking the matching base palette and
 * harmonizing its colours with the theme's source colour.
 */
#include "app/theme/harmonized_extensions.h"

namespace ostrivane {

namespace {

template <std::size_t N>
std::array<Argb, N> harmonizedColours(const std::array<Argb, N>& base, const QColor& source)
{
    std::array<Argb, N> out{};
    // Source and results are both forced opaque, so a translucent source colour has no effect on
    // the alpha of the palette.
    const QRgb src = source.rgba() | 0xFF000000u;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = Argb{std::uint32_t(colour::harmonize(QRgb(base[i].value), src) | 0xFF000000u)};
    return out;
}

} // namespace

TopicTheme harmonizedTopicTheme(const QColor& source, colour::Brightness brightness)
{
    // Any brightness other than dark gets the light palette.
    const TopicTheme base = brightness == colour::Brightness::dark ? TopicTheme::dark() : TopicTheme::light();
    return TopicTheme(harmonizedColours(base.colours(), source));
}

CodeTheme harmonizedCodeTheme(const QColor& source, colour::Brightness brightness)
{
    const CodeTheme base = brightness == colour::Brightness::dark ? CodeTheme::dark() : CodeTheme::light();
    return CodeTheme(harmonizedColours(base.colours(), source));
}

} // namespace ostrivane
