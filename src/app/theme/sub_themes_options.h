#pragma once

// The component options the scheme builders hand the theme layer while component sub-themes
// are on: which setting feeds which option, per brightness.

#include <material/theme_recipe.h>

#include <optional>

namespace ostrivane {

class ThemeController;

// The options of `controller` for `brightness`; none when useSubThemes is off.
std::optional<material::SubThemesOptions> subThemesOptions(const ThemeController& controller,
                                                          material::Brightness brightness);

} // namespace ostrivane
