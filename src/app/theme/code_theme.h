#pragma once

// Eight code-highlighting colours attached to every light and dark theme. Nothing in the
// application reads them; they travel with the themes.

#include "app/theme/theme_extension.h"

#include <array>
#include <memory>

namespace ostrivane {

class CodeTheme : public ThemeExtension {
public:
    static constexpr std::size_t kColourCount = 8;

    explicit CodeTheme(const std::array<Argb, kColourCount>& colours) : m_colours(colours) {}

    static CodeTheme light();
    static CodeTheme dark();

    const std::array<Argb, kColourCount>& colours() const { return m_colours; }

    CodeTheme lerp(const CodeTheme& other, double t) const;
    std::shared_ptr<const ThemeExtension> lerpExtension(const ThemeExtension& other, double t) const override;

    // harmonized(source, brightness) is added with the theme builders, as for TopicTheme.

    friend bool operator==(const CodeTheme& a, const CodeTheme& b) { return a.m_colours == b.m_colours; }

private:
    std::array<Argb, kColourCount> m_colours;
};

} // namespace ostrivane
