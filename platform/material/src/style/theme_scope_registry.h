#pragma once

// The current application theme as the style layer sees it (ThemeHost's snapshot).

#include <cstdint>
#include <memory>

namespace material {
class Theme;
}

namespace material::detail {

std::shared_ptr<const Theme> globalTheme();
std::uint64_t globalGeneration();

} // namespace material::detail

#include <functional>

class QObject;

namespace material::detail {

// Calls `onChange` on every change of the current theme, for as long as `receiver` lives.
void onGlobalThemeChange(QObject* receiver, std::function<void()> onChange);

} // namespace material::detail
