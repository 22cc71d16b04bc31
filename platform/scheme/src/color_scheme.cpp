/*
 * Stores role colours while shielding the constant ones, turns roles into names, and pairs a role
 * with the one it should be seen against. The pairing is a fixed lookup on roles, so it reads no
 * colours and gives the same answer in light and dark schemes.
 */
#include "scheme/color_scheme.h"

namespace scheme {

void ColorScheme::setColor(Role role, QRgb value)
{
    // These three stay constant: a write to them is dropped silently, with no sign to the caller.
    if (role == Role::black || role == Role::white || role == Role::transparent)
        return;
    colors_[std::size_t(role)] = value;
}

QString roleName(Role role)
{
    const std::string_view name = memberName(role);
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Colour and on-colour pairs map both ways, but other answers do not: outline gives surface, while
// surface falls to the default and gives onSurface.
Role contrastingRole(Role role)
{
    switch (role) {
    case Role::primary: return Role::onPrimary;
    case Role::onPrimary: return Role::primary;
    case Role::primaryContainer: return Role::onPrimaryContainer;
    case Role::onPrimaryContainer: return Role::primaryContainer;
    case Role::primaryFixed: return Role::onPrimaryFixed;
    case Role::onPrimaryFixed: return Role::primaryFixed;
    case Role::primaryFixedDim: return Role::onPrimaryFixedVariant;
    case Role::onPrimaryFixedVariant: return Role::primaryFixedDim;
    case Role::secondary: return Role::onSecondary;
    case Role::onSecondary: return Role::secondary;
    case Role::secondaryContainer: return Role::onSecondaryContainer;
    case Role::onSecondaryContainer: return Role::secondaryContainer;
    case Role::secondaryFixed: return Role::onSecondaryFixed;
    case Role::onSecondaryFixed: return Role::secondaryFixed;
    case Role::secondaryFixedDim: return Role::onSecondaryFixedVariant;
    case Role::onSecondaryFixedVariant: return Role::secondaryFixedDim;
    case Role::tertiary: return Role::onTertiary;
    case Role::onTertiary: return Role::tertiary;
    case Role::tertiaryContainer: return Role::onTertiaryContainer;
    case Role::onTertiaryContainer: return Role::tertiaryContainer;
    case Role::tertiaryFixed: return Role::onTertiaryFixed;
    case Role::onTertiaryFixed: return Role::tertiaryFixed;
    case Role::tertiaryFixedDim: return Role::onTertiaryFixedVariant;
    case Role::onTertiaryFixedVariant: return Role::tertiaryFixedDim;
    case Role::error: return Role::onError;
    case Role::onError: return Role::error;
    case Role::errorContainer: return Role::onErrorContainer;
    case Role::onErrorContainer: return Role::errorContainer;
    case Role::inverseSurface: return Role::onInverseSurface;
    case Role::onInverseSurface: return Role::inverseSurface;
    case Role::black: return Role::white;
    case Role::white: return Role::black;
    case Role::onSurface: return Role::surface;
    case Role::outline: return Role::surface;
    case Role::onSurfaceVariant: return Role::surfaceContainerLowest;
    case Role::shadow: return Role::outline;
    case Role::scrim: return Role::outline;
    case Role::surfaceTint: return Role::onPrimary;
    // Takes in the surfaces and their containers, outlineVariant, inversePrimary and transparent;
    // a role added without a case lands here too.
    default: return Role::onSurface;
    }
}

} // namespace scheme
