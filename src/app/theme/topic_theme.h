#pragma once

// Nine topic colours attached to every light and dark theme. Nothing in the application reads
// them; they travel with the themes.

#include "app/theme/theme_extension.h"

#include <array>
#include <memory>

namespace ostrivane {

class TopicTheme : public ThemeExtension {
public:
    static constexpr std::size_t kColourCount = 9;

    explicit TopicTheme(const std::array<Argb, kColourCount>& colours) : m_colours(colours) {}

    static TopicTheme light();
    static TopicTheme dark();

    const std::array<Argb, kColourCount>& colours() const { return m_colours; }

    TopicTheme lerp(const TopicTheme& other, double t) const;
    std::shared_ptr<const ThemeExtension> lerpExtension(const ThemeExtension& other, double t) const override;

    // harmonized(source, brightness), which turns the base palette's hues towards a theme's
    // source colour, is added with the theme builders.

    friend bool operator==(const TopicTheme& a, const TopicTheme& b) { return a.m_colours == b.m_colours; }

private:
    std::array<Argb, kColourCount> m_colours;
};

} // namespace ostrivane
