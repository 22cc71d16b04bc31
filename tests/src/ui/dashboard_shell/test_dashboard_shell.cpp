// The dashboard shell in a real window: scaffold states by window size, the menu by pointer
// and keyboard, the app-bar actions and tools, the reset question and the language switch.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"

#include "app/theme/theme_controller.h"
#include "app/view/dashboard_app.h"
#include "core/app_fonts.h"
#include "core/service_locator.h"
#include "generated/app_localization.h"
#include "generated/codegen_loader.h"
#include "router/app_router.h"
#include "ui/screen/dashboard/dashboard_screen.h"
#include "ui/screen/dashboard/views/appbar_grid_menu_botton_widget.h"
#include "ui/screen/dashboard/views/appbar_notification_widget.h"
#include "ui/widget/app_large_dropdown_widget.h"
#include "ui/widget/app_search_bar_widget.h"
#include "ui/widget/dialogs/reset_settings_dialog.h"
#include "ui/widget/responsive/responsive_scaffold.h"

#include <material/components/app_bar.h>
#include <material/components/drawer.h>
#include <material/components/icon_button.h>
#include <material/components/tooltip.h>
#include <material/components/overlay_host.h>
#include <material/material_icons.h>
#include <material/theme_host.h>
#include <motion/motion.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

using namespace ostrivane;

namespace {

// A running application in a top-level window: the box in a fresh folder, the registry
// filled, the root built and the dashboard on show.
struct Shell {
    // Holds the box file for the whole life of the shell. Its controller is moved out in the
    // constructor, after which the store serves only to settle pending writes and read the file's
    // bytes.
    themetest::Store store;
    std::unique_ptr<l10n::Localization> loc;
    // Not owned here: the constructor hands the router and the controller to the service locator,
    // so both pointers are good until the destructor resets it.
    AppRouter* router = nullptr;
    ThemeController* controller = nullptr;
    std::unique_ptr<QWidget> window;
    // A child of the window, so it dies with `window` and is never deleted by hand.
    DashboardApp* app = nullptr;

    // Builds everything in dependency order: registry cleared, controller loaded, texts made
    // current, root built, router registered, window shown. The root takes the router by
    // reference, so the router has to exist before the root although it is registered after it.
    explicit Shell(QSize size = {1280, 800})
    {
        // The registry is shared by the whole process, so whatever the test before left in it has
        // to go before this shell registers its own objects.
        serviceLocator().reset();
        auto ownRouter = std::make_unique<AppRouter>();
        router = ownRouter.get();
        controller = &serviceLocator().registerSingleton(std::move(store.controller));
        controller->loadAll();
        auto options = appLocalizationOptions();
        // With saving off and no reader for a saved choice, each shell starts from the locale
        // given to `init`, whatever language an earlier test picked.
        options.saveLocale = false;
        options.readSaved = nullptr;
        loc = std::make_unique<l10n::Localization>(std::move(options));
        loc->init("en_US");
        // A plain pointer is stored globally here. It is set before any widget is built, and the
        // destructor clears it before `loc` is freed.
        l10n::Localization::setCurrent(loc.get());
        window = std::make_unique<QWidget>();
        window->resize(size);
        // The splash page starts its timer only with a registered router: registered after
        // the root, the dashboard opens here at once.
        app = new DashboardApp(*router, *controller, *loc, window.get());
        serviceLocator().registerSingleton(std::move(ownRouter));
        auto* l = new QVBoxLayout(window.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(app);
        window->show();
        // Replaces the first page with the dashboard. The events are then run so that the page is
        // laid out and visible before a test measures it.
        router->replace(DashboardRoute());
        QCoreApplication::processEvents();
    }
    // The order matters: dialogs close while their window still lives, then the widgets go, then
    // the router and controller they refer to, and last the current localization. The members,
    // `loc` among them, are freed only after this body has ended.
    ~Shell()
    {
        material::OverlayHost::wholeWindowHost() ? material::OverlayHost::wholeWindowHost()->closeAll() : void();
        window.reset();
        // Running events by hand does not carry out `deleteLater` requests the way a return to the
        // event loop does, so they are flushed here while the registry is still filled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        serviceLocator().reset();
        l10n::Localization::setCurrent(nullptr);
    }

    // Looks the screen up afresh at each call, since navigation can remove it. The result is null
    // once another page has replaced the dashboard, so `scaffold()` may be called only while the
    // dashboard exists.
    DashboardScreen* shell() const { return window->findChild<DashboardScreen*>(); }
    ResponsiveScaffold* scaffold() const { return shell()->scaffold(); }
    // Runs the pending events after the resize, so the new layout is in place when the caller
    // reads widths on its next line.
    void resize(QSize size)
    {
        window->resize(size);
        QCoreApplication::processEvents();
    }
    // Gives the length of the box file as a mark for "nothing written since" checks and for
    // `keysWritten`. Pending writes are settled first, or a late one would be counted against the
    // next step; settling is not const, hence the cast.
    qint64 boxSize() const
    {
        const_cast<themetest::Store&>(store).settle();
        return store.fileBytes().size();
    }
    // Lists the keys of the records after byte `from`. That offset must fall on the border between
    // two records, as a value from `boxSize()` does; one inside a record would be parsed from its
    // middle.
    QList<QByteArray> keysWritten(qsizetype from) const
    {
        const_cast<themetest::Store&>(store).settle();
        return themetest::keysOf(themetest::framesOf(store.fileBytes().mid(from)));
    }
};

// Gives the topmost modal, or null when there is no host or nothing is open, so it serves both to
// reach a dialog and to prove that it has closed.
QWidget* openDialog()
{
    auto* host = material::OverlayHost::wholeWindowHost();
    return host ? host->topModal() : nullptr;
}

// Finds a button by object name rather than by its text, so the lookup does not depend on the
// language. Null means no open dialog or no button of that name.
QAbstractButton* dialogButton(const char* name)
{
    QWidget* d = openDialog();
    return d ? d->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
}

// Sends press and release, then runs the events, so that whatever the key queued has happened
// before the next check.
void pressKey(QWidget* w, Qt::Key key)
{
    QTest::keyClick(w, key);
    QCoreApplication::processEvents();
}

} // namespace

// The tests share no shell: those that need a window build their own `Shell` as a local, whose
// destructor clears the global state again. The functions ending in `_data` fill the table for the
// test of the same name.
class TestDashboardShell : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. Text and icon fonts come from the same folder of the build
    // output, which the environment variable has to name.
    void initTestCase()
    {
        fonts::setFontDirectory(qEnvironmentVariable("OSTRIVANE_OUT_DIR") + "/fonts");
        material::MaterialIcons::loadFontFrom(qEnvironmentVariable("OSTRIVANE_OUT_DIR") + "/fonts");
    }

