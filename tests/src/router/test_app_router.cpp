// The application's route table: 52 route classes, their paths, their stacks and their pages.
#include "support/test_main.h"

#include "router/app_router.h"
#include "ui/screen/placeholder/placeholder_screen.h"

#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTest>

using namespace ostrivane;

namespace {

// The full path of every route, as the table specifies it (derived paths included).
const QList<QPair<QString, QString>> kExpected = {
    {"SplashRoute", "/splashScreen"}, {"LandingRoute", "/landing"}, {"PortfolioRoute", "/portfolio"},
    {"LoginRoute", "/login"}, {"RegisterRoute", "/register"}, {"TwoStepRoute", "/two-step-route"},
    {"Error404Route", "/error_404"}, {"Error500Route", "/error_500"},
    {"MaintenanceRoute", "/maintenance-route"}, {"ComingSoonRoute", "/coming-soon-route"},
    {"ForgetPasswordRoute", "/forget-password-route"}, {"DashboardRoute", "/dashboard"},
    {"CryptoDashboardRoute", "/dashboard"},
    {"EcommerceDashboardRoute", "/dashboard/ecommerce-dashboard-route"},
    {"JobDashboardRoute", "/dashboard/job-dashboard-route"},
    {"ProjectDashboardRoute", "/dashboard/project-dashboard-route"},
    {"SalesDashboardRoute", "/dashboard/sales-dashboard-route"},
    {"ProductRoute", "/dashboard/product-route"}, {"AddProductRoute", "/dashboard/add-product-route"},
    {"ProductDetailsRoute", "/dashboard/product-details-route"}, {"CustomerRoute", "/dashboard/customer-route"},
    {"ProjectRoute", "/dashboard/project-route"}, {"CalanderRoute", "/dashboard/calander-route"},
    {"ChatRoute", "/dashboard/chat-route"}, {"EmailRoute", "/dashboard/email-route"},
    {"ButtonsRoute", "/dashboard/buttons-route"}, {"ToasrWidgetRoute", "/dashboard/toasr-widget-route"},
    {"ModelWidgetRoute", "/dashboard/model-widget-route"}, {"TabWidgetRoute", "/dashboard/tab-widget-route"},
    {"OtherWidgetRoute", "/dashboard/other-widget-route"},
    {"CarouselsWidgetRoute", "/dashboard/carousels-widget-route"},
    {"BaseFormRoute", "/dashboard/base-form-route"}, {"ValidationFormRoute", "/dashboard/validation-form-route"},
    {"FileDropzoneRoute", "/dashboard/file-dropzone-route"}, {"NestedFormRoute", "/dashboard/nested-form-route"},
    {"WizardFormRoute", "/dashboard/wizard-form-route"}, {"FormMaskRoute", "/dashboard/form-mask-route"},
    {"DialogWidgetRoute", "/dashboard/dialog-widget-route"}, {"FaqRoute", "/dashboard/faq-route"},
    {"PricingRoute", "/dashboard/pricing-route"}, {"InvoiceRoute", "/dashboard/invoice-route"},
    {"MaterialWidgetRoute", "/dashboard/material-widget-route"},
    {"BasicTableRoute", "/dashboard/basic-table-route"}, {"DataTableRoute", "/dashboard/data-table-route"},
    {"ResponsiveTableRoute", "/dashboard/responsive-table-route"},
    {"EditableTableRoute", "/dashboard/editable-table-route"}, {"ChartsRoute", "/dashboard/charts-route"},
    {"SettingRoute", "/dashboard/setting-route"}, {"FileManagerRoute", "/dashboard/file-manager-route"},
    {"ProjectGridViewRoute", "/dashboard/project-grid-view-route"},
    {"InvoiceDetailsRoute", "/dashboard/invoice-details-route"},
    {"CreateInvoiceRoute", "/dashboard/create-invoice-route"},
};

// Cuts the five letters of "Route" and adds "Screen", so "LoginRoute" gives "LoginScreen". It
// works only for names with that ending, and the pages must carry the result as their object name.
QString pageName(const QString& route)
{
    return route.chopped(5) + QStringLiteral("Screen");
}

// Objects given to deleteLater() normally go when control returns to the event loop, which does
// not happen in the middle of a test function. Delivering those events by hand, for all receivers,
// makes a QPointer to a discarded page turn null at once.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each test creates its own router, so no stack carries over from one row to the next. The table
// above drives three of the tests: the path of each route, opening it by path from the start page,
// and opening it by class from a running shell. The others cover returning from covering pages and
// the placeholder pages themselves.
class TestAppRouter : public QObject {
    Q_OBJECT
private slots:
    void hasFiftyTwoUniqueRouteClasses()
    {
        const QStringList names = AppRouter::routeClassNames();
        QCOMPARE(names.size(), 52);
        // The list could reach 52 with a repeated name, so the distinct names are counted too.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 52);
        // A route instance carries its class name.
        QCOMPARE(ToasrWidgetRoute().routeName(), QString("ToasrWidgetRoute"));
        QCOMPARE(CalanderRoute().routeName(), QString("CalanderRoute"));
        QCOMPARE(QString(SplashRoute::kName), QString("SplashRoute"));
        AppRouter router;
        // Lists are compared here, so the router has to report its routes in the same order as the
        // static function.
        QCOMPARE(router.routeNames(), names);
        // Looking in one direction is enough: the table also holds 52 different routes, so if each
        // is found, the two sets are equal.
        for (const auto& [route, path] : kExpected)
            QVERIFY2(names.contains(route), qPrintable(route));
    }

