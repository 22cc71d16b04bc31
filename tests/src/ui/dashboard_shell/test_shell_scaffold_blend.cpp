// A surface blend mode and level chosen on the settings page, end to end: the page's own controls
// change the scaffold the shell paints, and a controller started again on the same box brings
// the same scaffold back.
#include "support/test_main.h"

#include "../../app/theme/theme_test_util.h"

#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "app/view/dashboard_app.h"
#include "core/app_fonts.h"
#include "core/service_locator.h"
#include "generated/app_localization.h"
#include "generated/codegen_loader.h"
#include "router/app_router.h"
#include "ui/screen/dashboard/dashboard_screen.h"
#include "ui/screen/settings/setting_screen.h"
#include "ui/screen/settings/widget/color_blends_panel.h"
#include "ui/widget/responsive/responsive_scaffold.h"

#include <material/components/list_tile.h>
#include <material/components/overlay_host.h>
#include <material/components/popup_list.h>
#include <material/components/slider.h>
#include <material/material_icons.h>
#include <material/theme_host.h>

#include <QDir>
#include <QTest>
#include <QVBoxLayout>

using namespace ostrivane;
using scheme::QuilloSurfaceMode;

namespace {

// The running application in a window, on a controller that outlives it (the box stays open
// between two shells so that a restart can read what the first one wrote).
struct Shell {
    std::unique_ptr<l10n::Localization> loc;
    AppRouter* router = nullptr;
    std::unique_ptr<QWidget> window;

    explicit Shell(std::unique_ptr<ThemeController>& controllerToTake)
    {
        serviceLocator().reset();
        auto ownRouter = std::make_unique<AppRouter>();
        router = ownRouter.get();
        ThemeController& controller = serviceLocator().registerSingleton(std::move(controllerToTake));
        auto options = appLocalizationOptions();
        options.saveLocale = false;
        options.readSaved = nullptr;
        loc = std::make_unique<l10n::Localization>(std::move(options));
        loc->init("en_US");
        l10n::Localization::setCurrent(loc.get());
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        auto* app = new DashboardApp(*router, controller, *loc, window.get());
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
        if (auto* host = material::OverlayHost::wholeWindowHost())
            host->closeAll();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        serviceLocator().reset();  // the controller goes with it
        l10n::Localization::setCurrent(nullptr);
    }

    ThemeController& controller() const { return *serviceLocator().find<ThemeController>(); }

    // Opens the settings page through the side menu, as a user does.
    SettingInsideWidget* openSettings()
    {
        AppMenu* menu = window->findChild<DashboardScreen*>()->scaffold()->sideMenu();
        QTest::mouseClick(menu->rowFor("layouts"), Qt::LeftButton, {}, QPoint(100, 20));
        QWidget* row = menu->rowFor("customizationTheme");
        if (!row || !row->isVisible())
            return nullptr;
        QTest::mouseClick(row, Qt::LeftButton);
        QCoreApplication::processEvents();
        return window->findChild<SettingInsideWidget*>();
    }

    // The scaffold as painted: a point in the page's padding, left of the cards, halfway down.
    QColor scaffoldPixel(const SettingInsideWidget* page) const
    {
        const QPoint at = page->mapTo(window.get(), QPoint(4, page->height() / 2));
        return window->grab().toImage().pixelColor(at);
    }
};

QColor shownScaffold()
{
    return material::ThemeHost::current()->scaffoldBackground;
}

} // namespace

class TestShellScaffoldBlend : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        fonts::setFontDirectory(qEnvironmentVariable("OSTRIVANE_OUT_DIR") + "/fonts");
        material::MaterialIcons::loadFontFrom(qEnvironmentVariable("OSTRIVANE_OUT_DIR") + "/fonts");
    }

    void blendChosenOnThePageRepaintsTheScaffoldAndSurvivesARestart_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light shown") << false;
        QTest::newRow("dark shown") << true;
    }
    void blendChosenOnThePageRepaintsTheScaffoldAndSurvivesARestart()
    {
        QFETCH(bool, dark);
        themetest::Store store;
        store.controller->loadAll();
        store.controller->setThemeMode(dark ? ThemeMode::dark : ThemeMode::light, false);
        QColor blended;
        {
            Shell s(store.controller);
            ThemeController& c = s.controller();
            SettingInsideWidget* page = s.openSettings();
            QVERIFY(page);
            QCOMPARE(material::ThemeHost::current()->isDark(), dark);
            auto* panel = page->findChild<ColorBlendsPanel*>();
            QVERIFY(panel);
            page->ensureWidgetVisible(panel->level(), 0, 0);
            QCoreApplication::processEvents();

            const QColor before = s.scaffoldPixel(page);
            QCOMPARE(before, shownScaffold());

            // Mode: tap the face, one step down from the stored mode (high surfaces, low
            // scaffold) to high scaffold, low surface, and Enter.
            QTest::mouseClick(panel->surfaceMode()->tile(), Qt::LeftButton);
            material::PopupList* menu = panel->surfaceMode()->menu();
            QVERIFY(menu);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
            QCOMPARE(dark ? c.surfaceModeDark() : c.surfaceModeLight(), QuilloSurfaceMode::highScaffoldLowSurface);

            // Level: a click at the end of the track.
            material::Slider* slider = panel->level()->slider();
            const QPoint end(slider->width() - 2, slider->height() / 2);
            QTest::mouseClick(slider, Qt::LeftButton, {}, end);
            QCOMPARE(dark ? c.blendLevelDark() : c.blendLevelLight(), 40);
            QCOMPARE(panel->level()->valueText(), QStringLiteral("40"));
            // The other brightness keeps its defaults.
            QCOMPARE(dark ? c.surfaceModeLight() : c.surfaceModeDark(), QuilloSurfaceMode::highSurfaceLowScaffold);
            QCOMPARE(dark ? c.blendLevelLight() : c.blendLevelDark(), 10);
            QCoreApplication::processEvents();

            blended = s.scaffoldPixel(page);
            QVERIFY2(blended != before, qPrintable(blended.name()));
            QCOMPARE(blended, shownScaffold());

            const QString dir = QDir::tempPath() + QStringLiteral("/grab-shots");
            QDir().mkpath(dir);
            s.window->grab().save(dir + (dark ? QStringLiteral("/blend-dark.png") : QStringLiteral("/blend-light.png")));
        }

        // A new controller on the same box: the choice is back, in the built themes and on screen.
        store.restart();
        ThemeController& r = *store.controller;
        QCOMPARE(r.themeMode(), dark ? ThemeMode::dark : ThemeMode::light);
        QCOMPARE(dark ? r.surfaceModeDark() : r.surfaceModeLight(), QuilloSurfaceMode::highScaffoldLowSurface);
        QCOMPARE(dark ? r.blendLevelDark() : r.blendLevelLight(), 40);
        const ThemePair themes = buildThemes(r);
        QCOMPARE((dark ? themes.dark : themes.light).scaffoldBackground, blended);

        Shell again(store.controller);
        SettingInsideWidget* page = again.openSettings();
        QVERIFY(page);
        QCOMPARE(again.scaffoldPixel(page), blended);
    }
};

OSTRIVANE_TEST_MAIN(TestShellScaffoldBlend)
#include "test_shell_scaffold_blend.moc"
