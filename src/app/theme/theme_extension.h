#pragma once

// Data that travels with a theme and is found by its type. lerp blends towards another
// extension while themes animate; an extension of another class leaves this one as it is.

#include "app/theme/theme_settings.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>

namespace ostrivane {

class ThemeExtension {
public:
    virtual ~ThemeExtension() = default;
    virtual std::shared_ptr<const ThemeExtension> lerpExtension(const ThemeExtension& other, double t) const = 0;
};

// Channel by channel, alpha included, rounded and kept within 0..255.
inline Argb lerpArgb(Argb a, Argb b, double t)
{
    const auto channel = [t](std::uint32_t x, std::uint32_t y) {
        const double v = std::round(double(x) + (double(y) - double(x)) * t);
        return std::uint32_t(v < 0.0 ? 0.0 : (v > 255.0 ? 255.0 : v));
    };
    return Argb{(channel(a.alpha(), b.alpha()) << 24) | (channel(a.red(), b.red()) << 16)
                | (channel(a.green(), b.green()) << 8) | channel(a.blue(), b.blue())};
}

template <std::size_t N>
std::array<Argb, N> lerpColours(const std::array<Argb, N>& a, const std::array<Argb, N>& b, double t)
{
    std::array<Argb, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = lerpArgb(a[i], b[i], t);
    return out;
}

} // namespace ostrivane
