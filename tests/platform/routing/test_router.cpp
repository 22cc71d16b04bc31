/*
 * Drives a Router over a small table of labelled pages and checks path derivation, matching and
 * the two stacks it moves: the top-level one in view() and the child stack inside a shell page.
 * The navigation tests build a fresh Router and call start() before anything else, then compare
 * route names, paths and page objects after each step. Pages that leave a stack are deleted later,
 * not at once, so flushDeletes() comes before a check that a QPointer has gone null.
 */
#include "support/test_main.h"

#include <routing/router.h>

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

QWidget* page(const QString& name)
{
    auto* w = new QLabel(name);
    // The tests tell pages apart by this object name.
    w->setObjectName(name);
    return w;
}

// A shell that puts its child stack below a header of its own.
QWidget* shellWithOwnOutlet()
{
    auto* shell = new QWidget;
    shell->setObjectName("Shell");
    auto* layout = new QVBoxLayout(shell);
    layout->addWidget(new QLabel("header"));
    layout->addWidget(new routing::PageStack);
    return shell;
}

// Each entry holds a name, an optional path, a page builder, the initial-route flag and its
// children. A missing path is derived from the name, so TwoStepRoute answers to /two-step-route.
// An empty path makes a child share its shell's path, so CryptoDashboardRoute is what /dashboard
// opens.
std::vector<routing::RouteDef> table()
{
    return {
        {"SplashRoute", QString("/splashScreen"), [] { return page("Splash"); }, true, {}},
        {"LandingRoute", QString("/landing"), [] { return page("Landing"); }, false, {}},
        {"TwoStepRoute", std::nullopt, [] { return page("TwoStep"); }, false, {}},
        {"DashboardRoute", QString("/dashboard"), shellWithOwnOutlet, false, {
            {"CryptoDashboardRoute", QString(""), [] { return page("Crypto"); }, false, {}},
            {"EcommerceDashboardRoute", std::nullopt, [] { return page("Ecommerce"); }, false, {}},
            {"ToasrWidgetRoute", std::nullopt, [] { return page("Toasr"); }, false, {}},
        }},
        {"PlainShellRoute", std::nullopt, [] { return new QWidget; }, false, {
            {"InnerRoute", QString(""), [] { return page("Inner"); }, false, {}},
        }},
    };
}

// No event loop runs between the steps of a test, so pending deleteLater() calls would stay
// queued. This delivers them by hand, for all objects.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestRouter : public QObject {
    Q_OBJECT
