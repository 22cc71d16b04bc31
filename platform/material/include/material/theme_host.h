#pragma once

// ThemeHost holds the theme the whole application paints with. apply() swaps the snapshot,
// bumps the generation (caches of derived pixels key on it), sets the application palette and
// font, and emits themeChanged once. Widgets are never recreated: they repaint from current().
//
// It also follows the desktop's light/dark preference (read from the desktop portal over the
// session bus, without blocking, light when nothing answers), for callers whose theme mode is
// "system". It knows nothing of where themes come from.

#include <material/theme.h>

#include <QObject>
#include <QPalette>

#include <cstdint>
#include <memory>

namespace material {

class ThemeHost : public QObject {
    Q_OBJECT
public:
    // The process-wide host, made at first use.
    static ThemeHost& instance();

    // The theme in force; a baseline light theme until the first apply.
    static std::shared_ptr<const Theme> current();
    std::shared_ptr<const Theme> theme() const { return theme_; }
    std::uint64_t generation() const { return generation_; }

    void apply(Theme theme);
    void apply(std::shared_ptr<const Theme> theme);

    // The desktop's preference as last read; light until (and unless) the portal answers.
    Brightness systemBrightness() const { return systemBrightness_; }
    // Starts the one asynchronous read of the preference and the subscription to its changes.
    // Returns at once; calling it again does nothing.
    void watchSystemBrightness();
    // How long the first read may take before light is kept.
    static constexpr int systemReadTimeoutMs = 200;

signals:
    void themeChanged(std::uint64_t generation);
    void systemBrightnessChanged(material::Brightness brightness);

private:
    friend class PortalWatcher;
    ThemeHost();
    void setSystemBrightness(Brightness b);

    std::shared_ptr<const Theme> theme_;
    std::uint64_t generation_ = 0;
    Brightness systemBrightness_ = Brightness::light;
    bool watching_ = false;
};

// The palette and application font a theme gives stock widgets.
QPalette paletteFor(const Theme& theme);

// The baseline Material 3 colour roles (the public purple baseline scheme), and a theme built on
// them with no sub-themes: what paints before the application applies its own.
ColorRoles baselineColorRoles(Brightness brightness);
Theme baselineTheme(Brightness brightness);

} // namespace material
