// The shell's two settings entries open the quick-settings sheet over the whole window, and the
// sheet's handle and Escape close it; the shell's "Change Theme" shows the settings page.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"

#include "app/theme/theme_controller.h"
#include "app/view/dashboard_app.h"
#include "core/service_locator.h"
#include "generated/app_localization.h"
#include "router/app_router.h"
#include "ui/screen/dashboard/dashboard_screen.h"
#include "ui/screen/settings/setting_screen.h"
#include "ui/widget/responsive/responsive_scaffold.h"
#include "ui/widget/universal/bottom_sheet_settings.h"

#include <material/components/bottom_sheet.h>
#include <material/components/list_tile.h>
#include <material/components/overlay_host.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

using namespace ostrivane;

namespace {

// A running shell in its own window, built from real services. The raw router and controller
// pointers are borrowed: ownership passes to the service locator in the constructor, so they are
// valid until the destructor resets it.
struct Shell {
    themetest::Store store;
    std::unique_ptr<l10n::Localization> loc;
    AppRouter* router = nullptr;
    ThemeController* controller = nullptr;
    std::unique_ptr<QWidget> window;

    explicit Shell(QSize size)
    {
        serviceLocator().reset();
        auto ownRouter = std::make_unique<AppRouter>();
        router = ownRouter.get();
        // The controller is moved out of the store, so store.controller is empty afterwards and
        // tests must go through this pointer.
        controller = &serviceLocator().registerSingleton(std::move(store.controller));
        controller->loadAll();
        auto options = appLocalizationOptions();
        // No locale is saved or read back, so a run starts from en_US whatever an earlier one
        // chose.
        options.saveLocale = false;
        options.readSaved = nullptr;
        loc = std::make_unique<l10n::Localization>(std::move(options));
        loc->init("en_US");
        l10n::Localization::setCurrent(loc.get());
        window = std::make_unique<QWidget>();
        window->resize(size);
        // The app takes the router, controller and localization by reference, so all three have to
        // outlive the window. The router still belongs to ownRouter here; registering it on the
        // next line moves ownership and leaves the object where it is.
        auto* app = new DashboardApp(*router, *controller, *loc, window.get());
        serviceLocator().registerSingleton(std::move(ownRouter));
        auto* l = new QVBoxLayout(window.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(app);
        window->show();
        router->replace(DashboardRoute());
        QCoreApplication::processEvents();
    }
    ~Shell()
    {
        // Teardown runs from the user of a service to the service: overlays, window, pending
        // deletions, then the locator and the localization.
        if (auto* host = material::OverlayHost::wholeWindowHost()) host->closeAll();
        window.reset();
        // Objects handed to deleteLater() are destroyed here, while the services they may refer to
        // still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        serviceLocator().reset();
        l10n::Localization::setCurrent(nullptr);
    }
    DashboardScreen* shell() const { return window->findChild<DashboardScreen*>(); }
    // Null when there is no host, no modal, or a top modal without the sheet in it, so the same
    // call fetches the sheet and tells whether it is open.
    universal::BottomSheetSettings* openSheet() const
    {
        auto* host = material::OverlayHost::wholeWindowHost();
        auto* top = host ? host->topModal() : nullptr;
        return top ? top->findChild<universal::BottomSheetSettings*>() : nullptr;
    }
};

} // namespace

class TestSettingsSheetHook : public QObject {
    Q_OBJECT

private slots:
    void bothEntriesOpenTheSheet()
    {
        Shell s({1280, 650});
        QVERIFY(s.shell());
        s.shell()->overflowMenu()->findChild<QAction*>("overflowSettings")->trigger();
        universal::BottomSheetSettings* sheet = s.openSheet();
        QVERIFY(sheet);
        // Escape closes it.
        QTest::keyClick(sheet->schemeTile(), Qt::Key_Escape);
        // Polled, because closing may take several turns of the event loop. The old sheet pointer
        // must not be used after this; the second half fetches a new one.
        QTRY_VERIFY(!s.openSheet());

        auto* cardButton = s.shell()->scaffold()->sideMenu()->findChild<QAbstractButton*>("userCardSettings");
        QVERIFY(cardButton);
        cardButton->click();
        sheet = s.openSheet();
        QVERIFY(sheet);
        // The handle closes it too.
        QTest::mouseClick(sheet->handle(), Qt::LeftButton);
        QTRY_VERIFY(!s.openSheet());
    }

    void changeThemeShowsTheSettingsPage()
    {
        Shell s({1280, 650});
        s.shell()->overflowMenu()->findChild<QAction*>("overflowChangeTheme")->trigger();
        QCoreApplication::processEvents();
        auto* page = s.window->findChild<SettingScreen*>();
        QVERIFY(page);
        QVERIFY(page->body());
    }
};

OSTRIVANE_TEST_MAIN(TestSettingsSheetHook)
#include "test_settings_sheet_hook.moc"