private slots:
    void derivesKebabCasePaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("two words") << "TwoStepRoute" << "two-step-route";
        QTest::newRow("many words") << "ProjectGridViewRoute" << "project-grid-view-route";
        QTest::newRow("misspelling kept") << "ToasrWidgetRoute" << "toasr-widget-route";
        // A capital after a digit starts a new word, but a digit after a letter does not:
        // error404-route, not error-404-route.
        QTest::newRow("digits stay with their run") << "Error404Route" << "error404-route";
        QTest::newRow("single word") << "Route" << "route";
        QTest::newRow("lower case") << "plain" << "plain";
    }
    void derivesKebabCasePaths()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(routing::kebabCase(name), path);
    }

    void buildsPathsAndMatchesThem()
    {
        routing::Router router(table());
        QCOMPARE(router.pathOf("TwoStepRoute"), QString("/two-step-route"));
        QCOMPARE(router.pathOf("CryptoDashboardRoute"), QString("/dashboard"));
        QCOMPARE(router.pathOf("ToasrWidgetRoute"), QString("/dashboard/toasr-widget-route"));
        QCOMPARE(router.match("/"), QStringList{"SplashRoute"});
        // The result lists the chain from the top-level route down, so one path can give two
        // names: the shell and its empty-path child.
        QCOMPARE(router.match("/dashboard"), (QStringList{"DashboardRoute", "CryptoDashboardRoute"}));
        QCOMPARE(router.match("/dashboard/"), (QStringList{"DashboardRoute", "CryptoDashboardRoute"}));
        QCOMPARE(router.match("/dashboard/ecommerce-dashboard-route"),
                 (QStringList{"DashboardRoute", "EcommerceDashboardRoute"}));
        // A known beginning is not enough: a segment left over after /dashboard or /landing means
        // no match at all.
        QVERIFY(router.match("/dashboard/nowhere").isEmpty());
        QVERIFY(router.match("/landing/extra").isEmpty());
        QVERIFY(router.match("/ecommerce-dashboard-route").isEmpty()); // children only under the shell
        // Five top-level routes and four children.
        QCOMPARE(router.routeNames().size(), 9);
    }

    void startsOnTheInitialRouteAndRootRedirectsThere()
    {
        routing::Router router(table());
        router.start();
        QCOMPARE(router.currentPath(), QString("/splashScreen"));
        QCOMPARE(router.stackNames(), QStringList{"SplashRoute"});
        router.start(); // already running: nothing more
        QCOMPARE(router.view()->depth(), 1);
        // The root path leads to the initial route, which is already showing, so the stack keeps
        // its single entry.
        QVERIFY(router.navigate("/"));
        QCOMPARE(router.stackNames(), QStringList{"SplashRoute"});
        // Besides silencing the warning, ignoreMessage() fails the test if the warning never
        // arrives. It must stand before the call that logs it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no route matches"));
        QVERIFY(!router.navigate("/nowhere"));
    }

    void replaceAndShellChildren()
    {
        routing::Router router(table());
        router.start();
        // A QPointer turns null when its widget is deleted, which shows below that replace()
        // really releases the old page.
        QPointer<QWidget> splash = router.currentPage();
        router.replace(routing::Route("DashboardRoute"));
        QCOMPARE(router.stackNames(), QStringList{"DashboardRoute"});
        QCOMPARE(router.childStackNames(), QStringList{"CryptoDashboardRoute"});
        QCOMPARE(router.currentPath(), QString("/dashboard"));
        QCOMPARE(router.currentPage()->objectName(), QString("Crypto"));
        flushDeletes();
        QVERIFY(splash.isNull());

        // The shell's own stack is used, under its header.
        QWidget* shell = router.view()->topPage();
        QCOMPARE(shell->findChildren<routing::PageStack*>().size(), 1);

        // A child route changes only the page inside the shell.
        router.popAndPush(routing::Route("EcommerceDashboardRoute"));
        // The same shell object stays on top while its child changes from Crypto to Ecommerce.
        QCOMPARE(router.view()->topPage(), shell);
        QCOMPARE(router.childStackNames(), QStringList{"EcommerceDashboardRoute"});
        QCOMPARE(router.currentPath(), QString("/dashboard/ecommerce-dashboard-route"));
        router.push(routing::Route("ToasrWidgetRoute"));
        QCOMPARE(router.childStackNames(), (QStringList{"EcommerceDashboardRoute", "ToasrWidgetRoute"}));
        // Navigating to a page already lower in the child stack adds a new entry instead of going
        // back to it: Ecommerce, Toasr, Ecommerce.
        QVERIFY(router.navigate("/dashboard/ecommerce-dashboard-route"));
        QCOMPARE(router.childStackNames().size(), 3);
    }

    void pushOverTheShellKeepsItAlive()
    {
        routing::Router router(table());
        router.start();
        router.replace(routing::Route("DashboardRoute"));
        router.popAndPush(routing::Route("EcommerceDashboardRoute"));
        QPointer<QWidget> shell = router.view()->topPage();
        QPointer<QWidget> child = router.currentPage();

        QSignalSpy changed(&router, &routing::Router::changed);
        router.push(routing::Route("LandingRoute"));
        // One navigation gives one changed() signal.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(router.stackNames(), (QStringList{"DashboardRoute", "LandingRoute"}));
        QCOMPARE(router.view()->currentWidget()->objectName(), QString("Landing"));
        QCOMPARE(router.currentPath(), QString("/landing"));
        flushDeletes();
        QVERIFY(shell && child); // covered, not released

        QVERIFY(router.pop());
        // The same widgets come back, not rebuilt ones, so the child chosen before the push is
        // still showing.
        QCOMPARE(router.view()->currentWidget(), shell.data());
        QCOMPARE(router.currentPage(), child.data());
        QCOMPARE(router.currentPath(), QString("/dashboard/ecommerce-dashboard-route"));

        // A top-level popAndPush from the shell leaves only the new page.
        router.popAndPush(routing::Route("TwoStepRoute"));
        QCOMPARE(router.stackNames(), QStringList{"TwoStepRoute"});
        flushDeletes();
        // The child page lives inside the shell and goes with it.
        QVERIFY(shell.isNull() && child.isNull());
    }

    // Each refused request logs a warning and leaves the stack as it was. Only pop() reports the
    // refusal through a return value here; for push() the unchanged stack is the evidence.
    void refusesWhatCannotBeDone()
    {
        routing::Router router(table());
        router.start();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pop on a stack of one page"));
        QVERIFY(!router.pop());
        QCOMPARE(router.stackNames(), QStringList{"SplashRoute"});

        // A child route while no shell is showing, and an unknown route.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no open page holds the route.*ToasrWidgetRoute"));
        router.push(routing::Route("ToasrWidgetRoute"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown route.*NoSuchRoute"));
        router.push(routing::Route("NoSuchRoute"));
        QCOMPARE(router.stackNames(), QStringList{"SplashRoute"});
    }

    void shellWithoutAnOutletGetsOne()
    {
        routing::Router router(table());
        router.start();
        QVERIFY(router.navigate("/plain-shell-route"));
        // navigate() pushes over the splash page, where replace() would have removed it.
        QCOMPARE(router.stackNames(), (QStringList{"SplashRoute", "PlainShellRoute"}));
        QCOMPARE(router.currentPage()->objectName(), QString("Inner"));
        // The builder returned a bare QWidget with no layout and no PageStack, so a layout here
        // shows that the router fitted an outlet into it.
        QVERIFY(router.view()->topPage()->layout() != nullptr);
    }

    void navigatingToAChildPathOpensTheShellWithThatChild()
    {
        routing::Router router(table());
        router.start();
        QVERIFY(router.navigate("/dashboard/toasr-widget-route"));
        QCOMPARE(router.stackNames(), (QStringList{"SplashRoute", "DashboardRoute"}));
        // The shell opens straight on the requested child; its default child,
        // CryptoDashboardRoute, is not left underneath.
        QCOMPARE(router.childStackNames(), QStringList{"ToasrWidgetRoute"});
    }
};

OSTRIVANE_TEST_MAIN(TestRouter)
#include "test_router.moc"
