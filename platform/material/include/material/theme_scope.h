#pragma once

#include <cstdint>
#include <memory>

class QWidget;

namespace material {

class Theme;

// A local theme for one subtree of widgets: a preview of another scheme (a swatch, a
// thumbnail) sets its own Theme on its root and everything below paints with it, while the
// rest of the window keeps the current theme. The global theme is never touched.
class ThemeScope {
public:
    // Gives `root` and its descendants `theme` (and its palette, set on `root`); nullptr
    // removes the override. Subscribed components below `root` refresh at once.
    static void set(QWidget* root, std::shared_ptr<const Theme> theme);

    // The theme `widget` paints with: its nearest scope's, else the current theme (which may
    // be null before the first theme is applied).
    static std::shared_ptr<const Theme> themeFor(const QWidget* widget);

    // The override of the nearest scope at or above `widget`, or null when there is none.
    static std::shared_ptr<const Theme> overrideFor(const QWidget* widget);

    // A number that changes whenever the theme `widget` paints with changes; keys caches.
    static std::uint64_t generationFor(const QWidget* widget);
};

} // namespace material
