/*
 * Turns a look, meaning a scheme, a Material version and a brightness, into a theme and applies it
 * to the whole application. The theme is built without touching shared state. Applying it then
 * updates g_current, which pages read through currentLook() for the colours of their own samples.
 */
#include "gallery_theme.h"

#include "gallery_fonts.h"
#include "seeded_roles.h"

#include <material/theme_host.h>
#include <material/theme_recipe.h>

namespace gallery {
namespace {

Look g_current;

} // namespace

QList<Look> looks()
{
    QList<Look> out;
    // Scheme varies slowest and brightness fastest, so the eight looks run from baseline-m3-light
    // to green-m2-dark.
    for (int scheme : {0, 1})
        for (bool m3 : {true, false})
            for (bool dark : {false, true}) {
                Look l;
                l.dark = dark;
                l.useMaterial3 = m3;
                l.scheme = scheme;
                l.name = QStringLiteral("%1-%2-%3").arg(scheme == 0 ? QStringLiteral("baseline") : QStringLiteral("green"),
                                                        m3 ? QStringLiteral("m3") : QStringLiteral("m2"),
                                                        dark ? QStringLiteral("dark") : QStringLiteral("light"));
                out.append(l);
            }
    return out;
}

material::Theme themeFor(const Look& look)
{
    const auto b = look.dark ? material::Brightness::dark : material::Brightness::light;
    material::ThemeRecipe recipe;
    recipe.brightness = b;
    recipe.useMaterial3 = look.useMaterial3;
    recipe.colors = look.scheme == 0 ? material::baselineColorRoles(b) : seededRoles(0xFF2E7D32, b);
    recipe.fontFamily = QString::fromLatin1(kInterfaceFamily);
    return material::buildTheme(recipe);
}

void applyLook(const Look& look)
{
    const material::Theme theme = themeFor(look);
    material::ThemeHost::instance().apply(theme);
    g_current = look;
    // Read after apply(), so the stored number is the host's value with this theme in place.
    g_current.generation = material::ThemeHost::instance().generation();
    g_current.primary = theme.color(material::Role::primary);
    g_current.secondaryContainer = theme.color(material::Role::secondaryContainer);
    g_current.onSecondaryContainer = theme.color(material::Role::onSecondaryContainer);
    g_current.surfaceContainerLow = theme.color(material::Role::surfaceContainerLow);
}

// The reference stays valid, but what it refers to changes with the next applyLook().
const Look& currentLook() { return g_current; }

} // namespace gallery
