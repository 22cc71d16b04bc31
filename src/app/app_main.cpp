#include "app/app_main.h"

#include "app/theme/theme_controller.h"
#include "app/view/dashboard_app.h"
#include "core/app_fonts.h"
#include "core/first_frame.h"
#include "core/host_access.h"
#include "core/licence_registry.h"
#include "core/scroll_behavior.h"
#include "core/service_locator.h"
#include "generated/app_localization.h"
#include "router/app_router.h"
#include "service/theme_service_brisvel.h"
#include "service/toast_service.h"

#include <l10n/localization.h>
#include <material/material_style.h>
#include <material/theme_host.h>

#include <QApplication>
#include <QDebug>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWidget>
#include <QtGlobal>

#include <cstdio>
#include <exception>

namespace ostrivane {

namespace {

const QString kFontLicencePackage = QStringLiteral("Noto fonts");

bool interactiveDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

void initDependencies()
{
    auto& services = serviceLocator();
    auto& router = services.registerSingleton(std::make_unique<AppRouter>());
    services.registerSingleton<ThemeService>(
        std::make_unique<ThemeServiceBrisvel>(QString::fromLatin1(ThemeServiceBrisvel::kDefaultBoxName)));
    services.get<ThemeService>().init();
    services.registerSingleton(std::make_unique<ThemeController>(services.get<ThemeService>()));
    services.get<ThemeController>().loadAll();
    services.registerSingleton(std::make_unique<ToastService>(router));
}

void reportStartupFailure(const QString& message)
{
    std::fprintf(stderr, "Ostrivane cannot start: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    if (interactiveDisplay())
        QMessageBox::critical(nullptr, QStringLiteral("Ostrivane"), message);
}

void registerFontLicence()
{
    LicenceRegistry::instance().addLicence([] {
        const QString text = fonts::fontLicenceText();
        if (text.isEmpty())
            return std::vector<LicenceEntry>{};
        return std::vector<LicenceEntry>{licenceEntryFromText(kFontLicencePackage, text)};
    });
}

int appMain(host::HostContext& context)
{
    setHostContext(&context);
    QWidget* engineView = context.engineView;

    // 2. The saved language, else the system's.
    auto* localization = new l10n::Localization(appLocalizationOptions(), engineView);
    localization->init(QLocale::system().name());
    l10n::Localization::setCurrent(localization);

    // 3. The services. A failed step (a box held by another instance, a damaged box) ends the
    // start here, before any page, having written nothing.
    const auto fail = [](const QString& message) {
        reportStartupFailure(message);
        serviceLocator().reset();
        l10n::Localization::setCurrent(nullptr);
        return kStartupFailureStatus;
    };
    try {
        initDependencies();
    } catch (const StoreOpenError& error) {
        return fail(error.userMessage());
    } catch (const std::exception& error) {
        return fail(QString::fromLocal8Bit(error.what()));
    }
    // The registry goes before the application object does, the last registered first, so
    // the box closes cleanly.
    QObject::connect(engineView, &QObject::destroyed, [] { serviceLocator().reset(); });

    // 4. Fonts come only from the files shipped with the program; nothing fetches them.
    // 5. The fonts' licence, read only when the licence list is first collected.
    registerFontLicence();

    // 6, 7. The root view with the compiled tables and the chosen locale.
    auto* scroll = new AppScrollBehavior(engineView);
    scroll->install();
    material::ThemeHost::instance().watchSystemBrightness();
    auto& router = serviceLocator().get<AppRouter>();
    auto* root = new DashboardApp(router, serviceLocator().get<ThemeController>(), *localization, engineView);
    auto* layout = engineView->layout() ? engineView->layout() : new QVBoxLayout(engineView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root);
    // Shown now, not on the next turn of the loop as a layout would: the first frame is then
    // the splash itself, with no frame of the empty view before it.
    root->show();

    // One style for every stock widget, installed once: it reads the current theme at paint
    // time, so theme changes never re-polish the widgets. The first page is the splash, whose
    // busy indicator paints itself and shows no text: the style (which registers the icon
    // font) and the fonts come right after its first frame, long before a page with text.
    QWidget* first = root->findChild<QWidget*>(QStringLiteral("SplashScreen"));
    afterFirstFrame(first ? first : engineView, [] {
        QApplication::setStyle(new material::MaterialStyle);
        fonts::loadDeferred();
    });
    return 0;
}

} // namespace ostrivane
