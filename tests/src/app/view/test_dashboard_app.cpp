// The application root, the splash page, the start-up order and the drag-scrolling.
#include "support/fake_host.h"
#include "support/test_main.h"

#include "app/app_main.h"
#include "app/theme/theme_controller.h"
#include "app/view/dashboard_app.h"
#include "core/app_fonts.h"
#include "core/host_access.h"
#include "core/licence_registry.h"
#include "core/scroll_behavior.h"
#include "core/service_locator.h"
#include "generated/app_localization.h"
#include "generated/codegen_loader.h"
#include "router/app_router.h"
#include "service/theme_service_brisvel.h"
#include "service/toast_service.h"
#include "ui/screen/splash/splash_screen.h"

#include <material/components/progress_indicator.h>
#include <material/theme.h>
#include <material/theme_host.h>

#include <QAccessible>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <map>

using namespace ostrivane;

namespace {

// Settings in memory: every setting starts at its default.
struct MemoryStore : ThemeService {
    std::map<QString, StoredValue> values;
    int saves = 0;
    void init() override {}
    StoredValue loadStored(const QString& key, const StoredValue& def, const StoredKind&) override
    {
        auto it = values.find(key);
        // A key that was never saved gives back the caller's default and is not added to the map,
        // so the map holds only what saveStored wrote.
        return it == values.end() ? def : it->second;
    }
    void saveStored(const QString& key, const StoredValue& value) override
    {
        values[key] = value;
        ++saves;
    }
};

// Counts the root's rebuild lines on the debug console.
int g_rebuildLines = 0;
// The handler that was active before initTestCase swapped in countingHandler. Messages are passed
// on to it because QTest::ignoreMessage and the normal test output work through Qt Test's own
// handler. Without the forwarding, the expected warnings in these tests would never be matched.
QtMessageHandler g_previous = nullptr;
void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only the start of the message is compared, so the text after it may vary. Changing the
    // wording of that log line breaks the line count in rebuildsOncePerNotification.
    if (message.startsWith(QLatin1String("DashboardApp: application view rebuilt")))
        ++g_rebuildLines;
    if (g_previous)
        g_previous(type, context, message);
}

// Gives a localization that neither reads nor stores a saved language, so a test does not depend
// on what an earlier run chose. The current localization is set as a raw pointer and the caller
// holds the only owner, so the result has to be kept for as long as pages look up texts.
std::unique_ptr<l10n::Localization> englishLocalization()
{
    auto options = appLocalizationOptions();
    options.saveLocale = false;
    options.readSaved = nullptr;
    auto loc = std::make_unique<l10n::Localization>(std::move(options));
    loc->init("en_US");
    l10n::Localization::setCurrent(loc.get()); // what pages look their texts up in
    return loc;
}

// name -> (size, modification time) of every file under `dir`.
QMap<QString, QPair<qint64, QDateTime>> snapshot(const QString& dir)
{
    QMap<QString, QPair<qint64, QDateTime>> out;
    // Hidden files and files in subdirectories are included. A file that is added, removed,
    // resized or given a new modification time makes two snapshots unequal, while directories
    // themselves are not entries.
    for (QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo info(it.next());
        out.insert(info.filePath(), {info.size(), info.lastModified()});
    }
    return out;
}

// A pointer moving on the screen: positions are fixed globally, so content that scrolls
// under the pointer sees them shift as a real mouse would give them.
void dragVertically(QWidget* target, QPoint from, int dy)
{
    // The start is mapped to the screen once, before anything scrolls. Each later point is mapped
    // back through the widget's position at that moment, so a widget that moved during the drag
    // still gets the right local point.
    const QPoint start = target->mapToGlobal(from);
    QTest::mousePress(target, Qt::LeftButton, {}, from);
    // Ten equal steps: a dy of -150 gives offsets -15, -30 and so on to -150. Multiplying before
    // dividing makes the last step land exactly on dy even when dy is not a multiple of ten.
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(target, target->mapFromGlobal(start + QPoint(0, dy * i / 10)));
    // The release happens at the point of the last move, so it adds no distance of its own.
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFromGlobal(start + QPoint(0, dy)));
}

} // namespace