    void everyRouteHasItsPath_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("path");
        for (const auto& [route, path] : kExpected)
            QTest::newRow(qPrintable(route)) << route << path;
    }
    void everyRouteHasItsPath()
    {
        QFETCH(QString, route);
        QFETCH(QString, path);
        AppRouter router;
        QCOMPARE(router.pathOf(route), path);
    }

    void everyRouteOpensByPathOnItsStack_data() { everyRouteHasItsPath_data(); }
    void everyRouteOpensByPathOnItsStack()
    {
        QFETCH(QString, route);
        QFETCH(QString, path);
        AppRouter router;
        router.start();
        QVERIFY(router.navigate(path));
        QCOMPARE(router.currentPath(), path);
        // The path alone cannot decide this, because DashboardRoute and CryptoDashboardRoute share
        // "/dashboard". The shell is therefore told apart by name.
        const bool child = path.startsWith("/dashboard") && route != "DashboardRoute";
        if (child || route == "DashboardRoute") {
            QCOMPARE(router.stackNames().last(), QString("DashboardRoute"));
            // Opening the shell without naming a child brings up the crypto dashboard in it, so
            // both routes with the path "/dashboard" end in the same state.
            const QString expectedChild = route == "DashboardRoute" ? QString("CryptoDashboardRoute") : route;
            // Opening by path leaves just the one child on the shell's stack, with no default page
            // beneath it.
            QCOMPARE(router.childStackNames(), QStringList{expectedChild});
            QCOMPARE(router.currentPage()->objectName(), pageName(expectedChild));
        } else {
            QCOMPARE(router.stackNames().last(), route);
            QCOMPARE(router.currentPage()->objectName(), pageName(route));
        }
    }

    void everyRouteOpensByClassFromTheShell_data() { everyRouteHasItsPath_data(); }
    void everyRouteOpensByClassFromTheShell()
    {
        QFETCH(QString, route);
        QFETCH(QString, path);
        AppRouter router;
        router.start();
        // Replacing the splash leaves the shell alone on the outer stack with its default child,
        // CryptoDashboardRoute, which the expectations below build on.
        router.replace(DashboardRoute());
        QWidget* shell = router.view()->topPage();
        router.push(routing::Route(route));
        QCOMPARE(router.currentPath(), path);
        // The first 12 entries of the table, SplashRoute to DashboardRoute, are the routes outside
        // the shell. The order of the table therefore matters: a new full-window route belongs
        // among them, and this number must grow with it.
        const bool topLevel = std::find_if(kExpected.begin(), kExpected.begin() + 12,
                                           [&](const auto& e) { return e.first == route; }) != kExpected.begin() + 12;
        if (topLevel) {
            // Covers the window; the shell stays below it.
            QCOMPARE(router.stackNames(), (QStringList{"DashboardRoute", route}));
            // The outer view is asked here instead of currentPage(). For a pushed DashboardRoute
            // the latter would give the child inside the new shell, not the shell's own page.
            QCOMPARE(router.view()->currentWidget()->objectName(), pageName(route));
        } else {
            QCOMPARE(router.stackNames(), QStringList{"DashboardRoute"});
            // The same widget must still be on top: pushing a child works inside the existing
            // shell and does not build a second one.
            QCOMPARE(router.view()->topPage(), shell);
            // A push by class keeps the default child underneath, unlike opening by path. For
            // CryptoDashboardRoute the name then appears twice.
            QCOMPARE(router.childStackNames(), (QStringList{"CryptoDashboardRoute", route}));
            QCOMPARE(router.currentPage()->objectName(), pageName(route));
        }
    }

