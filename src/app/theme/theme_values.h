#pragma once

// Small helpers that the settings panels share. The two-column tile paddings are added with
// the theme data they read.

#include <optional>

namespace ostrivane {

class ThemeController;

class ThemeValues {
public:
    ThemeValues() = delete;

    // The corner radius the panels show as the effective default: defaultRadiusAdaptive where
    // adaptiveResponseRadius applies (null counts as off), else defaultRadius. May be null.
    static std::optional<double> effectiveRadius(const ThemeController& controller);
};

} // namespace ostrivane