class TestDashboardApp : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test. The font directory comes from the environment,
    // and with the variable unset the path would be just "/fonts".
    void initTestCase()
    {
        g_previous = qInstallMessageHandler(countingHandler);
        fonts::setFontDirectory(qEnvironmentVariable("OSTRIVANE_OUT_DIR") + "/fonts");
    }

    void rebuildsOncePerNotification()
    {
        // The order of these locals matters. They are destroyed in reverse, so the window and the
        // DashboardApp it owns go first, before the localization, router, controller and store
        // that the root was built on.
        MemoryStore store;
        ThemeController controller(store);
        AppRouter router;
        auto loc = englishLocalization();
        QWidget window;
        // The counter is shared by the whole process and other tests raise it too, so only the
        // difference from here is compared.
        const int linesBefore = g_rebuildLines;
        auto* root = new DashboardApp(router, controller, *loc, &window);
        QCOMPARE(window.windowTitle(), QString("Ostrivane"));
        // Building the root already counts as one rebuild. The count then goes to 2 for dark,
        // stays at 2 for dark again, becomes 3 for light and stays at 3 for the silent change,
        // which matches the three log lines checked at the end.
        QCOMPARE(root->rebuildCount(), 1);
        QCOMPARE(router.currentPath(), QString("/splashScreen"));

        // No event loop runs between this call and the checks after it, so the rebuild has to
        // happen inside setThemeMode itself.
        controller.setThemeMode(material::ThemeMode::dark);
        QCOMPARE(root->rebuildCount(), 2);
        QVERIFY(root->isDark());
        QVERIFY(material::ThemeHost::current()->isDark());
        controller.setThemeMode(material::ThemeMode::dark); // the same mode: no notification
        QCOMPARE(root->rebuildCount(), 2);
        controller.setThemeMode(material::ThemeMode::light);
        QVERIFY(!root->isDark());
        QVERIFY(!material::ThemeHost::current()->isDark());
        controller.setThemeMode(material::ThemeMode::dark, false); // silent: no rebuild
        QCOMPARE(root->rebuildCount(), 3);
        QCOMPARE(g_rebuildLines - linesBefore, 3);
        QCOMPARE(window.windowTitle(), QString("Ostrivane"));
    }

    void followsTheLocale()
    {
        MemoryStore store;
        ThemeController controller(store);
        AppRouter router;
        auto loc = englishLocalization();
        QWidget window;
        auto* root = new DashboardApp(router, controller, *loc, &window);
        QVERIFY(router.navigate("/dashboard/charts-route"));
        // The label is looked up once and read again after every change of language. The page
        // therefore has to put new text into the same label, because building a new page would
        // leave this pointer dangling.
        auto* heading = router.currentPage()->findChild<QLabel*>("placeholderHeading");
        QCOMPARE(heading->text(), QString("Charts"));
        const int before = root->rebuildCount();

        // The Arabic texts may or may not be part of the build. The warning is announced only when
        // they are absent, because ignoreMessage also fails a test when the announced message does
        // not come.
        const bool arabicTable = CodegenLoader::availableLocales().contains("ar");
        if (!arabicTable)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("charts.title"));
        loc->setLocale("ar");
        QCOMPARE(root->rebuildCount(), before + 1);
        if (arabicTable)
            QVERIFY(heading->text() != "Charts" && heading->text() != "charts.title");
        // These checks run with or without an Arabic table: direction and default locale follow
        // the chosen language, not the texts available for it.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(QLocale().language(), QLocale::Arabic);

        // The fallback has no table: keys show, and the toolkit speaks English.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("charts.title"));
        loc->setLocale("de");
        QCOMPARE(root->toolkitLocale(), QString("en"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(heading->text(), QString("charts.title"));

        // Coming back from a language without a table must bring the real text back into the same
        // label, so showing the key is not a lasting state.
        loc->setLocale("en");
        QCOMPARE(heading->text(), QString("Charts"));
        QCOMPARE(QLocale().language(), QLocale::English);
    }

    void splashGivesWayToTheDashboardOnce()
    {
        MemoryStore store;
        ThemeController controller(store);
        // The process-wide locator takes ownership of the router and hands back a reference. The
        // start-up test expects to find the locator empty, which is why this test ends with
        // reset().
        auto& router = serviceLocator().registerSingleton(std::make_unique<AppRouter>());
        auto loc = englishLocalization();
        QWidget window;
        new DashboardApp(router, controller, *loc, &window);
        window.resize(800, 600);
        window.show();
        // The cast gives null when the current page is of another type, and the check after it
        // ends the test before the pointer is used.
        auto* splash = qobject_cast<SplashScreen*>(router.currentPage());
        QVERIFY(splash);
        QVERIFY(splash->findChildren<QLabel*>().isEmpty()); // the indicator only
        QCOMPARE(splash->indicator()->strokeWidth(), 2.0);
        QCOMPARE(splash->indicator()->style().circularTrack.alpha(), 0);
        QVERIFY(!splash->indicator()->value().has_value());  // indeterminate
        QCOMPARE(QAccessible::queryAccessibleInterface(splash->indicator())->role(), QAccessible::ProgressBar);
        QCOMPARE(splash->indicator()->geometry().center(), splash->rect().center());

        // A restyle during the two seconds starts no second timer.
        QTest::qWait(500);
        controller.setThemeMode(material::ThemeMode::dark);
        // About 1400 ms after the window is shown the splash must still be up. The next wait
        // allows another 1500 ms, so a delay of two seconds ends roughly 600 ms into it.
        QTest::qWait(900);
        QCOMPARE(router.currentPath(), QString("/splashScreen"));
        QTRY_COMPARE_WITH_TIMEOUT(router.currentPath(), QString("/dashboard"), 1500);
        QCOMPARE(router.stackNames(), QStringList{"DashboardRoute"});
        QCOMPARE(router.childStackNames(), QStringList{"CryptoDashboardRoute"});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pop on a stack of one page"));
        QVERIFY(!router.pop()); // no way back to the splash

        router.push(LoginRoute());
        // This wait is longer than the whole splash delay. A second timer started by the restyle
        // at about 500 ms would fire within it and disturb the stack that now has LoginRoute on
        // top.
        QTest::qWait(2300);
        QCOMPARE(router.stackNames(), (QStringList{"DashboardRoute", "LoginRoute"}));
        serviceLocator().reset();
    }

    void dragScrollsAListAndAClickStillSelects()
    {
        AppScrollBehavior behavior;
        behavior.install();
        QWidget window;
        auto* list = new QListWidget(&window);
        auto* table = new QTableWidget(60, 3, &window);
        auto* text = new QPlainTextEdit(&window);
        for (int i = 0; i < 200; ++i)
            list->addItem(QString("item %1").arg(i));
        list->setGeometry(0, 0, 200, 200);
        // With per-pixel scrolling the scroll bar counts pixels, so its value can be compared with
        // the drag distance. Per-item scrolling would count rows instead.
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        table->setGeometry(210, 0, 300, 200);
        text->setGeometry(520, 0, 200, 200);
        window.resize(730, 210);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(AppScrollBehavior::dragScrolls(list));
        QVERIFY(!AppScrollBehavior::dragScrolls(text));   // a drag selects text
        QVERIFY(!AppScrollBehavior::dragScrolls(table));  // a drag selects a range of cells
        // The answer depends on the view's settings at the time of the call. The same table gives
        // false with its default range selection, true with single selection, and false again once
        // dragging of items is enabled.
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        QVERIFY(AppScrollBehavior::dragScrolls(table));
        table->setDragEnabled(true);
        QVERIFY(!AppScrollBehavior::dragScrolls(table));  // a drag moves items

        // A drag scrolls the list and selects nothing on the way.
        list->setCurrentItem(nullptr);
        // The pointer goes from y 180 up to y 30 and so stays inside the list, which is 200 high.
        dragVertically(list->viewport(), QPoint(100, 180), -150);
        QCOMPARE(list->verticalScrollBar()->value(), 150); // the content follows the pointer
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(list->selectedItems().isEmpty());

        // A click on a row still selects it, at once.
        const QPoint at(100, 100);
        // The row is looked up after the scroll, so it is the one now under the point. Requiring
        // more than 0 rules out both -1, meaning no item there, and the first row, which has
        // scrolled away.
        const int row = list->row(list->itemAt(at));
        QVERIFY(row > 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(list->verticalScrollBar()->value(), 150);

        // A click on a table row in the default selection mode, which keeps its own drag.
        auto* rows = new QTableWidget(20, 2, &window);
        rows->setSelectionBehavior(QAbstractItemView::SelectRows);
        rows->setGeometry(210, 0, 300, 200);
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        rows->show();
        rows->raise();
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(1, 0)).center());
        QCOMPARE(rows->currentRow(), 1);
        QVERIFY(rows->selectionModel()->isRowSelected(1, {}));
    }

    void sliderInsideAScrolledPageKeepsItsDrag()
    {
        AppScrollBehavior behavior;
        behavior.install();
        QScrollArea area;
        auto* content = new QWidget;
        // A page 1000 high in an area of 300 has plenty of room to scroll. A scroll value of 0
        // after the slider drag therefore means that the page left the drag alone, not that it had
        // nowhere to go.
        content->setFixedSize(300, 1000);
        auto* slider = new QSlider(Qt::Vertical, content);
        slider->setGeometry(20, 20, 30, 200);
        slider->setRange(0, 100);
        area.setWidget(content);
        area.resize(300, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));

        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Vertical;
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->value();
        const QPoint thumb = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
        const int before = slider->value();
        dragVertically(slider, thumb, 120);
        QVERIFY(slider->value() != before);
        QCOMPARE(area.verticalScrollBar()->value(), 0);

        // The page itself scrolls when dragged where nothing else drags.
        dragVertically(content, QPoint(200, 250), -100);
        // Here the dragged widget is the one that moves, so its local coordinates shift under the
        // pointer. A pointer path of 100 pixels upwards must still scroll by exactly 100.
        QCOMPARE(area.verticalScrollBar()->value(), 100);
    }

    // Last: appMain fills the process-wide registry and localization.
    void startUpRefusedWhileTheBoxIsHeldThenRuns()
    {
        testsupport::FakeHost fake;
        setHostContext(&fake.context);
        // The saved language is set before either start. The refused start must leave this single
        // entry as it is, and the second start must pick it up.
        fake.preferences->values.insert("locale", "bn");

        // Another holder of the box: start-up must stop and write nothing.
        auto holder = std::make_unique<ThemeServiceBrisvel>();
        holder->init();
        const QString dir = fake.dirs->applicationSupportDir();
        // Taken after the holder has opened the box, so files created by the holder do not count
        // as changes made by the refused start.
        const auto before = snapshot(dir);
        QCOMPARE(appMain(fake.context), kStartupFailureStatus);
        QCOMPARE(serviceLocator().size(), std::size_t(0));
        QCOMPARE(snapshot(dir), before);
        QCOMPARE(fake.preferences->values, (QMap<QString, QString>{{"locale", "bn"}}));
        holder.reset();

        // Empties the licence list so that the count of 1 below belongs to the second start alone,
        // whatever the refused one may have added.
        LicenceRegistry::instance().clear();
        QCOMPARE(appMain(fake.context), 0);
        const auto types = serviceLocator().types();
        // The position in the list is checked as well as the type, so changing the order of
        // registration in appMain fails here. The settings service is listed under its interface
        // ThemeService, not under its concrete class.
        QCOMPARE(types.size(), std::size_t(4));
        QVERIFY(types[0] == std::type_index(typeid(AppRouter)));
        QVERIFY(types[1] == std::type_index(typeid(ThemeService)));
        QVERIFY(types[2] == std::type_index(typeid(ThemeController)));
        QVERIFY(types[3] == std::type_index(typeid(ToastService)));
        QCOMPARE(fake.view->window()->windowTitle(), QString("Ostrivane"));
        QCOMPARE(serviceLocator().get<AppRouter>().currentPath(), QString("/splashScreen"));
        QCOMPARE(appLocalization().locale(), QString("bn")); // the saved language wins

        // The fonts' licence is registered but not read until the list is collected.
        QCOMPARE(LicenceRegistry::instance().sourceCount(), 1);
        QCOMPARE(LicenceRegistry::instance().sourcesRun(), 0);
        const auto entries = LicenceRegistry::instance().collect();
        QCOMPARE(entries.size(), std::size_t(1));
        QVERIFY(entries[0].paragraphs.join('\n').contains("SIL OPEN FONT LICENSE"));
        QCOMPARE(entries[0].paragraphs.join('\n'), fonts::fontLicenceText());

        fake.view.reset(); // the window goes: the registry empties, the box closes
        QCOMPARE(serviceLocator().size(), std::size_t(0));
        // The context is part of the local fake, so the global pointer is cleared before the fake
        // is destroyed.
        setHostContext(nullptr);
    }
};

OSTRIVANE_TEST_MAIN(TestDashboardApp)
#include "test_dashboard_app.moc"
