// The main menu: its members and names, its tree, and what each choice does.
#include "support/test_main.h"
#include "src/app/theme/theme_test_util.h"

#include "core/main_menu_type.h"
#include "core/service_locator.h"
#include "generated/app_localization.h"
#include "router/app_router.h"
#include "ui/screen/dashboard/main_menu_controller.h"
#include "ui/screen/dashboard/menu_items.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrivane;

// Both types are used as test data columns, which QTest stores in a QVariant; the declarations
// must come before the first such use.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(ostrivane::MainMenuType)

namespace {

// Turns members into their names, so that a failed comparison prints readable text instead of
// numbers.
QStringList names(const QList<MainMenuType>& members)
{
    QStringList out;
    for (MainMenuType m : members)
        out << mainMenuName(m);
    return out;
}

// The same as names(), but in the form that search results are shown in.
QStringList titles(const QList<MainMenuType>& members)
{
    QStringList out;
    for (MainMenuType m : members)
        out << capitalCase(mainMenuName(m));
    return out;
}

// Messages printed while a scope runs.
struct MessageCapture {
    // Clears the shared list before the handler goes in, so it holds just the messages of this
    // scope. A second capture inside the first would wipe what the first had gathered.
    MessageCapture()
    {
        themetest::g_lines.clear();
        previous = qInstallMessageHandler(themetest::captureMessage);
    }
    // Puts the earlier handler back even when a failed check leaves the test function early.
    ~MessageCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

// Makes the given language current without touching a saved choice: nothing is read from an
// earlier run that could override the code, and nothing is stored for a later one. The caller must
// hold the returned object while it builds the menu, since setCurrent() gets just a plain pointer
// to it.
std::unique_ptr<l10n::Localization> localizationIn(const QString& code)
{
    auto options = appLocalizationOptions();
    options.saveLocale = false;
    options.readSaved = nullptr;
    auto loc = std::make_unique<l10n::Localization>(std::move(options));
    loc->init(code);
    l10n::Localization::setCurrent(loc.get());
    return loc;
}

// A settings box in a fresh folder, the router with the shell open, and a menu controller on
// both.
struct Shell {
    // The members are already built when this body runs, so the menu exists before the router has
    // a page; it needs one by the first select().
    Shell()
    {
        router.start();
        router.replace(DashboardRoute());
    }
    // Returns the bytes written since the file had the given length. Take fileSize() first, act,
    // then pass that size here. Settling first brings pending writes into the file, without which
    // a change could seem to have stored nothing.
    QByteArray appended(qsizetype from)
    {
        store.settle();
        return store.fileBytes().mid(from);
    }
    // Settles as well, so a late write from earlier steps is not counted with the next ones.
    qsizetype fileSize()
    {
        store.settle();
        return store.fileBytes().size();
    }
    // The order of these members matters: theme refers to the store's controller, and menu refers
    // to router and theme. They are built from top to bottom and destroyed in reverse, so nothing
    // is referred to before it exists or after it is gone.
    themetest::Store store;
    AppRouter router;
    ThemeController& theme = *store.controller;
    MainMenuController menu{router, theme};
};

} // namespace

class TestDashboardMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<MainMenuType>(); }

    // Fixes both the spelling and the position of the members, odd spellings included, because
    // lookups by name and the ids in the menu tree depend on them.
    void membersKeepTheirNamesAndOrder()
    {
        const QStringList all = names(allMainMenuTypes());
        QCOMPARE(all.size(), 72);
        QCOMPARE(all.first(), QString("ecommerceDashboard"));
        QCOMPARE(all.last(), QString("restLayout"));
        // The enumerator has a trailing underscore because register is a C++ keyword; the name
        // leaves it out.
        QCOMPARE(all.indexOf("register"), 16);
        QCOMPARE(all.indexOf("landling"), 62);
        QCOMPARE(all.indexOf("matarial3Layout"), 65);
        QCOMPARE(all.indexOf("portfolio"), 49);
        // A set drops duplicates, so a size of 72 shows that no two members share a name.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 72);
        // A round trip from position to name to member. The cast holds just as long as the enum
        // values run from 0 to 71 without gaps, in the order of the list.
        for (int i = 0; i < 72; ++i)
            QCOMPARE(mainMenuTypeFromName(all[i]), std::optional(static_cast<MainMenuType>(i)));
        // Lookup is exact: neither the C++ spelling nor another letter case finds a member.
        QVERIFY(!mainMenuTypeFromName(u"register_"));
        QVERIFY(!mainMenuTypeFromName(u"Chat"));
        QCOMPARE(enumName(MainMenuType::chat), QString("MainMenuType.chat"));
        QCOMPARE(enumName(MainMenuType::register_), QString("MainMenuType.register"));
    }

    // A capital starts a new word and a digit does not, so "error404" stays one word while
    // "matarial3Layout" breaks before the L.
    void searchTitlesAreCapitalCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("two words") << "ecommerceDashboard" << "Ecommerce Dashboard";
        QTest::newRow("digits stay") << "error404" << "Error404";
        QTest::newRow("three words") << "twoStepAuth" << "Two Step Auth";
        QTest::newRow("digit then capital") << "matarial3Layout" << "Matarial3 Layout";
        QTest::newRow("one word") << "register" << "Register";
        QTest::newRow("empty") << "" << "";
    }
    void searchTitlesAreCapitalCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(capitalCase(name), title);
    }

    // Matching ignores case and looks inside the name. Results keep the order of declaration, not
    // of closeness: for "dash" the plain "Dashboard" comes last. An empty query matches
    // everything.
    void searchMatchesNamesInDeclarationOrder()
    {
        QCOMPARE(titles(searchMainMenu(u"dash")),
                 (QStringList{"Ecommerce Dashboard", "Crm Dashboard", "Job Dashboard", "Project Dashboard",
                              "Analytics Dashboard", "Crypto Dashboard", "Sales Dashboard", "Dashboard"}));
        QCOMPARE(titles(searchMainMenu(u"eRRor")), (QStringList{"Error404", "Error500", "Error"}));
        QVERIFY(searchMainMenu(u"zzz").isEmpty());
        QCOMPARE(searchMainMenu(u""), allMainMenuTypes());
    }

    void actionsCoverEveryMember()
    {
        // Reading a missing key from the map gives zero, so an action that no member has would
        // fail its count below, not crash.
        QMap<MainMenuAction, int> count;
        for (MainMenuType m : allMainMenuTypes()) {
            const MainMenuDestination d = destinationOf(m);
            ++count[d.action];
            const bool routed = d.action == MainMenuAction::popAndPush || d.action == MainMenuAction::push;
            // A route goes with the two navigating actions and with no other, in both directions:
            // a route on a preset would fail here just as a missing one on a push would.
            QVERIFY2(routed == (d.route != nullptr), qPrintable(mainMenuName(m)));
            // Routes are held as plain strings, which the compiler cannot check; a misspelt one is
            // caught here.
            if (routed)
                QVERIFY2(AppRouter::routeClassNames().contains(QString::fromLatin1(d.route)), d.route);
        }
        // 39 shell children, the landing page and the settings page.
        QCOMPARE(count[MainMenuAction::popAndPush], 41);
        // With the 41 above, these counts add up to the 72 members: 41 + 9 + 15 + 6 + 1. Moving a
        // member to another action changes two of them.
        QCOMPARE(count[MainMenuAction::push], 9);
        QCOMPARE(count[MainMenuAction::nothing], 15);
        QCOMPARE(count[MainMenuAction::layoutPreset], 6);
        QCOMPARE(count[MainMenuAction::resetSettings], 1);
    }

    void treeHasItsEntriesInEnglish()
    {
        auto loc = localizationIn("en");
        // Starts after the language is loaded, so messages from loading do not count against the
        // tree.
        MessageCapture capture;
        const auto items = menuItems();
        QVERIFY2(themetest::g_lines.isEmpty(), qPrintable(themetest::g_lines.join('\n'))); // fixed texts are no keys
        QCOMPARE(int(items.size()), 17);
        // Number of children per top entry, in menu order. They add up to 47, which is compared
        // with the children really visited at the end.
        const QList<int> subCounts{2, 0, 8, 4, 2, 0, 0, 0, 0, 3, 4, 4, 3, 7, 6, 4, 0};
        int subs = 0;
        for (int i = 0; i < 17; ++i) {
            const auto& item = items[std::size_t(i)];
            QCOMPARE(int(item.children.size()), subCounts[i]);
            // The id must lead back to a menu member, for entries with children too, since that
            // member is what gets selected.
            QVERIFY2(item.member(), qPrintable(item.id));
            QVERIFY(!item.icon.isEmpty());
            // Four entries carry a caption. For the other indexes the map gives an empty string,
            // so an unexpected caption elsewhere fails as well.
            const QMap<int, QString> captions{{2, "Custom"}, {3, "App"}, {10, "Pages"}, {13, "Components"}};
            QCOMPARE(item.caption.value_or(QString()), captions.value(i));
            for (const auto& child : item.children) {
                QVERIFY2(child.member(), qPrintable(child.id));
                QCOMPARE(child.icon, QString("info"));
                // The tree is two levels deep; a child with children of its own would break that.
                QVERIFY(child.children.empty());
                ++subs;
            }
        }
        QCOMPARE(subs, 47);
        QCOMPARE(items[0].label, QString("Dashboards"));
        QCOMPARE(items[0].id, QString("dashboard"));
        QCOMPARE(items[1].label, QString("Landing Page"));
        QCOMPARE(items[1].id, QString("landling"));
        QCOMPARE(items[2].children[1].label, QString("Flat Design"));
        QCOMPARE(items[2].children[7].label, QString("Reset Layout"));
        // Ids follow the member's name and not the label, so the text can change without changing
        // what the entry does. "Karban Board" with the id "projects" is another such pair.
        QCOMPARE(items[2].children[7].id, QString("restLayout"));
        QCOMPARE(items[4].children[1].label, QString("Karban Board"));
        QCOMPARE(items[4].children[1].id, QString("projects"));
        QCOMPARE(items[10].children[1].id, QString("register"));
        QCOMPARE(items[14].children[3].label, QString("Repeater"));
        QCOMPARE(items[14].children[3].id, QString("repeaterForm"));
    }

    // In these languages a text without a translation shows its key, while fixed texts stay in
    // English.
    void treeShowsKeysWhereTheLanguageHasNoText_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"ar", "es", "hi", "zh"})
            QTest::newRow(code) << code;
    }
    void treeShowsKeysWhereTheLanguageHasNoText()
    {
        QFETCH(QString, code);
        auto loc = localizationIn(code);
        MessageCapture capture;  // the missing keys are reported; that is expected here
        const auto items = menuItems();
        const auto& layouts = items[2];
        QCOMPARE(layouts.label, QString("Layouts"));
        // The first seven children of the layouts entry, in order; the eighth is a fixed text and
        // is checked on its own.
        const QStringList keys{"menu.themeCustomization", "menu.flatDesign", "menu.material3Design",
                               "menu.lightTopNav", "menu.darkTopNav", "menu.lightSideNav", "menu.darkSideNav"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(layouts.children[std::size_t(i)].label, keys[i]);
        QCOMPARE(layouts.children[7].label, QString("Reset Layout"));
        QCOMPARE(items[1].label, QString("Landing Page"));
        QCOMPARE(items[4].children[1].label, QString("Karban Board"));
        // Neither the English text nor the key: the entry is really translated, so the keys above
        // come from single missing texts and not from a language that failed to load.
        QVERIFY(items[0].label != "Dashboards" && items[0].label != "menu.dashboards");
    }

    void everyDestinationOpensItsRoute_data()
    {
        QTest::addColumn<MainMenuType>("member");
        // Leaves out the six presets and the reset, which do not navigate, so 65 of the 72 members
        // get a row.
        for (MainMenuType m : allMainMenuTypes()) {
            const auto action = destinationOf(m).action;
            if (action == MainMenuAction::popAndPush || action == MainMenuAction::push || action == MainMenuAction::nothing)
                QTest::newRow(qPrintable(mainMenuName(m))) << m;
        }
    }
    void everyDestinationOpensItsRoute()
    {
        QFETCH(MainMenuType, member);
        Shell shell;
        // Gives the shell a known child page, so that "stays where it was" and "comes back after a
        // pop" can be compared with a definite path.
        shell.router.popAndPush(ChartsRoute());
        const QString before = shell.router.currentPath();
        QSignalSpy changed(&shell.menu, &MainMenuController::changed);
        shell.menu.select(member, nullptr);
        // One signal per choice, even for a member whose action is to do nothing.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shell.menu.last(), member);

        const MainMenuDestination d = destinationOf(member);
        const QString route = d.route ? QString::fromLatin1(d.route) : QString();
        // A path that matches a single route belongs to a page beside the shell; a page inside the
        // shell also matches the shell itself and gives more than one.
        const bool topLevel = d.route && shell.router.match(shell.router.pathOf(route)).size() == 1;
        // The branches depend on their order: the landing page has the popAndPush action like the
        // shell's children, so it must be picked out by name before the last branch.
        if (d.action == MainMenuAction::nothing) {
            QCOMPARE(shell.router.currentPath(), before);
        } else if (route == "LandingRoute") {
            // In place of the shell: the landing page is the only page.
            QCOMPARE(shell.router.stackNames(), QStringList{"LandingRoute"});
        } else if (d.action == MainMenuAction::push) {
            QVERIFY(topLevel);
            // Over the shell, which keeps its page below.
            QCOMPARE(shell.router.stackNames(), (QStringList{"DashboardRoute", route}));
            QCOMPARE(shell.router.currentPath(), shell.router.pathOf(route));
            // Popping must uncover the earlier child page, which shows that the push left the
            // shell's own stack alone.
            QVERIFY(shell.router.pop());
            QCOMPARE(shell.router.currentPath(), before);
        } else {
            QVERIFY(!topLevel);
            // In place of the shell's current child.
            QCOMPARE(shell.router.stackNames(), QStringList{"DashboardRoute"});
            QCOMPARE(shell.router.childStackNames(), QStringList{route});
            QCOMPARE(shell.router.currentPath(), shell.router.pathOf(route));
        }
    }

    // Goes from the visible label to the opened page, so it catches a label tied to the wrong
    // member, which a check of members or of labels alone would miss.
    void namedPagesOpenFromTheirEntries_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("route");
        QTest::newRow("repeater") << "Repeater" << "NestedFormRoute";
        QTest::newRow("file dropzone") << "File Dropzone" << "FileDropzoneRoute";
        QTest::newRow("board") << "Karban Board" << "ProjectRoute";
        QTest::newRow("grid") << "Project GridView" << "ProjectGridViewRoute";
        QTest::newRow("theme customization") << "Theme Customization" << "SettingRoute";
    }
    void namedPagesOpenFromTheirEntries()
    {
        QFETCH(QString, label);
        QFETCH(QString, route);
        auto loc = localizationIn("en");
        std::optional<MainMenuType> member;
        for (const auto& item : menuItems())
            for (const auto& child : item.children)
                if (child.label == label)
                    member = child.member();
        // Stays empty if no child has the label; checked before it is dereferenced below.
        QVERIFY(member);
        Shell shell;
        shell.menu.select(*member, nullptr);
        QCOMPARE(shell.router.childStackNames(), QStringList{route});
    }

    void flatDesignWritesThreeFramesOnce()
    {
        Shell shell;
        // Measured after the shell has opened, so that just the preset's own writes are compared.
        const qsizetype start = shell.fileSize();
        QSignalSpy notified(&shell.theme, &ThemeController::changed);
        shell.menu.select(MainMenuType::flatLayout, nullptr);
        // A preset sets its three settings one by one, and each change notifies. A reset differs:
        // it notifies once for the whole.
        QCOMPARE(notified.count(), 3);
        const QByteArray bytes = shell.appended(start);
        // The dark key is one letter shorter than the other two, so its frame is 34 bytes and
        // theirs are 35: 35 + 34 + 35 = 104.
        QCOMPARE(bytes.size(), 104);
        const auto frames = themetest::framesOf(bytes);
        QCOMPARE(themetest::keysOf(frames),
                 (QList<QByteArray>{"surfaceModeLight", "surfaceModeDark", "appBarStyleLight"}));
        // Compared byte for byte, since settings files that already exist depend on this layout.
        QCOMPARE(frames[0].bytes.toHex(), QByteArray("230000000110737572666163654d6f64654c69676874b90000000000000000ea11614d"));
        QCOMPARE(frames[1].bytes.size(), 34);
        QCOMPARE(frames[1].tag, 185);
        QCOMPARE(frames[2].bytes.toHex(), QByteArray("2300000001106170704261725374796c654c69676874bb00000000000000400ccb9a69"));

        // The same values again: nothing stored, nobody notified.
        const qsizetype after = shell.fileSize();
        // Setting a value that is already there is dropped before it reaches the file or the
        // listeners, so the count stays at the three from the first time.
        shell.menu.select(MainMenuType::flatLayout, nullptr);
        QCOMPARE(shell.fileSize(), after);
        QCOMPARE(notified.count(), 3);
    }

    void presetsWriteOnlyTheirSettings_data()
    {
        // The keys and values of a row belong together by position, and enum settings are stored
        // as doubles. A row with empty lists expects no write at all.
        QTest::addColumn<MainMenuType>("member");
        QTest::addColumn<QList<QByteArray>>("keys");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("material 3") << MainMenuType::matarial3Layout
                                    << QList<QByteArray>{"surfaceModeLight", "surfaceModeDark", "appBarStyleLight"}
                                    << QList<double>{1, 1, 1};
        // The light app bar's default is already primary.
        QTest::newRow("dark top nav") << MainMenuType::darkTopNavLayout << QList<QByteArray>{} << QList<double>{};
        QTest::newRow("light top nav") << MainMenuType::lightTopNavLayout << QList<QByteArray>{"appBarStyleLight"}
                                       << QList<double>{1};
        QTest::newRow("dark side nav") << MainMenuType::darkSideNavLayout
                                       << QList<QByteArray>{"drawerBackgroundSchemeColor"} << QList<double>{0};
        QTest::newRow("light side nav") << MainMenuType::lightSideNavLayout
                                        << QList<QByteArray>{"drawerBackgroundSchemeColor"} << QList<double>{28};
    }
    void presetsWriteOnlyTheirSettings()
    {
        QFETCH(MainMenuType, member);
        QFETCH(QList<QByteArray>, keys);
        QFETCH(QList<double>, values);
        Shell shell;
        const qsizetype start = shell.fileSize();
        // A preset changes settings and must leave the open pages alone; compared again at the
        // end.
        const QStringList pages = shell.router.childStackNames();
        shell.menu.select(member, nullptr);
        const auto frames = themetest::framesOf(shell.appended(start));
        // Also guards the loop below: once the keys agree, there is a value for each frame.
        QCOMPARE(themetest::keysOf(frames), keys);
        // The payload starts after 6 bytes, the key and one more byte. For "appBarStyleLight", 16
        // letters long, that is offset 23, and the 8 bytes from there are the double.
        for (int i = 0; i < frames.size(); ++i)
            QCOMPARE(frames[i].bytes.mid(6 + frames[i].key.size() + 1, 8), themetest::doublePayload(values[i]));
        QCOMPARE(shell.router.childStackNames(), pages);
    }

    void darkSideNavWritesItsFrame()
    {
        Shell shell;
        const qsizetype start = shell.fileSize();
        shell.menu.select(MainMenuType::darkSideNavLayout, nullptr);
        QCOMPARE(shell.appended(start).toHex(),
                 QByteArray("2e000000011b6472617765724261636b67726f756e64536368656d65436f6c6f72be00000000000000008cb2c70a"));
    }

    // Three answers are possible: yes, no, and an empty value when the question is closed without
    // one. The last two must act alike.
    void resetAsksAndActsOnlyOnYes_data()
    {
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<bool>("resets");
        QTest::newRow("reset") << std::optional<bool>(true) << true;
        QTest::newRow("cancel") << std::optional<bool>(false) << false;
        QTest::newRow("dismissed") << std::optional<bool>() << false;
    }
    void resetAsksAndActsOnlyOnYes()
    {
        QFETCH(std::optional<bool>, answer);
        QFETCH(bool, resets);
        Shell shell;
        // Moves three settings off their defaults so the reset has something to undo, then opens
        // another page to show that a reset does not navigate. Both come before the size and the
        // spies are taken and so are not counted.
        shell.menu.select(MainMenuType::flatLayout, nullptr);
        shell.menu.select(MainMenuType::customers, nullptr);
        const qsizetype start = shell.fileSize();
        const QString page = shell.router.currentPath();

        QWidget context;
        QWidget* askedWith = nullptr;
        MainMenuController::ResetAnswer pending;
        // Keeps the answer callback instead of calling it, as a dialog would while it waits for
        // the user; the checks in between see the state with the question still open.
        shell.menu.setResetConfirmation([&](QWidget* ctx, MainMenuController::ResetAnswer a) {
            askedWith = ctx;
            pending = std::move(a);
        });
        QSignalSpy changed(&shell.menu, &MainMenuController::changed);
        QSignalSpy notified(&shell.theme, &ThemeController::changed);
        shell.menu.select(MainMenuType::restLayout, &context);
        QCOMPARE(askedWith, &context);
        QCOMPARE(changed.count(), 0);  // not before the answer
        // The choice is remembered at once, while the signal waits for the answer.
        QCOMPARE(shell.menu.last(), MainMenuType::restLayout);

        pending(answer);
        // Sent after a refusal too: the choice is finished either way.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(notified.count(), resets ? 1 : 0);  // one redraw for the whole reset
        const auto frames = themetest::framesOf(shell.appended(start));
        if (resets) {
            // Just the settings that were off their defaults are written, so a reset after the
            // flat layout stores three frames and not one per setting.
            QCOMPARE(themetest::keysOf(frames),
                     (QList<QByteArray>{"surfaceModeLight", "surfaceModeDark", "appBarStyleLight"}));
            QCOMPARE(shell.theme.surfaceModeLight(), QuilloSurfaceMode::highSurfaceLowScaffold);
        } else {
            QVERIFY(frames.isEmpty());
            // The value the flat layout set, still in place after a refusal.
            QCOMPARE(shell.theme.surfaceModeLight(), QuilloSurfaceMode::level);
        }
        QCOMPARE(shell.router.currentPath(), page);

        // Matters most in the two refused rows, where a late yes would otherwise still reset the
        // settings.
        pending(true);  // a second answer is ignored
        QCOMPARE(changed.count(), 1);
        QCOMPARE(notified.count(), resets ? 1 : 0);
    }

    void resetAtDefaultsWritesNothingButRedraws()
    {
        Shell shell;
        const qsizetype start = shell.fileSize();
        // This hook answers before it returns, so the whole reset is over when select() comes
        // back.
        shell.menu.setResetConfirmation([](QWidget*, MainMenuController::ResetAnswer a) { a(true); });
        QSignalSpy notified(&shell.theme, &ThemeController::changed);
        shell.menu.select(MainMenuType::restLayout, nullptr);
        // Differs from setting an equal value, which is silent: a confirmed reset notifies even
        // when nothing had to change.
        QCOMPARE(notified.count(), 1);
        QCOMPARE(shell.fileSize(), start);
    }

    // The answer callback must not depend on the controller that asked, since that one can be gone
    // by the time the user decides.
    void resetOutlivesTheControllerThatAsked()
    {
        Shell shell;
        shell.menu.select(MainMenuType::darkSideNavLayout, nullptr);
        MainMenuController::ResetAnswer pending;
        // The default hook serves controllers that have none of their own. It is static and this
        // one refers to a local variable, so it has to be removed before the test ends.
        MainMenuController::setDefaultResetConfirmation(
            [&](QWidget*, MainMenuController::ResetAnswer a) { pending = std::move(a); });
        {
            // The search bar's own controller, gone with its popup before the answer.
            MainMenuController transient(shell.router, shell.theme);
            transient.select(MainMenuType::restLayout, nullptr);
        }
        // The controller is destroyed by now; the callback must still reach the theme controller,
        // which the shell keeps alive.
        QVERIFY(pending);
        pending(true);
        QVERIFY(!shell.theme.drawerBackgroundSchemeColor().has_value());
        // An empty function removes the hook, which also sets up the second half of the test.
        MainMenuController::setDefaultResetConfirmation({});

        // Without any hook nothing is reset.
        shell.menu.select(MainMenuType::darkSideNavLayout, nullptr);
        // Must come before the call that prints the warning. It also makes the warning required:
        // the test fails if the message does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no reset confirmation"));
        QSignalSpy changed(&shell.menu, &MainMenuController::changed);
        shell.menu.select(MainMenuType::restLayout, nullptr);
        // With nobody to ask there is no answer to wait for, so the signal comes straight away
        // while the drawer colour stays set.
        QCOMPARE(changed.count(), 1);
        QVERIFY(shell.theme.drawerBackgroundSchemeColor().has_value());
    }

    // Builds its own store and router instead of a Shell, because the controller's default
    // constructor looks both services up in the registry.
    void takesItsServicesFromTheRegistry()
    {
        themetest::Store store;
        auto& router = serviceLocator().registerSingleton(std::make_unique<AppRouter>());
        // A second theme controller on the store's service, owned by the registry; the checks
        // below read this one and not the store's own.
        serviceLocator().registerSingleton(std::make_unique<ThemeController>(*store.service));
        router.start();
        router.replace(DashboardRoute());
        // Has to come after both registrations, as it takes its services when it is built.
        MainMenuController menu;
        menu.select(MainMenuType::customizationTheme, nullptr);
        QCOMPARE(router.childStackNames(), QStringList{"SettingRoute"});
        menu.select(MainMenuType::lightSideNavLayout, nullptr);
        QCOMPARE(serviceLocator().get<ThemeController>().drawerBackgroundSchemeColor(),
                 std::optional(scheme::QuilloSchemeColor::surface));
        // The registry outlives this function but the store does not, and the registered theme
        // controller works on the store's service, so it must go first. It also leaves the
        // registry empty for later tests.
        serviceLocator().reset();
    }
};

OSTRIVANE_TEST_MAIN(TestDashboardMenu)
#include "test_dashboard_menu.moc"
