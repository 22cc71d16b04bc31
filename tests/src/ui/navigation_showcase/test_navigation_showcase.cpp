// The navigation and app-bar previews: their texts, badges, bar heights, the app-bar colour
// rule, local selection, the rail's expand switch, and the drawers without their explanation.
#include "support/test_main.h"

#include "core/scroll_behavior.h"
#include "ui/screen/widget_showcase/widget/app_bar_showcase.h"
#include "ui/screen/widget_showcase/widget/navigation_showcase.h"

#include <material/components/app_bar.h>
#include <material/components/bottom_app_bar.h>
#include <material/components/bottom_navigation_bar.h>
#include <material/components/drawer.h>
#include <material/components/explanation_header.h>
#include <material/components/icon_button.h>
#include <material/components/list_tile.h>
#include <material/components/navigation_bar.h>
#include <material/components/navigation_drawer.h>
#include <material/components/navigation_rail.h>
#include <material/components/tab_bar.h>
#include <material/components/tooltip.h>
#include <material/material_icons.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDir>
#include <QLabel>
#include <QScrollBar>

using namespace ostrivane;
using namespace material;

namespace {

// Builds the navigation and app-bar previews, drives them with simulated clicks and drags, and
// compares what their widgets report or paint. A test that depends on a certain theme makes one
// with themeWith() and hands it to the process-wide ThemeHost before it creates the preview, and
// cleanup() puts light M3 back afterwards. Badges are read through the accessibility interface and
// texts from the labels, so most checks need no picture. Tests that click or grab pixels show the
// preview and wait until its window is exposed first.
Theme themeWith(bool m3, bool dark, std::optional<QColor> appBarColour = std::nullopt)
{
    ThemeRecipe r;
    r.useMaterial3 = m3;
    r.brightness = dark ? Brightness::dark : Brightness::light;
    // Reads the brightness set one line above, so the order matters: the colour roles and the
    // brightness must describe the same light or dark scheme.
    r.colors = baselineColorRoles(r.brightness);
    // With nullopt the recipe carries no app-bar colour of its own and buildTheme() falls back to
    // its rule; a value here takes precedence over that rule.
    r.schemeLevel.appBarBackground = appBarColour;
    return buildTheme(r);
}

// Returns the accessible description of a destination or tab, which is where the badge text is
// exposed. The widget must have an accessible interface, because the pointer is used directly.
QString badgeOf(QWidget* destination)
{
    return QAccessible::queryAccessibleInterface(destination)->text(QAccessible::Description);
}

// Compares whole label texts, case included, over all descendants at any depth. Hidden labels
// count too, so a match proves that the text exists, not that it can be seen.
bool hasText(QWidget* w, const QString& text)
{
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == text)
            return true;
    return false;
}

