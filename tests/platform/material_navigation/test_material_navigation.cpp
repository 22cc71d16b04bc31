// App bars, tab bars, the bottom bars, the rail and the drawers: sizes from their theme structs,
// selection, badges, keyboard paths, accessible names, and the modal drawer.
#include "support/test_main.h"

#include <material/components/app_bar.h>
#include <material/components/bottom_app_bar.h>
#include <material/components/bottom_navigation_bar.h>
#include <material/components/drawer.h>
#include <material/components/icon_button.h>
#include <material/components/navigation_bar.h>
#include <material/components/navigation_drawer.h>
#include <material/components/navigation_rail.h>
#include <material/components/tab_bar.h>
#include <material/components/tooltip.h>
#include <material/drag_marker.h>
#include <material/material_icons.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>
#include <material/theme_scope.h>

#include <motion/motion.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

using namespace material;

namespace {

// Builds a theme and hands it back without applying it. styleOverridesDeriveFromTheThemeInForce()
// needs that, as it compares widgets with the very theme it applied; the other tests go through
// applyTheme().
Theme themeWith(bool m3, bool dark, bool subThemes = false)
{
    ThemeRecipe r;
    r.useMaterial3 = m3;
    r.brightness = dark ? Brightness::dark : Brightness::light;
    // The roles are derived from r.brightness, so the brightness has to be set first. Swapped, a
    // dark recipe would get the colours of the recipe's default brightness.
    r.colors = baselineColorRoles(r.brightness);
    if (subThemes)
        r.subThemes = SubThemesOptions{};
    return buildTheme(r);
}

// Replaces the theme of the one ThemeHost in the process, so it reaches widgets that are already
// alive and outlasts the test that called it. cleanup() is what puts light Material 3 back.
void applyTheme(bool m3, bool dark = false)
{
    ThemeHost::instance().apply(themeWith(m3, dark));
}

// The third string is the badge text. This is the one shared destination that has it, so the badge
// test can compare its row with that of kTasks, and the text comes back as the accessible
// description "26".
const NavigationDestination kChat{QStringLiteral("chat_bubble"), QStringLiteral("Chat"), QStringLiteral("26")};
const NavigationDestination kTasks{QStringLiteral("beenhere"), QStringLiteral("Tasks")};
const NavigationDestination kFolder{QStringLiteral("create_new_folder"), QStringLiteral("Folder")};
const NavigationDestination kLogout{QStringLiteral("logout"), QStringLiteral("Logout")};

// Pixels of `img` inside `r` that are close to `c`.
int countColour(const QImage& img, const QRect& r, const QColor& c)
{
    int n = 0;
    // Clipping keeps pixelColor() within the image. When the two rectangles do not meet, the
    // intersection is empty, its bottom lies above its top, the loop does not run and the count is
    // 0.
    const QRect area = r.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            // Each channel may differ by up to 11, which lets slightly blended edge pixels count:
            // a red of 200 matches 189 to 211. Alpha is not compared.
            if (std::abs(p.red() - c.red()) < 12 && std::abs(p.green() - c.green()) < 12 && std::abs(p.blue() - c.blue()) < 12)
                ++n;
        }
    return n;
}

// A widget without an accessible interface gives an empty string, so a missing interface shows up
// as a failed comparison and not as a crash.
QString accessibleName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

} // namespace

// QTest keeps table cells in QVariants, so the enum must be a known metatype before addColumn and
// QFETCH use it. The macro specialises a Qt template and therefore stands at global scope, after
// the unnamed namespace has closed.
Q_DECLARE_METATYPE(material::TabBarIndicatorSize)

