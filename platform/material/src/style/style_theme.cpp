#include "style_theme.h"

#include "material/theme.h"
#include "material/theme_scope.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace material::detail {
namespace {

struct CacheEntry {
    const Theme* theme = nullptr;
    std::uint64_t generation = 0;
    std::weak_ptr<const Theme> keepAlive;
    std::shared_ptr<const Tokens> tokens;
};

} // namespace

std::shared_ptr<const Tokens> tokensFor(const QWidget* widget)
{
    const std::shared_ptr<const Theme> theme = ThemeScope::themeFor(widget);
    if (!theme) {
        // Before the first theme: the Material baseline, light or dark after the palette.
        const QPalette pal = widget ? widget->palette() : QApplication::palette();
        const bool dark = pal.color(QPalette::Window).lightness() < 128;
        static const auto light = baselineTokens(false, true);
        static const auto darkTokens = baselineTokens(true, true);
        return dark ? darkTokens : light;
    }
    // The global theme and the previews of a settings page: a small cache, looked up by identity.
    static CacheEntry cache[16];
    static int next = 0;
    const std::uint64_t generation = ThemeScope::generationFor(widget);
    for (CacheEntry& e : cache)
        if (e.theme == theme.get() && e.generation == generation && !e.keepAlive.expired())
            return e.tokens;
    CacheEntry& slot = cache[next];
    next = (next + 1) % 16;
    slot = {theme.get(), generation, theme, tokensFromTheme(*theme, generation)};
    return slot.tokens;
}

} // namespace material::detail
