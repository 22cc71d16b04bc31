/*
 * Ties the style layer's free functions to the ThemeHost singleton, and drops the generation
 * number that the change signal carries before it calls the listener.
 */
#include "theme_scope_registry.h"

#include "material/theme_host.h"

#include <QObject>

namespace material::detail {

std::shared_ptr<const Theme> globalTheme() { return ThemeHost::current(); }

std::uint64_t globalGeneration() { return ThemeHost::instance().generation(); }

void onGlobalThemeChange(QObject* receiver, std::function<void()> onChange)
{
    QObject::connect(&ThemeHost::instance(), &ThemeHost::themeChanged, receiver,
                     [f = std::move(onChange)](std::uint64_t) { f(); });
}

} // namespace material::detail
