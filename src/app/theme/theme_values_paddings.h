#pragma once

// The paddings of the two tiles of a settings row that stand side by side, from the list-tile
// padding of the theme in effect (the caller passes that theme: ThemeHost::current() or the
// theme of its scope).

#include <material/theme.h>

#include <optional>

namespace ostrivane {

class ThemeValuesPaddings {
public:
    ThemeValuesPaddings() = delete;
    // The first tile's padding; null for stacked tiles.
    static std::optional<material::EdgeInsets> tilePaddingStart(const material::Theme& theme, bool sideBySide);
    // The second tile's padding; null for stacked tiles.
    static std::optional<material::EdgeInsets> tilePaddingEnd(const material::Theme& theme, bool sideBySide);
};

} // namespace ostrivane
