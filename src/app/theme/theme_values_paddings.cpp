/*
 * Works on a copy of the theme's list-tile padding and trims it for each half of the row, with
 * fixed insets where the theme sets none.
 */
#include "app/theme/theme_values_paddings.h"

namespace ostrivane {

std::optional<material::EdgeInsets> ThemeValuesPaddings::tilePaddingStart(const material::Theme& theme, bool sideBySide)
{
    if (!sideBySide)
        return std::nullopt;
    const material::ListTileTheme& tile = theme.listTile;
    if (!tile.hasContentPadding)
        return material::EdgeInsets{16, 0, 8, 0, true};
    material::EdgeInsets p = tile.contentPadding;
    // Padding that is not directional is returned whole.
    if (!p.directional)
        return p;
    p.end /= 2;
    p.bottom /= 2;
    return p;
}

std::optional<material::EdgeInsets> ThemeValuesPaddings::tilePaddingEnd(const material::Theme& theme, bool sideBySide)
{
    if (!sideBySide)
        return std::nullopt;
    const material::ListTileTheme& tile = theme.listTile;
    // The third inset is 24 with Material 3 and 16 without.
    if (!tile.hasContentPadding)
        return material::EdgeInsets{8, 0, theme.useMaterial3 ? 24.0 : 16.0, 0, true};
    material::EdgeInsets p = tile.contentPadding;
    if (!p.directional)
        return p;
    // A start of 16 becomes 8.
    p.start /= 2;
    return p;
}

} // namespace ostrivane