    // Pairs of rows sit on both sides of a limit: 1078 and 1079 for the tools, 1199 and 1200 for
    // the full menu. `rail` is the width of the icon rail, `panel` the width the side menu takes
    // on screen.
    void windowDecidesRailMenusAndTools_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("rail");
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("userMenu");
        QTest::addColumn<bool>("tools");
        QTest::newRow("1280x800") << QSize(1280, 800) << 66 << 280 << true << true;
        // Same width as the row above, so the height alone narrows the rail from 66 to 52 and
        // swaps the user menu for the overflow button. The menu panel and the tools stay, as they
        // follow the width.
        QTest::newRow("1280x650 compact") << QSize(1280, 650) << 52 << 280 << false << true;
        QTest::newRow("1078x800") << QSize(1078, 800) << 66 << 66 << true << false;
        QTest::newRow("1079x800") << QSize(1079, 800) << 66 << 66 << true << true;
        QTest::newRow("1200 full menu") << QSize(1200, 800) << 66 << 280 << true << true;
        QTest::newRow("1199 rail") << QSize(1199, 800) << 66 << 66 << true << true;
        // Below the rail's range the panel takes no room at all; the menu is then reached through
        // the drawer.
        QTest::newRow("500 hidden") << QSize(500, 800) << 52 << 0 << false << false;
    }
    void windowDecidesRailMenusAndTools()
    {
        QFETCH(QSize, size);
        QFETCH(int, rail);
        QFETCH(int, panel);
        QFETCH(bool, userMenu);
        QFETCH(bool, tools);
        Shell s(size);
        DashboardScreen* shell = s.shell();
        QVERIFY(shell);
        // The router takes the shell's first page stack as its child stack.
        QCOMPARE(shell->findChild<routing::PageStack*>(), shell->childStack());
        QCOMPARE(s.router->childStackNames(), QStringList{"CryptoDashboardRoute"});
        QCOMPARE(s.scaffold()->railWidth(), rail);
        QCOMPARE(s.scaffold()->panelWidth(), panel);
        QCOMPARE(shell->userMenuButton()->isVisible(), userMenu);
        // Exactly one of the two buttons is on show, so the user's actions can be reached at every
        // size.
        QCOMPARE(shell->overflowButton()->isVisible(), !userMenu);
        // Without room the tools do not exist rather than being hidden, so callers of `megaMenu()`
        // and `searchBar()` have to expect null.
        QCOMPARE(shell->megaMenu() != nullptr, tools);
        QCOMPARE(shell->searchBar() != nullptr, tools);
        QVERIFY(shell->notificationBell()->isVisible());
        // The title shows while the full menu is not on screen.
        QCOMPARE(s.scaffold()->appBar()->title(), panel == 280 ? QString() : QString("Ostrivane"));
    }

    // Follows one scaffold through its states. Wide, the toggle goes 280, 66, 280; at 900 it goes
    // from 66 to 0, and the drawer takes over until its own button brings the rail back.
    void sideToggleRailAndDrawer()
    {
        Shell s({1280, 800});
        ResponsiveScaffold* sc = s.scaffold();
        sc->sideMenu()->toggleButton()->click();
        QCOMPARE(sc->panelWidth(), 66);
        QCOMPARE(sc->appBar()->title(), QString("Ostrivane"));
        sc->sideMenu()->toggleButton()->click();
        QCOMPARE(sc->panelWidth(), 280);

        // Narrow: the rail hides, and only then does the drawer button appear.
        s.resize({900, 800});
        QCOMPARE(sc->panelWidth(), 66);
        // While the rail is visible there is no drawer button and no edge swipe, so the menu
        // cannot be open twice.
        QVERIFY(!sc->drawerButton());
        QVERIFY(!sc->drawer()->isEdgeSwipeEnabled());
        sc->sideMenu()->toggleButton()->click();
        QCOMPARE(sc->panelWidth(), 0);
        QVERIFY(sc->drawerButton());
        QVERIFY(sc->drawer()->isEdgeSwipeEnabled());
        sc->drawerButton()->click();
        QVERIFY(sc->drawer()->isOpen());
        QCOMPARE(sc->drawerMenu()->width(), 280);
        QVERIFY(sc->drawerMenu()->showsHeader());

        // A choice in the drawer closes it and navigates; the rail stays hidden.
        auto* landing = sc->drawerMenu()->rowFor("fileManager");
        QVERIFY(landing);
        QTest::mouseClick(landing, Qt::LeftButton, {}, QPoint(60, landing->height() / 2));
        QVERIFY(!sc->drawer()->isOpen());
        QCOMPARE(s.router->childStackNames(), QStringList{"FileManagerRoute"});
        QCOMPARE(sc->panelWidth(), 0);

        // The drawer's own button closes it and brings the rail back 246 ms later.
        sc->openDrawer();
        sc->drawerMenu()->toggleButton()->click();
        QVERIFY(!sc->drawer()->isOpen());
        // The drawer is closed at once but the rail is still away, because its return waits for a
        // timer. The next line polls for the 66.
        QCOMPARE(sc->panelWidth(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(sc->panelWidth(), 66, 1000);
        QVERIFY(!sc->drawerButton());

        // Every resize decides from the width alone.
        sc->sideMenu()->toggleButton()->click();
        // The toggle just before hid the rail by hand. At 500 the width is 0 anyway, and back at
        // 900 the rail returns, which shows that the hidden state is not carried over a resize.
        s.resize({500, 800});
        QCOMPARE(sc->panelWidth(), 0);
        s.resize({900, 800});
        QCOMPARE(sc->panelWidth(), 66);
    }

    // The other tests read widths right after a click, which works only with animations off. This
    // one turns them on to see the width travel from 280 to 66 and back.
    void panelWidthAnimatesWhenAnimationsRun()
    {
        Shell s({1280, 800});
        ResponsiveScaffold* sc = s.scaffold();
        // Switched on only after the shell is built, so the opening of the window is not animated
        // and the menu starts at its full 280.
        motion::setAnimationsEnabled(true);
        QElapsedTimer clock;
        clock.start();
        sc->toggleSideMenu();
        QCOMPARE(sc->panelWidth(), 280); // starts from where it is
        QTRY_COMPARE_WITH_TIMEOUT(sc->panelWidth(), 66, 2000);
        // A lower bound on the time: a width that jumped would also end at 66, but far sooner than
        // 200 ms.
        QVERIFY(clock.elapsed() >= 200);
        QVERIFY(sc->appBar()->title() == "Ostrivane");
        sc->toggleSideMenu();
        QTRY_COMPARE_WITH_TIMEOUT(sc->panelWidth(), 280, 2000);
        // The switch is global, so it has to be off again before the next test reads a width
        // directly after a click.
        motion::setAnimationsEnabled(false);
    }

    void railRestoreTimerDiesWithTheScaffold()
    {
        // Held by pointer so that the shell can be destroyed in the middle of the test, while the
        // timer is still running.
        auto s = std::make_unique<Shell>(QSize(900, 800));
        s->scaffold()->sideMenu()->toggleButton()->click();
        s->scaffold()->openDrawer();
        // Closes the drawer and thereby starts the delayed return of the rail; the shell is
        // destroyed directly afterwards.
        s->scaffold()->toggleDrawerMenu();
        s.reset();
        QTest::qWait(400); // the 246 ms timer must not reach a deleted scaffold
    }

    // Checks that the menu and the router move together: a choice sets both the selected entry and
    // the page, and the mark on the group moves from the old parent to the new one.
    void menuHighlightAndNavigationByKeyboard()
    {
        Shell s({1280, 800});
        AppMenu* menu = s.scaffold()->sideMenu();
        QCOMPARE(menu->selectedMenu(), MainMenuType::cryptoDashboard);
        // The group of the highlighted sub-entry is drawn selected.
        QWidget* dashboards = menu->rowFor("dashboard");
        QVERIFY(QAccessible::queryAccessibleInterface(dashboards)->state().selected);

        // Open "App" (the ecommerce group) and choose Customers with the keyboard only.
        QWidget* ecommerce = menu->rowFor("ecommerce");
        ecommerce->setFocus(Qt::TabFocusReason);
        // Return opens the group; its sub-entries are visible only from then on.
        pressKey(ecommerce, Qt::Key_Return);
        QVERIFY(QAccessible::queryAccessibleInterface(ecommerce)->state().expanded);
        QWidget* customers = menu->rowFor("customers");
        QVERIFY(customers->isVisible());
        // One Tab from the open group has to land on something inside the menu. Focus is then set
        // on Customers directly, so the test does not depend on how many stops lie between.
        QTest::keyClick(ecommerce, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next && menu->isAncestorOf(next));
        customers->setFocus(Qt::TabFocusReason);
        pressKey(customers, Qt::Key_Space);
        QCOMPARE(menu->selectedMenu(), MainMenuType::customers);
        QCOMPARE(s.router->childStackNames(), QStringList{"CustomerRoute"});
        QVERIFY(QAccessible::queryAccessibleInterface(ecommerce)->state().selected);
        QVERIFY(!QAccessible::queryAccessibleInterface(dashboards)->state().selected);

        // Push entries cover the shell; the landing page takes its place.
        QWidget* auth = menu->rowFor("auth");
        QTest::mouseClick(auth, Qt::LeftButton, {}, QPoint(100, auth->height() / 2));
        QTest::mouseClick(menu->rowFor("login"), Qt::LeftButton);
        // Login lies on top of the dashboard in the outer stack, so one `pop` uncovers the same
        // shell and `menu` stays valid for the next click.
        QCOMPARE(s.router->stackNames(), (QStringList{"DashboardRoute", "LoginRoute"}));
        QVERIFY(s.router->pop());
        // Turns null by itself when the screen is deleted, which is what the end of the test
        // checks; a plain pointer could not tell.
        QPointer<DashboardScreen> shell = s.shell();
        QTest::mouseClick(menu->rowFor("landling"), Qt::LeftButton);
        QCOMPARE(s.router->stackNames(), QStringList{"LandingRoute"});
        // The replaced page may be waiting for its deferred deletion, which has to be carried out
        // before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell);
    }

    // At 1100 the menu is a 66 wide rail with no room for sub-entries, so opening a group shows
    // them in a pop-up menu instead.
    void railGroupOpensAPopupBesideTheRail()
    {
        Shell s({1100, 800});
        AppMenu* menu = s.scaffold()->sideMenu();
        QCOMPARE(menu->width(), 66);
        QVERIFY(!menu->showsHeader());
        QWidget* forms = menu->rowFor("form");
        forms->setFocus(Qt::TabFocusReason);
        pressKey(forms, Qt::Key_Return);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->actions().size(), 6);
        // The row's right edge, at x = 66, is turned into screen coordinates; the pop-up may
        // overlap it by one pixel at most.
        QVERIFY(popup->geometry().left() >= forms->mapToGlobal(QPoint(66, 0)).x() - 1);
        popup->actions().at(3)->trigger(); // Repeater
        QCOMPARE(s.router->childStackNames(), QStringList{"NestedFormRoute"});
        QCOMPARE(menu->selectedMenu(), MainMenuType::repeaterForm);
        // Triggering the action in code bypasses the menu's own mouse and key handling, so the
        // pop-up is closed by hand.
        popup->close();
    }

    // Goes through the visible widgets that the Tab key can reach and asks each for a name a
    // screen reader can speak. A failure reports class and object name, as there is no other hint
    // which widget it was.
    void everyControlHasAnAccessibleName()
    {
        Shell s({1280, 800});
        QWidget* frame = s.shell();
        for (QWidget* w : frame->findChildren<QWidget*>()) {
            // The focus policies are bit flags, so this test also lets through widgets that take
            // focus by click or wheel in addition to Tab.
            if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->metaObject()->className() + QString(" ") + w->objectName()));
        }
    }

    // The icon shows where a press leads: a sun while dark, a moon while light. The mode is set to
    // dark first so the starting point does not depend on the system.
    void lightDarkSwitchWritesTheThemeMode()
    {
        Shell s({1280, 800});
        s.controller->setThemeMode(material::ThemeMode::dark);
        auto* sw = qobject_cast<material::IconButton*>(s.shell()->themeSwitch());
        QCOMPARE(sw->iconName(), QString("wb_sunny_outlined"));
        QCOMPARE(sw->toolTip(), QString("Select light/dark mode"));
        // Taken after the mode was set, so that write lies before the mark and only the click's
        // own write is counted.
        const qint64 before = s.boxSize();
        sw->click();
        QCOMPARE(s.controller->themeMode(), material::ThemeMode::light);
        QCOMPARE(s.keysWritten(before), QList<QByteArray>{"themeMode"});
        QCOMPARE(sw->iconName(), QString("bedtime_outlined"));

        // System mode: the first press picks the opposite of what is on screen.
        s.controller->setThemeMode(material::ThemeMode::system);
        // Read before the click, because the click changes it. The expectation is worked out from
        // the screen, so the test holds on a light and on a dark system.
        const bool darkNow = material::ThemeHost::current()->isDark();
        sw->click();
        QCOMPARE(s.controller->themeMode(), darkNow ? material::ThemeMode::light : material::ThemeMode::dark);
    }

    // Asks three times in one shell: Cancel, Escape, then Reset. The first two must leave the file
    // at the same length.
    void resetAsksAndCancelWritesNothing()
    {
        Shell s({1280, 800});
        s.controller->setThemeMode(material::ThemeMode::dark);
        const qint64 before = s.boxSize();
        QAction* reset = s.shell()->userMenu()->findChild<QAction*>("userResetSettings");
        QVERIFY(reset);

        reset->trigger();
        auto* dialog = qobject_cast<ResetSettingsDialog*>(openDialog());
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QString("Reset Theme Settings"));
        QCOMPARE(dialog->content(), QString("Reset all theme settings back to their default values?\n"
                                            "Persisted theme settings will also be updated to default values."));
        QCOMPARE(dialog->actions().size(), 2);
        QCOMPARE(dialog->actions()[0]->text(), QString("Cancel"));
        QCOMPARE(dialog->actions()[1]->text(), QString("Reset"));
        dialogButton("resetCancel")->click();
        QVERIFY(!openDialog());
        QCOMPARE(s.boxSize(), before);

        // Escape gives no answer: nothing changes either.
        reset->trigger();
        QVERIFY(openDialog());
        QTest::keyClick(openDialog(), Qt::Key_Escape);
        QVERIFY(!openDialog());
        QCOMPARE(s.boxSize(), before);
        QCOMPARE(s.controller->themeMode(), material::ThemeMode::dark);

        // Reset writes the changed setting only; the page and the highlight stay.
        const int rebuilds = s.app->rebuildCount();
        reset->trigger();
        dialogButton("resetConfirm")->click();
        QCOMPARE(s.controller->themeMode(), material::ThemeMode::system);
        // `before` is still the right mark, because neither Cancel nor Escape wrote anything. Only
        // the mode differed from its default, so it is the only key written.
        QCOMPARE(s.keysWritten(before), QList<QByteArray>{"themeMode"});
        // The root rebuilds exactly once, however many settings the reset goes through, and the
        // router keeps its page across that rebuild.
        QCOMPARE(s.app->rebuildCount(), rebuilds + 1);
        QCOMPARE(s.router->childStackNames(), QStringList{"CryptoDashboardRoute"});
        QCOMPARE(s.scaffold()->sideMenu()->selectedMenu(), MainMenuType::cryptoDashboard);
    }

    // Reaches the same dialog from the side menu: the group is opened first, since its entry is
    // visible only then.
    void resetLayoutEntryAsksTheSameQuestion()
    {
        Shell s({1280, 800});
        const qint64 before = s.boxSize();
        AppMenu* menu = s.scaffold()->sideMenu();
        QTest::mouseClick(menu->rowFor("layouts"), Qt::LeftButton, {}, QPoint(100, 20));
        QWidget* resetRow = menu->rowFor("restLayout");
        QVERIFY(resetRow->isVisible());
        QTest::mouseClick(resetRow, Qt::LeftButton);
        QVERIFY(qobject_cast<ResetSettingsDialog*>(openDialog()));
        // A tap on the barrier is no answer.
        QWidget* barrier = material::OverlayHost::wholeWindowHost()->barrierOf(openDialog());
        // The point is near the barrier's corner, away from the dialog, so the click lands on the
        // barrier itself.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!openDialog());
        QCOMPARE(s.boxSize(), before);
    }

    void languageButtonShowsCodeAndFlagCode()
    {
        Shell s({1280, 800});
        QAbstractButton* b = s.shell()->languageButton();
        QCOMPARE(b->text(), QString("EN"));
        // Chinese is the case where the flag file is not named after the language: "zh" gives
        // "zh-cn", while "de" stays "de".
        QCOMPARE(DashboardScreen::flagCode("zh"), QString("zh-cn"));
        QCOMPARE(DashboardScreen::flagCode("de"), QString("de"));
        // German is included although the menu does not offer it, because the button can still
        // show it when the locale is set in code, as happens below.
        for (const char* code : {"en", "ar", "zh", "hi", "es", "bn", "de"})
            QVERIFY2(QFile::exists(":/flags/" + DashboardScreen::flagCode(code) + ".svg"), code);
        QStringList names;
        for (QAction* a : s.shell()->languageMenu()->actions())
            names << a->text();
        QCOMPARE(names, (QStringList{"English", "Arabic", "Chinese", "Hindi", "Spanish", "Bengali"}));
        s.loc->setLocale("zh");
        QCOMPARE(b->text(), QString("ZH"));
        s.loc->setLocale("de");
        QCOMPARE(b->text(), QString("DE"));
        s.loc->setLocale("en");
    }

    // A language pick works in two steps: page and search bar change at once, the side menu only
    // after a delay. The test reads the menu label before, right after and well after the pick.
    void languagePickChangesPagesAtOnceAndTheMenuLater()
    {
        // Without a Spanish table no text would change, and the comparisons below would say
        // nothing about the menu.
        if (!CodegenLoader::availableLocales().contains("es"))
            QSKIP("no Spanish table in this build");
        Shell s({1280, 800});
        // Opens a page that has a heading to watch, so that the texts of the page can be compared
        // apart from those of the menu.
        QVERIFY(s.router->navigate("/dashboard/charts-route"));
        auto* heading = s.router->currentPage()->findChild<QLabel*>("placeholderHeading");
        const QString englishHeading = heading->text();
        AppMenu* menu = s.scaffold()->sideMenu();
        const QString englishLabel = QAccessible::queryAccessibleInterface(menu->rowFor("dashboard"))->text(QAccessible::Name);
        QCOMPARE(englishLabel, QString("Dashboards"));

        int notifications = 0;
        connect(s.controller, &ThemeController::changed, this, [&] { ++notifications; });
        auto* search = qobject_cast<AppSearchBar*>(s.shell()->searchBar());
        const QString englishHint = search->bar()->hintText();
        s.shell()->languageMenu()->findChild<QAction*>("language_es")->trigger();
        QCOMPARE(s.loc->locale(), QString("es"));
        QVERIFY(search->bar()->hintText() != englishHint); // the bar's texts follow at once
        QVERIFY(notifications >= 1); // setLanguage
        QVERIFY(heading->text() != englishHeading);
        QCOMPARE(QAccessible::queryAccessibleInterface(menu->rowFor("dashboard"))->text(QAccessible::Name), englishLabel);
        // After 1.5 seconds the label must still be English; the check after that allows another
        // 1.5 seconds. The refresh thus has to fall between about 1.5 and 3 seconds after the
        // pick.
        QTest::qWait(1500);
        QCOMPARE(QAccessible::queryAccessibleInterface(menu->rowFor("dashboard"))->text(QAccessible::Name), englishLabel);
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::queryAccessibleInterface(menu->rowFor("dashboard"))->text(QAccessible::Name)
                                     != englishLabel,
                                 1500);
        // This entry shows its text key itself rather than a translation, and the next one stays
        // English even in Spanish. Both are expected here, so a change of the tables will show up
        // in this test.
        QCOMPARE(QAccessible::queryAccessibleInterface(menu->rowFor("flatLayout"))->text(QAccessible::Name),
                 QString("menu.flatDesign"));
        QCOMPARE(QAccessible::queryAccessibleInterface(menu->rowFor("restLayout"))->text(QAccessible::Name),
                 QString("Reset Layout"));
        s.loc->setLocale("en");
    }

    // Picks a language, which starts the delayed menu refresh, and removes the shell before the
    // delay is over.
    void menuRefreshSkipsAShellThatIsGone()
    {
        Shell s({1280, 800});
        QPointer<DashboardScreen> shell = s.shell();
        shell->chooseLanguage("en");
        s.router->popAndPush(LandingRoute()); // the shell goes
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell);
        // Waits past the moment of the refresh. There is nothing to compare: the test passes if
        // the late refresh does not touch the deleted shell.
        QTest::qWait(2300);
    }

    // The height of 650 is chosen because it brings up the overflow menu. Its settings entry and
    // the button on the user card must both raise the same signal.
    void settingsHookFromOverflowAndUserCard()
    {
        Shell s({1280, 650});
        int asked = 0;
        connect(s.shell(), &DashboardScreen::settingsSheetRequested, this, [&] { ++asked; });
        s.shell()->overflowMenu()->findChild<QAction*>("overflowSettings")->trigger();
        QCOMPARE(asked, 1);
        auto* cardButton = s.scaffold()->sideMenu()->findChild<QAbstractButton*>("userCardSettings");
        QVERIFY(cardButton);
        cardButton->click();
        QCOMPARE(asked, 2);
        // "Change Theme" shows the settings page inside the shell.
        s.shell()->overflowMenu()->findChild<QAction*>("overflowChangeTheme")->trigger();
        QCOMPARE(s.router->childStackNames(), QStringList{"SettingRoute"});
        // The outer stack is unchanged, which proves that the settings page opened inside the
        // shell and did not cover it.
        QCOMPARE(s.router->stackNames(), QStringList{"DashboardRoute"});
        // "Dark Mode" does what the switch does.
        QAction* mode = s.shell()->overflowMenu()->findChild<QAction*>("overflowBrightness");
        QCOMPARE(mode->text(), QString("Dark Mode"));
        mode->trigger();
        QCOMPARE(s.controller->themeMode(), material::ThemeMode::dark);
        // The entry names the mode it leads to, so its text flips once the mode has changed.
        QCOMPARE(mode->text(), QString("Light Mode"));
    }

    // Opens the bell's panel, then checks its content and its place under the bell.
    void bellPanelOpensAndClosesOnAClickElsewhere()
    {
        Shell s({1280, 800});
        auto* drop = qobject_cast<AppbarNotificationDropDownWidget*>(s.shell()->notificationBell());
        QVERIFY(drop);
        // With animations off the bell's entrance has to be complete from the start.
        QCOMPARE(drop->bell()->entrance(), 1.0);
        QVERIFY(drop->bell()->badgeStyle().background == material::ThemeHost::current()->color(material::Role::primaryContainer));
        QTest::mouseClick(drop->bell(), Qt::LeftButton);
        QVERIFY(drop->isShowing());
        auto* panel = drop->panel()->findChild<AppbarNotificationWidget*>();
        QVERIFY(panel);
        QCOMPARE(panel->width(), 320);
        QCOMPARE(panel->findChildren<QWidget*>("notificationRow").size(), 4);
        QCOMPARE(panel->findChild<QLabel*>("notificationHeading")->text(), QString("You have 4 new notifications"));
        QCOMPARE(panel->findChild<QLabel*>("notificationFooter")->text(), QString("See all notifications"));
        // Centred under the bell.
        const QRect bellRect(drop->bell()->mapToGlobal(QPoint(0, 0)), drop->bell()->size());
        // Both centres are whole pixels, and a rectangle of even width has no middle pixel, so a
        // difference of one is rounding.
        QVERIFY(std::abs(panel->mapToGlobal(panel->rect().center()).x() - bellRect.center().x()) <= 1);
        drop->panel()->close(); // what a click outside a pop-up does
        QVERIFY(!drop->isShowing());
    }

    // Calls the placement directly with plain rectangles, so no window is needed. Start and end
    // swap sides when the reading direction turns.
    void panelPlacementFollowsTheReadingDirection_data()
    {
        // The number is cast to `MenuPosition` in the test, so the rows depend on the order of
        // that enum.
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QPoint>("topLeft");
        // Anchor at (100, 10), 40 x 40; panel 200 x 50; gap 16.
        QTest::newRow("bottomStart ltr") << 3 << false << QPoint(100, 66);
        // Below the anchor y is 10 + 40 + 16 = 66. Aligned by right edges, x is 100 + 40 - 200 =
        // -60; the function returns it as it is, without moving the panel back on screen.
        QTest::newRow("bottomStart rtl: right edges") << 3 << true << QPoint(-60, 66);
        QTest::newRow("bottomEnd ltr") << 4 << false << QPoint(-60, 66);
        // The anchor's middle is 100 + 20 = 120, less half the panel's 200, which gives 20.
        QTest::newRow("bottomCenter") << 5 << false << QPoint(20, 66);
        // Above the anchor the gap and the panel's own height are taken off: 10 - 16 - 50 = -56.
        QTest::newRow("topStart") << 0 << false << QPoint(100, -56);
        QTest::newRow("topEnd rtl") << 1 << true << QPoint(100, -56);
    }
    void panelPlacementFollowsTheReadingDirection()
    {
        QFETCH(int, position);
        QFETCH(bool, rtl);
        QFETCH(QPoint, topLeft);
        QCOMPARE(AppLargeDropDownWidget::place(MenuPosition(position), QRect(100, 10, 40, 40), QSize(200, 50),
                                               rtl ? Qt::RightToLeft : Qt::LeftToRight, 16),
                 topLeft);
    }

    // The comparison covers the order of the hits as well as their titles, so a different sorting
    // of the results fails too.
    void searchFindsMenuMembersByName_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("dash") << "dash"
                              << QStringList{"Ecommerce Dashboard", "Crm Dashboard", "Job Dashboard", "Project Dashboard",
                                             "Analytics Dashboard", "Crypto Dashboard", "Sales Dashboard", "Dashboard"};
        QTest::newRow("any case") << "eRRor" << QStringList{"Error404", "Error500", "Error"};
        // An empty result is one row with a message, not an empty list. The typed text appears in
        // it unchanged, markup characters included.
        QTest::newRow("no match, typed text kept plain") << "<b>zzz" << QStringList{"No results found for \"<b>zzz\""};
    }
    void searchFindsMenuMembersByName()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, titles);
        QStringList got;
        for (const auto& r : AppSearchBar::results(query))
            got << r.title;
        QCOMPARE(got, titles);
    }

    // Goes through the search from opening to choice. The page changes, while the highlight in the
    // side menu stays where it was.
    void searchChoiceNavigatesAndKeepsTheMenuHighlight()
    {
        Shell s({1280, 800});
        auto* search = qobject_cast<AppSearchBar*>(s.shell()->searchBar());
        QVERIFY(search);
        QCOMPARE(search->height(), 70);
        QCOMPARE(search->bar()->hintText(), QString("Search using SearchBar"));
        QCOMPARE(material::Tooltip::of(search->voiceToggle())->text(), QString("Voice search"));
        search->voiceToggle()->click();
        QVERIFY(search->micSelected());
        QCOMPARE(search->voiceToggle()->isSelected(), true);

        search->bar()->openView();
        QVERIFY(search->bar()->isViewOpen());
        // With nothing typed the view offers the full list.
        QCOMPARE(search->bar()->view()->suggestions().size(), 72);
        QTest::keyClicks(search->bar()->view()->lineEdit(), "zzz");
        QCOMPARE(search->bar()->view()->suggestions().size(), 1);
        // The single row is the "no results" message. It is marked inert, so picking it must
        // neither navigate nor fail.
        QVERIFY(search->bar()->view()->suggestions()[0].inert);
        search->bar()->view()->pick(0); // inert: nothing happens
        QCOMPARE(s.router->childStackNames(), QStringList{"CryptoDashboardRoute"});

        search->bar()->view()->lineEdit()->clear();
        QTest::keyClicks(search->bar()->view()->lineEdit(), "custom");
        // The row is searched for by its path in the subtitle, as other entries may match "custom"
        // and the position is not fixed. The index then serves for `pick`.
        const auto rows = search->bar()->view()->suggestions();
        int customers = -1;
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].subtitle == "/customers")
                customers = i;
        QVERIFY(customers >= 0);
        QCOMPARE(rows[customers].title, QString("Customers"));
        search->bar()->view()->pick(customers);
        QVERIFY(!search->bar()->isViewOpen());
        // After the choice the field holds the entry's name in lower case, not the title shown in
        // the list.
        QCOMPARE(search->bar()->text(), QString("customers"));
        QCOMPARE(s.router->childStackNames(), QStringList{"CustomerRoute"});
        QCOMPARE(s.scaffold()->sideMenu()->selectedMenu(), MainMenuType::cryptoDashboard);
    }

    void megaMenuPanelIsTheWideLinkBox()
    {
        Shell s({1280, 800});
        auto* mega = qobject_cast<AppbarMenuBottonWidget*>(s.shell()->megaMenu());
        QVERIFY(mega);
        // The tools' icons take the bar's icon colour.
        auto* megaButton = qobject_cast<material::IconButton*>(mega->anchor());
        QCOMPARE(megaButton->contentColour(), s.scaffold()->appBar()->appBarTheme().actionsIcon);
        mega->toggle();
        QVERIFY(mega->isShowing());
        auto* box = mega->panel()->findChild<AppbarGridMenuButtonWidget*>();
        QCOMPARE(box->width(), 740);
        QCOMPARE(box->findChildren<QLabel*>("megaMenuLink").size(), 21);
        QCOMPARE(box->findChild<QLabel*>("megaMenuBrand")->text(), QString("DRAVELIN"));
        const QRect anchor(mega->anchor()->mapToGlobal(QPoint(0, 0)), mega->anchor()->size());
        QCOMPARE(box->mapToGlobal(QPoint(0, 0)).x(), anchor.left());
        // `QRect::bottom()` is the last pixel row inside the rectangle, so 1 is added to get the
        // edge, and 16 is the gap below the button.
        QCOMPARE(box->mapToGlobal(QPoint(0, 0)).y(), anchor.bottom() + 1 + 16);
        mega->toggle();
        QVERIFY(!mega->isShowing());

        // Right to left, the panel's right edge lines up with the button's.
        s.loc->setLocale("ar");
        QCOMPARE(mega->layoutDirection(), Qt::RightToLeft);
        mega->toggle();
        // Looked up again after reopening, so the test does not rely on the box from the first
        // opening still being there.
        box = mega->panel()->findChild<AppbarGridMenuButtonWidget*>();
        const QRect rtlAnchor(mega->anchor()->mapToGlobal(QPoint(0, 0)), mega->anchor()->size());
        // Compares the edges just past the last pixel: the box's width mapped to the screen, and
        // `right()` plus 1 for the button.
        QCOMPARE(box->mapToGlobal(QPoint(box->width(), 0)).x(), rtlAnchor.right() + 1);
        mega->toggle();
        s.loc->setLocale("en");
        // Narrow windows drop the tools, and an open panel goes with them.
        s.resize({1078, 800});
        // At 1078, one pixel under the limit, the accessor gives null again, just as in a window
        // that started out this narrow.
        QVERIFY(!s.shell()->megaMenu());
    }

    // Pictures to look at, only when asked for (OSTRIVANE_SHOT_DIR).
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("OSTRIVANE_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("set OSTRIVANE_SHOT_DIR to write the screenshots");
        // Three sizes, two languages and two brightness modes make 12 shells, each built from
        // scratch so that no open menu or panel carries over into the next picture.
        struct Case {
            const char* name;
            QSize size;
        };
        for (const Case& c : {Case{"desktop", {1280, 800}}, Case{"rail", {1100, 700}}, Case{"compact", {560, 800}}}) {
            for (const char* lang : {"en", "ar"}) {
                for (bool dark : {false, true}) {
                    Shell s(c.size);
                    s.loc->setLocale(lang);
                    s.shell()->updateSelectedLanguage();
                    s.controller->setThemeMode(dark ? material::ThemeMode::dark : material::ThemeMode::light);
                    QTest::qWait(100);
                    QWidget* group = s.scaffold()->sideMenu()->rowFor("ecommerce");
                    // Only the full menu unfolds the group in place. On the rail a group opens a
                    // pop-up instead, so the click is left out there.
                    if (s.scaffold()->sideMenu()->isExpandedWidth())
                        QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(120, group->height() / 2));
                    QTest::qWait(100);
                    // The file name carries the whole case, for example
                    // "shell-desktop-en-light.png"; the extra pictures add a suffix to it.
                    const QString base = QString("%1/shell-%2-%3-%4").arg(dir, c.name, lang, dark ? "dark" : "light");
                    s.window->grab().save(base + ".png");

                    if (QString(c.name) == "compact") {
                        s.scaffold()->openDrawer();
                        QTest::qWait(100);
                        s.window->grab().save(base + "-drawer.png");
                        s.scaffold()->drawer()->close();
                    }
                    if (QString(c.name) == "desktop" && !dark) {
                        auto* bell = qobject_cast<AppbarNotificationDropDownWidget*>(s.shell()->notificationBell());
                        bell->toggle();
                        // The panel is a pop-up of its own and not part of the window's picture,
                        // so it is grabbed separately and then hidden.
                        bell->panel()->grab().save(base + "-bell.png");
                        bell->hidePanel();
                        auto* mega = qobject_cast<AppbarMenuBottonWidget*>(s.shell()->megaMenu());
                        mega->toggle();
                        mega->panel()->grab().save(base + "-mega.png");
                        mega->hidePanel();
                        // The answer is of no interest, so the callback is empty. The dialog stays
                        // open for the picture and is closed by the shell's destructor at the end
                        // of the round.
                        ResetSettingsDialog::ask({});
                        QCoreApplication::processEvents();
                        s.window->grab().save(base + "-reset.png");
                    }
                    s.loc->setLocale("en");
                }
            }
        }
    }
};

// The include after this line is needed because the `Q_OBJECT` class is defined in a source file,
// so its generated code has to be compiled into this one.
OSTRIVANE_TEST_MAIN(TestDashboardShell)
#include "test_dashboard_shell.moc"