    void rootPathShowsTheSplash()
    {
        AppRouter router;
        router.start();
        QCOMPARE(router.currentPath(), QString("/splashScreen"));
        QVERIFY(router.navigate("/"));
        // "/" leads to the splash that is already showing, and the stack still has a single entry
        // afterwards.
        QCOMPARE(router.stackNames(), QStringList{"SplashRoute"});
    }

    void pageOverTheShellReturnsToTheSameChild()
    {
        AppRouter router;
        router.start();
        router.replace(DashboardRoute());
        // With a child route this swaps only the page inside the shell: the default child goes and
        // the e-commerce one takes its place.
        router.popAndPush(EcommerceDashboardRoute());
        QPointer<QWidget> shell = router.view()->topPage();
        QPointer<QWidget> child = router.currentPage();
        QCOMPARE(router.childStackNames(), QStringList{"EcommerceDashboardRoute"});

        router.push(MaintenanceRoute());
        QCOMPARE(router.currentPath(), QString("/maintenance-route"));
        QVERIFY(router.pop());
        // Without this, a page already scheduled for deletion would still look alive to the two
        // pointers checked next.
        flushDeletes();
        QVERIFY(shell && child);
        QCOMPARE(router.view()->currentWidget(), shell.data());
        QCOMPARE(router.currentPage(), child.data());

        // Signing in from a login page pushed over the shell leaves two live shells.
        router.push(LoginRoute());
        // Here the login page is the one popped, and the new shell lands on top of the old one.
        // The child stack reported next is that of the new shell, with its default page.
        router.popAndPush(DashboardRoute());
        QCOMPARE(router.stackNames(), (QStringList{"DashboardRoute", "DashboardRoute"}));
        QCOMPARE(router.childStackNames(), QStringList{"CryptoDashboardRoute"});
        // Dropping the upper shell uncovers the first one, still showing the very child widget it
        // had before.
        QVERIFY(router.pop());
        QCOMPARE(router.currentPage(), child.data());

        // A full-window route replaces the whole shell, child included, where a child route would
        // have replaced only the inner page.
        router.popAndPush(LandingRoute());
        QCOMPARE(router.stackNames(), QStringList{"LandingRoute"});
    }

    void placeholdersShowHeadingAndScreenType_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("heading");
        QTest::newRow("plain heading") << "CryptoDashboardRoute" << "Crypto Dashboard";
        QTest::newRow("class named apart from its heading") << "ForgetPasswordRoute" << "Forgot Password";
        QTest::newRow("translated heading") << "ChartsRoute" << "Charts";
        QTest::newRow("translated menu key") << "AddProductRoute" << "Add Product";
        QTest::newRow("full-window page") << "Error404Route" << "404!";
    }
    void placeholdersShowHeadingAndScreenType()
    {
        QFETCH(QString, route);
        QFETCH(QString, heading);
        AppRouter router;
        router.start();
        QVERIFY(router.navigate(router.pathOf(route)));
        // The cast gives null for any other kind of page, so a route used in these rows must still
        // open a placeholder.
        auto* page = qobject_cast<PlaceholderScreen*>(router.currentPage());
        QVERIFY(page);
        QCOMPARE(page->findChild<QLabel*>("placeholderHeading")->text(), heading);
        auto* type = page->findChild<QLabel*>("placeholderScreenType");
        // The page's own width decides, here the width the shell's stack gives it.
        router.view()->show();
        // The widths sit on both sides of each limit: below 600 is mobile, 600 to 999 is tablet,
        // and 1000 and up is desktop.
        for (const auto& [width, name] : {std::pair{599, "mobile"}, {600, "tablet"}, {999, "tablet"}, {1000, "desktop"}}) {
            // The difference is the width taken up around the page, added so that the page itself
            // gets the wanted width. If the window had 1000 and the page 760, the surroundings
            // would take 240, and 599 would need a window of 839. It is measured again in each
            // round.
            router.view()->resize(width + (page->window()->width() - page->width()), 400);
            QCOMPARE(page->screenTypeName(), QString(name));
            QCOMPARE(type->text(), QString(name));
        }
    }
};

OSTRIVANE_TEST_MAIN(TestAppRouter)
#include "test_app_router.moc"
