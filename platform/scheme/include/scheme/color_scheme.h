#pragma once

// A colour scheme: one colour for each of the 49 colour roles (QuilloSchemeColor), for one
// brightness. black, white and transparent are fixed and cannot be set.

#include "scheme/scheme_enums.h"

#include <colour/colour_ops.h>

#include <QRgb>
#include <QString>

#include <array>

namespace scheme {

using colour::Brightness;
using Role = QuilloSchemeColor;

struct ColorScheme {
    Brightness brightness = Brightness::light;

    QRgb color(Role role) const { return colors_[std::size_t(role)]; }
    // Sets a role's colour; the fixed roles black, white and transparent ignore it.
    void setColor(Role role, QRgb value);

    bool isLight() const { return brightness == Brightness::light; }
    bool operator==(const ColorScheme&) const = default;

private:
    std::array<QRgb, 49> colors_ = initialColors();
    static constexpr std::array<QRgb, 49> initialColors()
    {
        std::array<QRgb, 49> c{};
        c.fill(0xFF000000u);
        c[std::size_t(Role::white)] = 0xFFFFFFFFu;
        c[std::size_t(Role::transparent)] = 0x00000000u;
        return c;
    }
};

// The role's shown name, exactly its member name ("surfaceContainerLowest").
QString roleName(Role role);

// The role whose colour draws on top of `role` (icons on a role's swatch): on-colours pair
// with their colours, and every surface-like role gives onSurface.
Role contrastingRole(Role role);

} // namespace scheme