// Saves a picture of `w` when OSTRIVANE_SHOT_DIR names a folder, for looking at by hand.
void shoot(QWidget* w, const QString& name)
{
    // An unset or empty variable ends the function before anything is grabbed, so ordinary runs
    // write no files.
    const QString dir = qEnvironmentVariable("OSTRIVANE_SHOT_DIR");
    if (dir.isEmpty())
        return;
    // mkpath() creates missing parent folders and also succeeds when the folder is already there,
    // so it can run for every picture.
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration. It finds
// initTestCase, cleanup and the slots ending in _data by name, so renaming one of them quietly
// takes away its effect.
class TestNavigationShowcase : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. The icon fonts are loaded only if the output folder is
    // given, so that saved pictures show real icons.
    void initTestCase()
    {
        const QString out = qEnvironmentVariable("OSTRIVANE_OUT_DIR");
        if (!out.isEmpty())
            MaterialIcons::loadFontFrom(out + QStringLiteral("/fonts"));
    }
    // Runs after every test function and every data row, after a failed one too, so a theme set by
    // one test cannot leak into the next. The very first test runs before any cleanup and
    // therefore sees the host's initial theme.
    void cleanup()
    {
        ThemeHost::instance().apply(themeWith(true, false));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The previews are never shown here: badges and names must be available as soon as the widgets
    // are constructed.
    void destinationsAndTabsCarryTheirBadges()
    {
        BottomNavigationBarShowcase bottom;
        NavigationBarShowcase nav;
        NavigationRailShowcase rail(350);
        NavigationDrawerShowcase drawer;
        TabBarForAppBarShowcase appBarTabs;
        TabBarForBackgroundShowcase surfaceTabs;
        QCOMPARE(badgeOf(bottom.bar()->destinationWidget(0)), QStringLiteral("3"));
        QCOMPARE(badgeOf(nav.bar()->destinationWidget(0)), QStringLiteral("12"));
        QCOMPARE(badgeOf(rail.rail()->destinationWidget(0)), QStringLiteral("5"));
        QCOMPARE(badgeOf(drawer.drawer()->destinationWidget(0)), QStringLiteral("26"));
        QCOMPARE(badgeOf(appBarTabs.findChild<TabBar*>()->tabWidget(0)), QStringLiteral("18"));
        // The badge is free text rather than a number, so the plus sign has to come through
        // unchanged.
        QCOMPARE(badgeOf(surfaceTabs.findChild<TabBar*>()->tabWidget(0)), QStringLiteral("+99"));
        // Destinations without a badge must report an empty description, not a zero or a repeated
        // label.
        for (QWidget* w : {bottom.bar()->destinationWidget(1), nav.bar()->destinationWidget(2)})
            QVERIFY(badgeOf(w).isEmpty());
        // Index 3 is the destination that selectingLogoutOnlyMovesTheSelection() clicks later, so
        // this check also pins down what that index means.
        QCOMPARE(QAccessible::queryAccessibleInterface(rail.rail()->destinationWidget(3))->text(QAccessible::Name),
                 QStringLiteral("Logout"));
    }

    // Supplies the rows for the test of the same name, which Qt Test runs once for each of them.
    void appBarsHaveTheirTitlesAndToolbarHeights_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::newRow("M3") << true;
        QTest::newRow("M2") << false;
    }
    void appBarsHaveTheirTitlesAndToolbarHeights()
    {
        QFETCH(bool, m3);
        // Applied before the preview is constructed, so the bars are built under the design the
        // row asks for.
        ThemeHost::instance().apply(themeWith(m3, false));
        AppBarShowcase showcase;
        showcase.resize(500, showcase.sizeHint().height());
        showcase.show();
        QVERIFY(QTest::qWaitForWindowExposed(&showcase));
        shoot(&showcase, QStringLiteral("app-bars-") + (m3 ? "m3" : "m2"));
        const QList<AppBar*> bars = showcase.findChildren<AppBar*>();
        // A failed QCOMPARE returns from the test, so the lists compared below have exactly four
        // entries once this line has passed.
        QCOMPARE(bars.size(), 4);
        QStringList titles;
        QList<double> toolbars;
        // Collects values in the order findChildren() returns the bars, so the two comparisons
        // after the loop also fix the order of the bars.
        for (AppBar* bar : bars) {
            titles << bar->title();
            toolbars << bar->toolbarHeight();
            QVERIFY(qobject_cast<IconButton*>(bar->leading()));
            QCOMPARE(bar->actionWidgets().size(), 1);
        }
        QCOMPARE(titles, (QStringList{"AppBar", "SliverAppBar", "SliverAppBar.medium", "SliverAppBar.large"}));
        // Only the first, plain bar depends on the design: 64 in M3 and 56 in M2. The three
        // scrolling bars keep 56, 64 and 64 in both rows.
        QCOMPARE(toolbars, (QList<double>{m3 ? 64.0 : 56.0, 56, 64, 64}));
        // Looked up by object name, which equals the title, so a renamed preview makes this
        // pointer null.
        auto* large = showcase.findChild<ScrollingAppBar*>(QStringLiteral("SliverAppBar.large"));
        QVERIFY(large->isPinned());
        QCOMPARE(large->height(), 152);  // the view is as tall as the expanded bar
        QVERIFY(!showcase.findChild<ScrollingAppBar*>(QStringLiteral("SliverAppBar"))->isPinned());
    }

    void draggingAScrollingBarCollapsesIt()
    {
        // Must be installed before the press, because this behaviour is what turns a mouse drag
        // into scrolling. The local object lives until the test ends.
        AppScrollBehavior behavior;
        behavior.install();
        AppBarShowcase showcase;
        showcase.resize(500, showcase.sizeHint().height());
        showcase.show();
        QVERIFY(QTest::qWaitForWindowExposed(&showcase));
        auto* large = showcase.findChild<ScrollingAppBar*>(QStringLiteral("SliverAppBar.large"));
        AppBar* bar = large->bar();
        // Press on the headline area (no button there) and drag upwards.
        const QPoint from(250, 120);
        // The start is kept in global coordinates because the bar shrinks during the drag. Each
        // step maps the global point back into the bar, so the pointer path stays straight
        // whatever the bar does.
        const QPoint start = bar->mapToGlobal(from);
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        // Ten steps of 6 pixels: the first lies 6 above the start, the last 60 above it, which is
        // where the release follows.
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(bar, bar->mapFromGlobal(start - QPoint(0, 6 * i)));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(start - QPoint(0, 60)));
        // Only bounds are checked: the view has scrolled, and the bar is lower than its expanded
        // 152 but not below its 64 pixel toolbar.
        QVERIFY(large->verticalScrollBar()->value() > 0);
        QVERIFY(bar->height() < 152);
        QVERIFY(bar->height() >= 64);
    }

    // The app-bar tab bar stands on primary in a light M2 theme without an app-bar colour, on
    // surface in M3 or dark, and on the theme's app-bar colour whenever one is set.
    void tabBarInAppBarStandsOnTheEffectiveAppBarColour_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("ownColour");
        QTest::addColumn<int>("role");
        QTest::newRow("light M2") << false << false << false << int(Role::primary);
        QTest::newRow("light M3") << true << false << false << int(Role::surface);
        QTest::newRow("dark M2") << false << true << false << int(Role::surface);
        // A role of -1 means that the row names none. Without an own colour the test then expects
        // surface, so this row checks the same role as the dark M2 row.
        QTest::newRow("dark M3") << true << true << false << -1;
        QTest::newRow("own colour, light M2") << false << false << true << -1;
        QTest::newRow("own colour, dark M3") << true << true << true << -1;
    }
    void tabBarInAppBarStandsOnTheEffectiveAppBarColour()
    {
        QFETCH(bool, m3);
        QFETCH(bool, dark);
        QFETCH(bool, ownColour);
        QFETCH(int, role);
        const QColor own(0x20, 0x80, 0x60);
        // Wrapping the colour in std::optional gives both branches of the conditional a common
        // type; a bare QColor and nullopt have none.
        ThemeHost::instance().apply(themeWith(m3, dark, ownColour ? std::optional(own) : std::nullopt));
        // Fetched after apply(), so the expected role colour comes from the theme under test.
        const auto theme = ThemeHost::current();
        // An own colour wins whatever the role says. Otherwise light M2 gives primary, and -1 is
        // turned into surface before it can be used as a Role.
        const QColor expected = ownColour ? own : theme->color(role >= 0 ? Role(role) : Role::surface);
        TabBarForAppBarShowcase showcase(false);
        showcase.resize(500, showcase.sizeHint().height());
        showcase.show();
        QVERIFY(QTest::qWaitForWindowExposed(&showcase));
        auto* bar = showcase.findChild<AppBar*>();
        QCOMPARE(bar->height(), 130);
        QCOMPARE(bar->title(), QStringLiteral("TabBar in AppBar"));
        QCOMPARE(bar->findChild<TabBar*>()->count(), 3);
        // rgb() leaves out the alpha value, so the comparison is about red, green and blue only.
        QCOMPARE(theme->appBar.background.rgb(), expected.rgb());
        // What shows is that colour as the raised bar paints it (lighter when raised in M2 dark).
        const QImage img = showcase.grab().toImage();
        // The sample point is the middle of the 500 pixel width, 4 pixels from the top, which
        // requires the bar to start at the upper edge of the preview.
        QCOMPARE(img.pixelColor(250, 4).rgb(), bar->currentBackground().rgb());
        // Skips just the dark M2 row. Own colour in dark M3 is still compared, since m3 is true
        // there.
        if (m3 || !dark)
            QCOMPARE(img.pixelColor(250, 4).rgb(), expected.rgb());
        if (m3 && !dark && !ownColour)
            shoot(&showcase, QStringLiteral("tabs-in-app-bar"));
    }

    void selectingLogoutOnlyMovesTheSelection()
    {
        NavigationRailShowcase rail(350);
        NavigationDrawerShowcase drawer;
        rail.resize(500, rail.sizeHint().height());
        drawer.resize(400, drawer.sizeHint().height());
        rail.show();
        drawer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drawer));
        QTest::mouseClick(rail.rail()->destinationWidget(3), Qt::LeftButton);
        QCOMPARE(rail.selectedIndex(), 3);
        // The preview and the rail each report an index. Both are compared so that they cannot
        // drift apart after a click.
        QCOMPARE(rail.rail()->selectedIndex(), 3);
        QVERIFY(!rail.isExtended());
        QTest::mouseClick(drawer.drawer()->destinationWidget(3), Qt::LeftButton);
        QCOMPARE(drawer.selectedIndex(), 3);
        // The drawer still has its four destinations, and both previews stay visible: choosing
        // Logout neither removes nor closes anything.
        QCOMPARE(drawer.drawer()->count(), 4);
        QVERIFY(rail.isVisible() && drawer.isVisible());
    }

    void theSwitchExtendsAndCollapsesTheRail()
    {
        // A copy, so changing its label type further down leaves the host's theme alone and
        // reaches the rail only through setNavigationRailTheme().
        NavigationRailTheme style = ThemeHost::current()->navigationRail;
        NavigationRailShowcase showcase(350);
        showcase.resize(600, showcase.sizeHint().height());
        showcase.show();
        QVERIFY(QTest::qWaitForWindowExposed(&showcase));
        QCOMPARE(showcase.findChild<QWidget*>()->height() >= 0, true);
        SwitchListTile* tile = showcase.extendSwitch();
        QCOMPARE(tile->title(), QStringLiteral("Expand and collapse"));
        QCOMPARE(tile->subtitle(), QStringLiteral("ON to expand  OFF to collapse\nOnly used for local control of Rail presentation."));
        QVERIFY(!tile->isChecked());
        NavigationRail* rail = showcase.rail();
        QCOMPARE(rail->width(), int(style.minWidth));
        QCOMPARE(rail->labelType(), style.labelType);

        // The extended flag has to change with the click itself, while the width is polled by
        // QTRY_VERIFY because it may need some time to grow.
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(showcase.isExtended());
        QTRY_VERIFY(rail->width() >= 150);
        // An extended rail reports no label type of its own; the theme's type returns when it
        // collapses.
        QCOMPARE(rail->labelType(), NavigationRailLabelType::none);
        shoot(&showcase, QStringLiteral("rail-extended"));

        // Collapsing restores the theme's label type, whatever it is.
        style.labelType = NavigationRailLabelType::all;
        // Given to the rail while it is extended, so the check after the next click fails if the
        // old label type was merely remembered from before the expansion.
        rail->setNavigationRailTheme(style);
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(!showcase.isExtended());
        QCOMPARE(rail->labelType(), NavigationRailLabelType::all);
        QTRY_COMPARE(rail->width(), int(style.minWidth));
        // The rail area clips at the given height.
        QCOMPARE(rail->parentWidget()->parentWidget()->height(), 350);
    }

    void drawersWithoutExplanationAreJustTheirDrawer()
    {
        // Both passes find the header and its heading, so with false the header still exists and
        // only reports that it is not shown.
        for (bool shown : {true, false}) {
            DrawerShowcase plain(shown);
            NavigationDrawerShowcase nav(shown);
            plain.resize(500, plain.sizeHint().height());
            nav.resize(500, nav.sizeHint().height());
            QCOMPARE(plain.findChild<ExplanationHeader*>()->isShown(), shown);
            QCOMPARE(plain.findChild<ExplanationHeader*>()->heading(), QStringLiteral("Drawer"));
            QCOMPARE(nav.findChild<ExplanationHeader*>()->heading(), QStringLiteral("NavigationDrawer"));
            if (!shown) {
                // Without the explanation the wanted height is exactly 280, the drawer area alone;
                // with it the height must be larger.
                QCOMPARE(plain.sizeHint().height(), 280);
                QCOMPARE(nav.sizeHint().height(), 280);
            } else {
                QVERIFY(plain.sizeHint().height() > 280);
            }
            auto* label = plain.findChild<Drawer*>()->findChild<QLabel*>();
            QCOMPARE(label->text(), QStringLiteral("Drawer"));
            QCOMPARE(plain.findChild<Drawer*>()->sizeHint().width(), int(ThemeHost::current()->drawer.width));
        }
    }

    void bottomBarsSelectLocallyAndTheCommandBarHasItsTooltips()
    {
        BottomAppBarShowcase command(true);
        QStringList tips;
        // Every button in the bar must have a tooltip, because its text is read directly. The
        // order of the texts is the order in which findChildren() returns the buttons.
        for (IconButton* b : command.findChild<BottomAppBar*>()->findChildren<IconButton*>())
            tips << Tooltip::of(b)->text();
        QCOMPARE(tips, (QStringList{"Open navigation menu", "Search", "Favorite"}));
        QCOMPARE(command.findChild<ExplanationHeader*>()->heading(), QStringLiteral("BottomAppBar"));

        NavigationBarShowcase nav;
        BottomNavigationBarShowcase bottom;
        // The casts give the braced list a single element type, since the two previews are
        // different classes.
        for (QWidget* w : {static_cast<QWidget*>(&nav), static_cast<QWidget*>(&bottom)}) {
            w->resize(400, w->sizeHint().height());
            w->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&bottom));
        QVERIFY(hasText(&nav, QStringLiteral("Behind NavBar")));
        QVERIFY(hasText(&bottom, QStringLiteral("Behind Bottom")));
        QTest::mouseClick(nav.bar()->destinationWidget(2), Qt::LeftButton);
        QTest::mouseClick(bottom.bar()->destinationWidget(1), Qt::LeftButton);
        QCOMPARE(nav.selectedIndex(), 2);
        QCOMPARE(bottom.selectedIndex(), 1);
        shoot(&nav, QStringLiteral("navigation-bar"));
        shoot(&bottom, QStringLiteral("bottom-navigation-bar"));
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in this .cpp; without it
// the meta-object code would be missing at link time.
OSTRIVANE_TEST_MAIN(TestNavigationShowcase)
#include "test_navigation_showcase.moc"
