/*
 * Stacks two tab bar previews and five navigation previews in the single-card body. Spacing is
 * explicit because the body's column adds none: 16 between previews, 24 before the heading and 8
 * after it.
 */
#include "ui/screen/widget_showcase/tab_widget_screen.h"

#include "ui/screen/widget_showcase/showcase_parts.h"
#include "ui/screen/widget_showcase/widget/app_bar_showcase.h"
#include "ui/screen/widget_showcase/widget/navigation_showcase.h"

namespace ostrivane {

TabWidgetScreen::TabWidgetScreen(QWidget* parent) : SingleCardPage(QStringLiteral("TabWidget"), parent)
{
    setObjectName(QStringLiteral("TabWidgetScreen"));
    add(new TabBarForAppBarShowcase(true));
    addGap(16);
    add(new TabBarForBackgroundShowcase(true));
    addGap(24);
    add(showcase::sectionHeading(QStringLiteral("Navigation Components"), Qt::AlignHCenter));
    addGap(8);
    add(new BottomNavigationBarShowcase(true));
    addGap(16);
    add(new NavigationBarShowcase(true));
    addGap(16);
    add(new NavigationRailShowcase(350, true));
    addGap(16);
    add(new NavigationDrawerShowcase(true));
    addGap(16);
    add(new DrawerShowcase(true));
    // Last, as it puts the filled body into the page.
    finish();
}

} // namespace ostrivane
