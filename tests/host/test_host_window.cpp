// The main window's set-up, the plug-in registration order and how the window ends a run.
#include "app_delegate.h"
#include "engine_view.h"
#include "generated_plugin_registrant.h"
#include "main_app_window.h"

#include "support/test_main.h"

#include <QVBoxLayout>

#include <QAction>
#include <QMenuBar>
#include <QTimer>

#include <string>
#include <vector>

using ostrivane::host::Plugin;
using Step = MainAppWindow::SetupStep;

// Counts icon changes on the object it is installed on. Returning false lets the event travel on,
// so the watched window still handles it.
struct IconChanges : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::WindowIconChange;
        return false;
    }
};

namespace {

// Records every registration, in order, and keeps the plug-ins for lookups.
class RecordingRegistry : public ostrivane::host::PluginRegistry {
public:
    // The name goes into the list before the plug-in moves on to the table, so names keeps call
    // order and would show a name registered twice.
    void add(const std::string& name, std::unique_ptr<Plugin> plugin) override
    {
        names.push_back(name);
        table.add(name, std::move(plugin));
    }
    Plugin* find(const std::string& name) const override { return table.find(name); }

    std::vector<std::string> names;
    ostrivane::host::PluginTable table;
};

// Compared as a whole vector, so a missing, extra or swapped registration fails the test.
const std::vector<std::string> kExpectedOrder = {
    "FileDropPlugin", "FilePickerPlugin", "FileSavePlugin", "PlatformDirsPlugin",
    "PrintPlugin",    "PreferencesPlugin", "LinkOpenerPlugin",
};

} // namespace

class TestHostWindow : public QObject {
    Q_OBJECT
private slots:
    void setUpRunsItsStepsInOrderAndKeepsTheDescribedFrame()
    {
        std::vector<Step> steps;
        std::vector<QRect> frames;
        MainAppWindow::Hooks hooks;
        // Both vectors grow together, so frames[i] is the frame reported with steps[i]. The
        // equality check on steps has to pass before frames is indexed.
        hooks.trace = [&](Step step, QRect frame) {
            steps.push_back(step);
            frames.push_back(frame);
        };
        hooks.starter = [](ostrivane::host::HostContext&) { return 0; };
        MainAppWindow window(nullptr, {}, hooks);

        const std::vector<Step> expected = {Step::CreateView, Step::KeepFrame, Step::SetContent,
                                            Step::RestoreFrame, Step::RegisterPlugins, Step::Finish};
        QVERIFY(steps == expected);
        QCOMPARE(frames[1].size(), QSize(1280, 800));
        // Index 1 is KeepFrame and index 3 is RestoreFrame. Equal frames here mean that setting
        // the content in between left no lasting change of size or position.
        QCOMPARE(frames[3], frames[1]);
        QCOMPARE(window.geometry(), frames[1]);
        QCOMPARE(window.centralWidget(), static_cast<QWidget*>(window.engineView()));
        QCOMPARE(window.windowTitle(), QStringLiteral("Ostrivane"));
        QVERIFY(window.minimumWidth() > 0 && window.minimumWidth() < 1280);
        // No menu bar takes height from App's view.
        QVERIFY(!window.menuWidget() || !window.menuWidget()->isVisibleTo(&window));
    }

    // The SVG icon's engine stays out of the way until App's first frame.
    void theWindowIconComesOnceAppHasPainted()
    {
        MainAppWindow::Hooks hooks;
        // A child widget in the engine view's layout plays the part of App's content, which gives
        // the view something to show and paint.
        hooks.starter = [](ostrivane::host::HostContext& context) {
            auto* layout = new QVBoxLayout(context.engineView);
            layout->addWidget(new QWidget);
            return 0;
        };
        MainAppWindow window(nullptr, {}, hooks);
        IconChanges changes;
        window.installEventFilter(&changes);
        // Events are drained while the window is still hidden, so a count of 0 shows that the icon
        // waits for more than the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(changes.count, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(changes.count, 1);
    }

