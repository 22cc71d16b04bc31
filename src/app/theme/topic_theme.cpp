/*
 * Supplies two fixed palettes and blends them position by position, so a colour must keep the same
 * place in light() and dark().
 */
#include "app/theme/topic_theme.h"

namespace ostrivane {

TopicTheme TopicTheme::light()
{
    return TopicTheme({Argb{0xFF262654}, Argb{0xFF910CAD}, Argb{0xFF035A9F}, Argb{0xFFAF0000}, Argb{0xFFDC6E04},
                       Argb{0xFF00A8A4}, Argb{0xFF0A9811}, Argb{0xFF1A5901}, Argb{0xFF031E79}});
}

TopicTheme TopicTheme::dark()
{
    return TopicTheme({Argb{0xFFDBDBFC}, Argb{0xFFE9B2F6}, Argb{0xFF6FB1E7}, Argb{0xFFF18E8E}, Argb{0xFFECA359},
                       Argb{0xFF7ED5D1}, Argb{0xFF83C588}, Argb{0xFF419D73}, Argb{0xFF7583B6}});
}

TopicTheme TopicTheme::lerp(const TopicTheme& other, double t) const
{
    // Halfway from light to dark, the first colour's red is 128.5, between 38 and 219, and rounds
    // to 129.
    return TopicTheme(lerpColours(m_colours, other.m_colours, t));
}

std::shared_ptr<const ThemeExtension> TopicTheme::lerpExtension(const ThemeExtension& other, double t) const
{
    if (const auto* same = dynamic_cast<const TopicTheme*>(&other))
        return std::make_shared<TopicTheme>(lerp(*same, t));
    // Returns a copy whatever t is, never null.
    return std::make_shared<TopicTheme>(*this);
}

} // namespace ostrivane