class TestMaterialNavigation : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. The icon font is loaded just when the output directory is
    // given in the environment; without it the suite still runs, and
    // destinationsSelectAndShowTheirBadges() stops ahead of its pixel checks if no font is
    // available.
    void initTestCase()
    {
        const QString out = qEnvironmentVariable("OSTRIVANE_OUT_DIR");
        if (!out.isEmpty())
            MaterialIcons::loadFontFrom(out + QStringLiteral("/fonts"));
    }
    // QTest calls this after each test function and after each data row, also when one has failed.
    // Tests that apply no theme of their own rely on it to start from light Material 3.
    void cleanup() { applyTheme(true); }

    void toolbarHeightsFollowTheStyleAndTheSize_data()
    {
        QTest::addColumn<bool>("m3");
        // The size travels as an int and is cast back in the test, because AppBar::Size is not
        // declared as a metatype here. The values streamed into a row must follow the order of
        // these columns.
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("toolbar");
        QTest::addColumn<double>("expanded");
        QTest::newRow("plain M3") << true << int(AppBar::Size::regular) << 64.0 << 64.0;
        QTest::newRow("plain M2") << false << int(AppBar::Size::regular) << 56.0 << 56.0;
        QTest::newRow("small M3") << true << int(AppBar::Size::small) << 56.0 << 56.0;
        QTest::newRow("small M2") << false << int(AppBar::Size::small) << 56.0 << 56.0;
        QTest::newRow("medium") << true << int(AppBar::Size::medium) << 64.0 << 112.0;
        // Same numbers as the Material 3 row: the medium bar's 64 and 112 do not depend on the
        // style, while the regular bar goes from 64 to 56.
        QTest::newRow("medium M2") << false << int(AppBar::Size::medium) << 64.0 << 112.0;
        QTest::newRow("large") << true << int(AppBar::Size::large) << 64.0 << 152.0;
    }
    void toolbarHeightsFollowTheStyleAndTheSize()
    {
        QFETCH(bool, m3);
        QFETCH(int, size);
        QFETCH(double, toolbar);
        QFETCH(double, expanded);
        applyTheme(m3);
        // The regular size is a plain AppBar with no scroll view and so no expanded height. Its
        // rows return early and leave the expanded column unchecked; the other sizes are built
        // through ScrollingAppBar.
        if (AppBar::Size(size) == AppBar::Size::regular) {
            AppBar bar(QStringLiteral("AppBar"));
            // Two comparisons on purpose: this one shows that the height is taken from the theme,
            // the next one pins the number itself, so a wrong value in the theme would not pass
            // unseen.
            QCOMPARE(bar.toolbarHeight(), ThemeHost::current()->appBar.height);
            QCOMPARE(bar.toolbarHeight(), toolbar);
            QCOMPARE(bar.sizeHint().height(), int(toolbar));
            return;
        }
        ScrollingAppBar view(AppBar::Size(size), QStringLiteral("SliverAppBar"));
        QCOMPARE(view.bar()->toolbarHeight(), toolbar);
        QCOMPARE(view.expandedHeight(), expanded);
        // The view asks for the height of its expanded bar, so at rest nothing of the bar is cut
        // off.
        QCOMPARE(view.sizeHint().height(), int(expanded));
    }

    void scrollingCollapsesAPinnedBarToItsToolbarAndMovesASmallOneAway()
    {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* medium = new ScrollingAppBar(AppBar::Size::medium, QStringLiteral("SliverAppBar.medium"));
        auto* small = new ScrollingAppBar(AppBar::Size::small, QStringLiteral("SliverAppBar"));
        layout->addWidget(medium);
        layout->addWidget(small);
        host.resize(400, 300);
        host.show();
        // Heights are meaningful once the window is up and its layout has run; before that the
        // bars may still have their default geometry.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(medium->bar()->height(), 112);
        QVERIFY(!medium->bar()->isScrolledUnder());

        medium->verticalScrollBar()->setValue(20);
        // Each pixel scrolled comes off the bar: 112 - 20 = 92.
        QCOMPARE(medium->bar()->height(), 92);
        medium->verticalScrollBar()->setValue(medium->verticalScrollBar()->maximum());
        // The scroll range is exactly what the bar can lose, 112 - 64 = 48, so the end of the
        // range and the fully collapsed bar coincide.
        QCOMPARE(medium->verticalScrollBar()->maximum(), 48);
        QCOMPARE(medium->bar()->height(), 64);  // pinned at its toolbar
        QVERIFY(medium->bar()->isScrolledUnder());

        small->verticalScrollBar()->setValue(small->verticalScrollBar()->maximum());
        // The small bar is not pinned, so its range is its whole height of 56 and not a difference
        // between two heights.
        QCOMPARE(small->verticalScrollBar()->maximum(), 56);
        // QRect::bottom() is y + height - 1. A bar 56 high that has moved up by 56 ends at -1, so
        // a negative bottom means that no row of it is left in view.
        QVERIFY(small->bar()->geometry().bottom() < 0);  // scrolled out of view
    }

    void scrolledUnderRaisesTheBarAndTintsItUnderMaterial3Only_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::newRow("M3") << true;
        QTest::newRow("M2") << false;
    }
    void scrolledUnderRaisesTheBarAndTintsItUnderMaterial3Only()
    {
        QFETCH(bool, m3);
        applyTheme(m3);
        // A copy of the theme's style, taken before anything scrolls, is the yardstick for the
        // bar's resting and raised states.
        const AppBarTheme style = ThemeHost::current()->appBar;
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* bar = new AppBar(QStringLiteral("AppBar"));
        auto* text = new QPlainTextEdit;
        // 200 lines are far more than a 300 high window can show, which gives the scroll bar
        // enough range to accept the value 10 below.
        text->setPlainText(QString(QStringLiteral("line\n")).repeated(200));
        layout->addWidget(bar);
        layout->addWidget(text);
        // Ties the bar to the editor's scroll position. The bar and the editor are mere siblings
        // in the layout, so without this call scrolling would not reach the bar.
        bar->followScrollArea(text);
        host.resize(300, 300);
        host.show();
        QCOMPARE(bar->currentElevation(), style.elevation);
        QCOMPARE(bar->currentBackground(), style.background);

        // QPlainTextEdit scrolls vertically by lines, so this is ten lines and not ten pixels.
        // What counts for the bar is that the value is no longer zero.
        text->verticalScrollBar()->setValue(10);
        QVERIFY(bar->isScrolledUnder());
        QCOMPARE(bar->currentElevation(), style.scrolledUnderElevation);
        // One comparison serves both rows: the left side says whether the colour changed, and m3
        // says whether it should have.
        QCOMPARE(bar->currentBackground() != style.background, m3);  // M2 light takes no tint
        // Back at the top the bar must drop its raised state again; being scrolled under follows
        // the position and is not latched.
        text->verticalScrollBar()->setValue(0);
        QVERIFY(!bar->isScrolledUnder());
        QCOMPARE(bar->currentBackground(), style.background);
    }

    void appBarPaintsTheThemesEffectiveBackgroundAndColoursItsIconButtons_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("role");
        QTest::newRow("light M2: primary") << false << false << int(Role::primary);
        QTest::newRow("dark M2: surface") << false << true << int(Role::surface);
        QTest::newRow("light M3: surface") << true << false << int(Role::surface);
    }
    void appBarPaintsTheThemesEffectiveBackgroundAndColoursItsIconButtons()
    {
        QFETCH(bool, m3);
        QFETCH(bool, dark);
        QFETCH(int, role);
        applyTheme(m3, dark);
        const auto theme = ThemeHost::current();
        // Checks the theme before the widget, so that a wrong role is told apart from a bar that
        // paints the wrong colour.
        QCOMPARE(theme->appBar.background, theme->color(Role(role)));
        AppBar bar(QStringLiteral("AppBar"));
        auto* menu = new IconButton(QStringLiteral("menu"));
        bar.setLeading(menu);
        auto* search = new IconButton(QStringLiteral("search"));
        bar.addActionWidget(search);
        bar.resize(400, int(bar.toolbarHeight()));
        const QImage img = bar.grab().toImage();
        // The point is half way along the 400 wide bar and 5 below its top edge, away from the
        // buttons at both ends, so it samples bare background. grab() renders the bar without
        // showing it.
        QCOMPARE(img.pixelColor(200, 5).rgb(), bar.currentBackground().rgb());
        // A raised Material 2 bar lightens in the dark; otherwise the colour is the theme's own.
        if (!m3 && dark)
            QVERIFY(bar.currentBackground().lightness() > theme->appBar.background.lightness());
        else
            QCOMPARE(bar.currentBackground(), theme->appBar.background);
        // The buttons were made without any colour. Leading and action buttons take theirs from
        // two separate fields of the bar's theme, so each is checked against its own.
        QCOMPARE(menu->contentColour(), theme->appBar.icon);
        QCOMPARE(search->contentColour(), theme->appBar.actionsIcon);
        QVERIFY(search->geometry().right() > menu->geometry().right());

        bar.setLayoutDirection(Qt::RightToLeft);
        // Stricter than the left-to-right check: the whole search button must lie left of the
        // whole menu button, so the two may not overlap either.
        QVERIFY(search->geometry().right() < menu->geometry().left());  // mirrored
        QCOMPARE(accessibleName(&bar), QStringLiteral("AppBar"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&bar)->role(), QAccessible::ToolBar);
    }

    void tabIndicatorFollowsTheWidthRuleAndWeight_data()
    {
        QTest::addColumn<TabBarIndicatorSize>("size");
        QTest::addColumn<double>("weight");
        QTest::newRow("tab wide, M2 weight") << TabBarIndicatorSize::tab << 2.0;
        QTest::newRow("label wide, M3 weight") << TabBarIndicatorSize::label << 3.0;
    }
    void tabIndicatorFollowsTheWidthRuleAndWeight()
    {
        QFETCH(TabBarIndicatorSize, size);
        QFETCH(double, weight);
        TabBar bar;
        bar.addTab(kChat);
        bar.addTab(kTasks);
        bar.addTab(kFolder);
        // Starts from the theme's own style so that the width rule and the weight are the two
        // things that differ from the default.
        TabBarTheme style = ThemeHost::current()->tabBar;
        style.indicatorSize = size;
        style.indicatorWeight = weight;
        bar.setTabBarTheme(style);
        bar.resize(600, bar.sizeHint().height());
        // Equal widths, not scrollable.
        QCOMPARE(bar.tabRect(0).width(), 200);
        // Three tabs share 600 pixels, 200 each; the last one is measured too, to show that it
        // takes no remainder.
        QCOMPARE(bar.tabRect(2).width(), 200);
        const QRectF ind = bar.indicatorRect();
        QCOMPARE(ind.height(), weight);
        // The indicator stands on the bar's lower edge. QRectF::bottom() is y plus height, without
        // the -1 of QRect, so it equals the bar's height exactly.
        QCOMPARE(ind.bottom(), double(bar.height()));
        if (size == TabBarIndicatorSize::tab) {
            QCOMPARE(ind.width(), 200.0);
        } else {
            // The label's width depends on the font, so a range is checked: at least 24, and well
            // short of the 200 wide tab.
            QVERIFY(ind.width() >= 24 && ind.width() < 100);
            // A narrow indicator is centred under its tab. The first tab covers 0 to 200, hence
            // 100; this also shows that the first tab is current without being chosen.
            QCOMPARE(ind.center().x(), 100.0);
        }
    }

    void tabHeightsAndTheSlidingIndicator()
    {
        applyTheme(false);
        TabBar textOnly;
        // An empty icon name makes a text-only tab, which is 48 high against 72 for icon and text.
        textOnly.addTab({QString(), QStringLiteral("Only text")});
        QCOMPARE(textOnly.tabHeight(), 48);
        TabBar bar;
        bar.addTab(kChat);
        bar.addTab(kTasks);
        bar.addTab(kFolder);
        QCOMPARE(bar.tabHeight(), 72);  // icon and text, Material 2
        bar.resize(300, bar.tabHeight());
        QSignalSpy changed(&bar, &TabBar::currentChanged);
        QTest::mouseClick(bar.tabWidget(2), Qt::LeftButton);
        QCOMPARE(bar.currentIndex(), 2);
        QCOMPARE(changed.count(), 1);
        // Compared with no waiting, so the indicator must already have arrived: with animations
        // off a selection takes effect at once.
        QCOMPARE(bar.indicatorRect(), bar.restingIndicatorRect(2));
        bar.setLayoutDirection(Qt::RightToLeft);
        // Each tab is 100 wide in a 300 wide bar, so mirrored the first one covers 200 to 299.
        QCOMPARE(bar.tabRect(0).left(), 200);  // the first tab at the right
        applyTheme(true);  // restyled in place: the selection stays
        QCOMPARE(bar.tabHeight(), 64);
        QCOMPARE(bar.currentIndex(), 2);
    }

    void elasticIndicatorStretchesOnTheWay()
    {
        TabBar bar;
        bar.addTab(kChat);
        bar.addTab(kTasks);
        bar.addTab(kFolder);
        TabBarTheme style = ThemeHost::current()->tabBar;
        style.indicatorSize = TabBarIndicatorSize::tab;
        style.indicatorAnimation = TabIndicatorAnimation::elastic;
        bar.setTabBarTheme(style);
        bar.resize(300, bar.tabHeight());
        bar.show();
        // Must come before the selection changes, or the indicator would jump straight to its end
        // and there would be no stretched state to catch.
        motion::setAnimationsEnabled(true);
        bar.setCurrentIndex(2);
        QTest::qWait(120);
        // The rectangle is sampled before animations are turned off again, and they are turned off
        // before the check, since a failing check returns at once and would leave them on for the
        // tests that follow.
        const QRectF mid = bar.indicatorRect();
        motion::setAnimationsEnabled(false);
        // A tab is 300 / 3 = 100 wide; the extra half pixel keeps rounding from passing as a
        // stretch.
        QVERIFY2(mid.width() > 100.5, qPrintable(QString::number(mid.width())));  // wider than one tab
        QTRY_COMPARE(bar.indicatorRect(), bar.restingIndicatorRect(2));
    }

    void tabsAndDestinationsWorkFromTheKeyboard()
    {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* tabs = new TabBar;
        tabs->addTab(kChat);
        tabs->addTab(kTasks);
        auto* nav = new NavigationBar;
        nav->addDestination(kChat);
        nav->addDestination(kTasks);
        nav->addDestination(kFolder);
        layout->addWidget(tabs);
        layout->addWidget(nav);
        host.resize(400, 300);
        host.show();
        // focusWidget() is null while no window of the application is active, so being exposed is
        // not enough for this test.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        tabs->tabWidget(0)->setFocus(Qt::TabFocusReason);
        // Arrow keys move the focus within a bar. The index is checked after Space, the key that
        // selects.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), tabs->tabWidget(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(tabs->currentIndex(), 1);
        // One tab stop per bar: Tab leaves the tab bar for the navigation bar's selected item.
        QCOMPARE(tabs->tabWidget(0)->focusPolicy() & Qt::TabFocus, 0);
        QVERIFY(tabs->tabWidget(1)->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), nav->destinationWidget(0));
        // End goes to the last destination and Return selects it, so index 2 proves both keys.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(nav->selectedIndex(), 2);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(nav->destinationWidget(2));
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Folder"));
        QCOMPARE(a->role(), QAccessible::PageTab);
        // Selection is also told to assistive tools, as the checked state of a page tab.
        QVERIFY(a->state().checked);
    }

    void destinationsSelectAndShowTheirBadges()
    {
        NavigationDrawer drawer;
        drawer.addSpacing(16);
        drawer.addDestination(kChat);
        drawer.addDestination(kTasks);
        drawer.addDivider();
        drawer.addDestination(kFolder);
        drawer.addDestination(kLogout);
        drawer.setFixedHeight(280);
        drawer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drawer));
        QCOMPARE(drawer.count(), 4);  // the gap and the divider are no destinations
        QSignalSpy selected(&drawer, &NavigationDrawer::destinationSelected);
        // Index 3 is Logout, as spacing and dividers take no index. Were they counted, this would
        // hit another row.
        QTest::mouseClick(drawer.destinationWidget(3), Qt::LeftButton);
        QCOMPARE(drawer.selectedIndex(), 3);
        QCOMPARE(selected.takeFirst().at(0).toInt(), 3);
        QVERIFY(!drawer.indicatorRect(3).isEmpty());
        QVERIFY(drawer.indicatorRect(0).isEmpty());

        QAccessibleInterface* chat = QAccessible::queryAccessibleInterface(drawer.destinationWidget(0));
        QCOMPARE(chat->text(QAccessible::Name), QStringLiteral("Chat"));
        // The badge goes into the description and stays out of the name, which remains plain
        // "Chat".
        QCOMPARE(chat->text(QAccessible::Description), QStringLiteral("26"));
        if (!MaterialIcons::fontAvailable())
            return;
        // The badge's fill shows at the top-end corner of the Chat icon only.
        const QColor badge = ThemeHost::current()->badge.background;
        QWidget* chatRow = drawer.destinationWidget(0);
        QWidget* tasksRow = drawer.destinationWidget(1);
        // The badge is small and its edges are blended, so a lower bound is used and not an exact
        // count. Row 3 is selected, so neither of the two rows compared has a selection indicator
        // that could add matching pixels.
        QVERIFY(countColour(chatRow->grab().toImage(), chatRow->rect(), badge) > 20);
        QCOMPARE(countColour(tasksRow->grab().toImage(), tasksRow->rect(), badge), 0);
    }

    void navigationBarIndicatorGrowsOnSelectionAndLabelsFollowTheBehaviour()
    {
        NavigationBar bar;
        bar.addDestination(kChat);
        bar.addDestination(kTasks);
        bar.addDestination(kFolder);
        bar.resize(360, 80);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.height(), int(ThemeHost::current()->navigationBar.height));
        motion::setAnimationsEnabled(true);
        bar.setSelectedIndex(1);
        // Read straight after the selection, before the event loop can run the animation, so it is
        // the width from which the indicator grows.
        const double start = bar.indicatorRect(1).width();
        QTRY_COMPARE(bar.indicatorRect(1).width(), ThemeHost::current()->navigationBar.indicatorWidth);
        motion::setAnimationsEnabled(false);
        // Shows that the indicator really grew; a jump to full width would satisfy the wait above
        // just as well.
        QVERIFY(start < ThemeHost::current()->navigationBar.indicatorWidth);
        QVERIFY(bar.indicatorRect(0).isEmpty());

        NavigationBarTheme style = ThemeHost::current()->navigationBar;
        style.labelBehavior = NavigationBarLabelBehavior::onlyShowSelected;
        // A style set on the bar replaces the theme's for this bar. Destination 1 is still
        // selected and keeps its label, while destination 0 loses its own.
        bar.setNavigationBarTheme(style);
        QVERIFY(bar.showsLabel(1));
        QVERIFY(!bar.showsLabel(0));
    }

    void bottomNavigationBarSelects()
    {
        applyTheme(false);
        BottomNavigationBar bar;
        bar.addDestination({QStringLiteral("chat_bubble"), QStringLiteral("Chat"), QStringLiteral("3")});
        bar.addDestination(kTasks);
        bar.addDestination(kFolder);
        bar.resize(360, bar.sizeHint().height());
        QCOMPARE(bar.sizeHint().height(), int(ThemeHost::current()->bottomNavigationBar.height));
        QSignalSpy selected(&bar, &BottomNavigationBar::destinationSelected);
        QTest::mouseClick(bar.destinationWidget(2), Qt::LeftButton);
        QCOMPARE(bar.selectedIndex(), 2);
        QCOMPARE(selected.count(), 1);
        bar.setLayoutDirection(Qt::RightToLeft);
        // Mirrored order is checked by position: the first destination now lies to the right of
        // the last.
        QVERIFY(bar.destinationWidget(0)->x() > bar.destinationWidget(2)->x());
    }

    void railExtendsToItsWidthRuleAndCollapsesToTheThemeMinimum_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::newRow("M3") << true;
        QTest::newRow("M2") << false;
    }
    void railExtendsToItsWidthRuleAndCollapsesToTheThemeMinimum()
    {
        QFETCH(bool, m3);
        applyTheme(m3);
        NavigationRail rail;
        rail.addDestination({QStringLiteral("chat_bubble"), QStringLiteral("Chat"), QStringLiteral("5")});
        rail.addDestination(kTasks);
        rail.addDestination(kFolder);
        rail.addDestination(kLogout);
        // The collapsed width depends on the style, 80 or 72. The next check ties it to the
        // theme's minimum.
        QCOMPARE(rail.sizeHint().width(), m3 ? 80 : 72);
        QCOMPARE(rail.collapsedWidth(), ThemeHost::current()->navigationRail.minWidth);
        rail.setLabelType(NavigationRailLabelType::none);
        QCOMPARE(Tooltip::of(rail.destinationWidget(0))->text(), QStringLiteral("Chat"));  // no label shown
        rail.setMinExtendedWidth(150);
        rail.setExtended(true);
        // The tooltip object stays attached and just loses its text, so it can be filled again
        // when the label is no longer visible.
        QVERIFY(Tooltip::of(rail.destinationWidget(0))->text().isEmpty());  // the label is beside it
        // The minimum is a lower bound: long labels may make the extended rail wider than 150.
        QVERIFY(rail.sizeHint().width() >= 150);
        QCOMPARE(rail.extension(), 1.0);
        // No value means that the rail falls back to the theme, which is different from setting a
        // number that happens to be the same.
        rail.setMinExtendedWidth(std::nullopt);  // the theme's extended minimum
        QCOMPARE(rail.extendedWidth(), ThemeHost::current()->navigationRail.minExtendedWidth);
        rail.setExtended(false);
        QCOMPARE(rail.sizeHint().width(), m3 ? 80 : 72);

        // The rail is never shown, so it needs a size of its own before the click for its
        // destinations to be laid out.
        rail.resize(rail.sizeHint().width(), 400);
        QTest::mouseClick(rail.destinationWidget(3), Qt::LeftButton);
        QCOMPARE(rail.selectedIndex(), 3);
        rail.setLabelType(NavigationRailLabelType::all);
        QCOMPARE(rail.labelType(), NavigationRailLabelType::all);
        // Clears the explicit label type, so neither "all" nor the earlier "none" lingers and the
        // theme decides again.
        rail.setLabelType(std::nullopt);
        QCOMPARE(rail.labelType(), ThemeHost::current()->navigationRail.labelType);
    }

    void drawerWidthComesFromTheDrawerTheme_data()
    {
        QTest::addColumn<bool>("m3");
        QTest::addColumn<int>("width");
        QTest::newRow("M3") << true << 360;
        QTest::newRow("M2") << false << 304;
    }
    void drawerWidthComesFromTheDrawerTheme()
    {
        QFETCH(bool, m3);
        QFETCH(int, width);
        applyTheme(m3);
        Drawer drawer;
        NavigationDrawer nav;
        QCOMPARE(drawer.sizeHint().width(), width);
        QCOMPARE(nav.sizeHint().width(), width);
        // A local theme with another width restyles the drawer in place.
        ThemeScope::set(&drawer, std::make_shared<Theme>(ThemeHost::current()->withDrawerWidth(280)));
        QCOMPARE(drawer.sizeHint().width(), 280);
    }

    void modalDrawerOpensFromTheStartEdgeAndClosesByScrimOrEscape()
    {
        QWidget host;
        host.resize(800, 500);
        auto* field = new QPlainTextEdit(&host);
        auto* drawer = new NavigationDrawer;
        drawer->addDestination(kChat);
        drawer->addDestination(kTasks);
        // Declared after the host, so it is destroyed before it, while the overlay and the strip
        // it works with still have their window.
        DrawerScaffold scaffold(&host, drawer);
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        field->setFocus();
        QVERIFY(!scaffold.overlay()->isVisible());
        // The strip is marked as handling drags itself; it lies on the left edge, the start edge
        // in left-to-right layout.
        QVERIFY(ownsDrag(scaffold.edgeSwipeArea()));
        QCOMPARE(scaffold.edgeSwipeArea()->x(), 0);

        QSignalSpy changed(&scaffold, &DrawerScaffold::openChanged);
        scaffold.open();
        QVERIFY(scaffold.isOpen());
        QVERIFY(scaffold.overlay()->isVisible());
        // Fully open with no waiting: the theme's width of 360 and the whole height of the host.
        QCOMPARE(drawer->geometry(), QRect(0, 0, 360, 500));
        QCOMPARE(QApplication::focusWidget(), drawer->destinationWidget(0));  // focus moves into the drawer
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(drawer->isAncestorOf(QApplication::focusWidget()));  // and stays there while it is open
        // x = 600 lies beyond the 360 wide drawer, so the click lands on the scrim.
        QTest::mouseClick(scaffold.overlay(), Qt::LeftButton, {}, QPoint(600, 250));
        QVERIFY(!scaffold.isOpen());
        QVERIFY(!scaffold.overlay()->isVisible());
        QCOMPARE(QApplication::focusWidget(), field);  // and returns

        scaffold.open();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!scaffold.isOpen());
        // Two openings and two closings, one signal each.
        QCOMPARE(changed.count(), 4);

        // A swipe from the start edge past half the drawer's width opens it; right to left the
        // edge and the drawer are on the right.
        host.setLayoutDirection(Qt::RightToLeft);
        QWidget* strip = scaffold.edgeSwipeArea();
        QCOMPARE(strip->geometry().right(), 799);
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(10, 100));
        // Built by hand so that the move carries a held left button, with no button as its own
        // cause. It goes 250 to the left, inwards from the right edge, and 250 / 360 is about 0.69
        // of the drawer's width, past the half.
        QMouseEvent move(QEvent::MouseMove, QPointF(10 - 250, 100), strip->mapToGlobal(QPointF(10 - 250, 100)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(strip, &move);
        QVERIFY(scaffold.openness() > 0.5);
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(10 - 250, 100));
        QVERIFY(scaffold.isOpen());
        // The drawer covers the last 360 of 800 pixels, so it starts at x = 440.
        QCOMPARE(drawer->geometry(), QRect(800 - 360, 0, 360, 500));
    }

    void modalDrawerCastsItsShadowOnTheScrim()
    {
        applyTheme(false);  // the Material 2 drawer is raised with a shadow
        QWidget host;
        host.resize(600, 300);
        auto* drawer = new Drawer;
        DrawerScaffold scaffold(&host, drawer);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        scaffold.open();
        const QImage img = scaffold.overlay()->grab().toImage();
        // QRect::right() is the drawer's last own column, so edge + 3 is just outside it and edge
        // - 20 well inside.
        const int edge = drawer->geometry().right();
        // The scrim darkens both points equally, so a darker pixel near the drawer can only come
        // from its shadow. With a 304 wide drawer the points are x = 306 and x = 453, both within
        // the 600 wide host.
        QVERIFY2(img.pixelColor(edge + 3, 150).lightness() < img.pixelColor(edge + 150, 150).lightness(),
                 "no shadow beside the drawer");
        QCOMPARE(img.pixelColor(edge - 20, 150).rgb(), drawer->surfaceColour().rgb());
    }

    void bottomAppBarHasTheThemeHeightAndIsAToolbar()
    {
        // A fresh bar is made under each style, so this checks construction and not restyling.
        for (bool m3 : {true, false}) {
            applyTheme(m3);
            BottomAppBar bar;
            bar.addWidget(new IconButton(QStringLiteral("menu")));
            bar.addStretch();
            QCOMPARE(bar.sizeHint().height(), int(ThemeHost::current()->bottomAppBar.height));
            QCOMPARE(QAccessible::queryAccessibleInterface(&bar)->role(), QAccessible::ToolBar);
        }
    }
    // A function-style override derives its look from the theme in force, so a fixed look
    // follows a change of theme.
    void styleOverridesDeriveFromTheThemeInForce()
    {
        // The overrides below capture this by reference and run whenever a style is resolved, so
        // it has to outlive the widgets. Being declared first, it is destroyed last.
        auto tertiary = [](const Theme& t) { return t.color(Role::tertiary); };
        AppBar appBar(QStringLiteral("Bar"));
        // The pattern for each override: copy the style of the theme passed in, change one colour,
        // return it. What is not changed still comes from that theme.
        appBar.setStyleOverride([&](const Theme& t) { auto s = t.appBar; s.background = tertiary(t); return s; });
        BottomAppBar bottomAppBar;
        bottomAppBar.setStyleOverride([&](const Theme& t) { auto s = t.bottomAppBar; s.colour = tertiary(t); return s; });
        TabBar tabBar;
        tabBar.setStyleOverride([&](const Theme& t) { auto s = t.tabBar; s.indicator = tertiary(t); return s; });
        BottomNavigationBar bottomNav;
        bottomNav.setStyleOverride([&](const Theme& t) { auto s = t.bottomNavigationBar; s.background = tertiary(t); return s; });
        NavigationBar navBar;
        navBar.setStyleOverride([&](const Theme& t) { auto s = t.navigationBar; s.background = tertiary(t); return s; });
        NavigationRail rail;
        rail.setStyleOverride([&](const Theme& t) { auto s = t.navigationRail; s.background = tertiary(t); return s; });
        Drawer drawer;
        drawer.setStyleOverride([&](const Theme& t) { auto s = t.drawer; s.background = tertiary(t); return s; });
        NavigationDrawer navDrawer;
        navDrawer.setStyleOverride([&](const Theme& t) { auto s = t.navigationDrawer; s.background = tertiary(t); return s; });
        QWidget target;
        auto* tip = Tooltip::attach(&target, QStringLiteral("Tip"));
        tip->setStyleOverride([&](const Theme& t) { auto s = t.tooltip; s.background = tertiary(t); return s; });
        for (bool dark : {false, true}) {
            const Theme theme = themeWith(true, dark);
            ThemeHost::instance().apply(theme);
            // Lets events posted by the theme change arrive before the styles are read.
            QApplication::processEvents();
            const QRgb want = tertiary(theme).rgba();
            QCOMPARE(appBar.appBarTheme().background.rgba(), want);
            QCOMPARE(bottomAppBar.bottomAppBarTheme().colour.rgba(), want);
            QCOMPARE(tabBar.tabBarTheme().indicator.rgba(), want);
            QCOMPARE(bottomNav.bottomNavigationBarTheme().background.rgba(), want);
            QCOMPARE(navBar.navigationBarTheme().background.rgba(), want);
            QCOMPARE(rail.navigationRailTheme().background.rgba(), want);
            QCOMPARE(drawer.drawerTheme().background.rgba(), want);
            QCOMPARE(navDrawer.navigationDrawerTheme().background.rgba(), want);
            QCOMPARE(tip->style().background.rgba(), want);
            // A field that no override touches must follow the theme as well, which shows that the
            // override adds to the theme's style and does not freeze a copy.
            QCOMPARE(rail.navigationRailTheme().minWidth, theme.navigationRail.minWidth);
        }
        // An empty function removes the override, and the rail goes back to the plain theme, here
        // the dark one from the last round.
        rail.setStyleOverride({});
        QCOMPARE(rail.navigationRailTheme().background.rgba(), ThemeHost::current()->navigationRail.background.rgba());
    }
};

OSTRIVANE_TEST_MAIN(TestMaterialNavigation)
#include "test_material_navigation.moc"