    void sevenPluginsAreRegisteredInOrderUnderTheirClassNames()
    {
        // The view is declared before the registry, so it is destroyed after the plug-ins that
        // were given its address.
        QWidget view;
        RecordingRegistry registry;
        RegisterGeneratedPlugins(registry, &view);
        QVERIFY(registry.names == kExpectedOrder);

        using namespace ostrivane::host;
        // A dynamic_cast yields null for a wrong type as well as for a failed lookup, so each line
        // checks both the name and the class behind it.
        QVERIFY(dynamic_cast<FileDrop*>(registry.find("FileDropPlugin")));
        QVERIFY(dynamic_cast<FilePicker*>(registry.find("FilePickerPlugin")));
        QVERIFY(dynamic_cast<FileSave*>(registry.find("FileSavePlugin")));
        QVERIFY(dynamic_cast<PlatformDirs*>(registry.find("PlatformDirsPlugin")));
        QVERIFY(dynamic_cast<Print*>(registry.find("PrintPlugin")));
        QVERIFY(dynamic_cast<Preferences*>(registry.find("PreferencesPlugin")));
        QVERIFY(dynamic_cast<LinkOpener*>(registry.find("LinkOpenerPlugin")));
        QVERIFY(view.acceptDrops());
    }

    void appStartsOnceOnTheLoopAfterTheLastRegistration()
    {
        int calls = 0;
        std::vector<std::string> namesAtStart;
        MainAppWindow::Hooks hooks;
        hooks.starter = [&](ostrivane::host::HostContext& context) {
            ++calls;
            // Taken inside the starter, this copy shows which plug-ins were registered at the
            // moment App starts, not at the end of the test.
            namesAtStart = static_cast<ostrivane::host::PluginTable*>(context.plugins)->names();
            // The conditional binds last: 0 needs both the matching ABI version and a non-null
            // view, and anything else reports 1.
            return context.abiVersion == ostrivane::host::kAbiVersion && context.engineView ? 0 : 1;
        };
        MainAppWindow window(nullptr, {}, hooks);
        QCOMPARE(calls, 0); // not during the set-up itself
        window.show();
        QTRY_COMPARE(calls, 1);
        QVERIFY(namesAtStart == kExpectedOrder);
        // A further run() after the start must not call the starter again, even once the loop has
        // turned.
        window.engineView()->run();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
    }

    void runEndsWithStatusZeroWhenTheWindowCloses()
    {
        MainAppWindow window(nullptr, {}, quietStarter());
        window.show();
        // The timer fires only once the loop in execGuarded() is running, so the close ends that
        // loop.
        QTimer::singleShot(50, &window, &QWidget::close);
        QCOMPARE(execGuarded(), 0);
    }

    void ctrlQClosesTheWindowAndEndsTheRun()
    {
        MainAppWindow window(nullptr, {}, quietStarter());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction* quit = nullptr;
        // The action is found by its shortcut, not by its text or position. It stays null if none
        // matches, and the check below stops the test before it is used.
        for (QAction* action : window.actions()) {
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Q))
                quit = action;
        }
        QVERIFY(quit);
        QCOMPARE(quit->shortcutContext(), Qt::ApplicationShortcut);
        QTimer::singleShot(50, &window, [&window] { QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier); });
        QCOMPARE(execGuarded(), 0);
        QVERIFY(!window.isVisible());
    }

    void aFailedStartEndsTheRunWithItsStatus()
    {
        MainAppWindow::Hooks hooks;
        hooks.starter = [](ostrivane::host::HostContext&) { return EngineView::kLoadFailureStatus; };
        MainAppWindow window(nullptr, {}, hooks);
        window.show();
        // The starter's non-zero result has to come out as the loop's exit code. A start that went
        // unnoticed would end with 99 from the guard.
        QCOMPARE(execGuarded(), EngineView::kLoadFailureStatus);
    }

    void delegateQuitsAfterTheLastWindow()
    {
        AppDelegate delegate;
        QVERIFY(delegate.shouldTerminateAfterLastWindowClosed());
        QVERIFY(delegate.supportsSecureRestorableState());
        // Switched off first, so the true value read below can only come from apply().
        qApp->setQuitOnLastWindowClosed(false);
        delegate.apply(*qApp);
        QVERIFY(qApp->quitOnLastWindowClosed());
    }

    void defaultLibraryIsTheAbsolutePathBesideTheProgram()
    {
        const QString path = EngineView::defaultLibraryPath();
        QVERIFY(QDir::isAbsolutePath(path));
        QCOMPARE(path, QCoreApplication::applicationDirPath() + QStringLiteral("/libApp.so"));
    }

private:
    // The event loop, ended with 99 if nothing else ends it within 10 s.
    static int execGuarded()
    {
        // The timer is local, so it dies when exec() returns and cannot end the loop of a later
        // test.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        return QApplication::exec();
    }

    static MainAppWindow::Hooks quietStarter()
    {
        MainAppWindow::Hooks hooks;
        hooks.starter = [](ostrivane::host::HostContext&) { return 0; };
        return hooks;
    }
};

OSTRIVANE_TEST_MAIN(TestHostWindow)
#include "test_host_window.moc"
