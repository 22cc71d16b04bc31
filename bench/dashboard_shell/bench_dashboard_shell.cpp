// Moving between two pages of the dashboard shell: from a choice in the side menu to the first
// painted frame of the new page (the old page goes, the new one is built and the whole window
// is painted), in a 1280 x 800 window under MaterialStyle. Warm: the same two pages in turn
// with the theme unchanged. Cold: before each move (not timed) the theme changes to a primary
// colour never seen before, so every cache keyed by the theme starts empty.
#include "app/theme/theme_controller.h"
#include "app/view/dashboard_app.h"
#include "core/app_color.h"
#include "core/app_fonts.h"
#include "core/service_locator.h"
#include "generated/app_localization.h"
#include "router/app_router.h"
#include "service/brisvel_adapters.h"
#include "ui/screen/dashboard/dashboard_screen.h"
#include "ui/widget/responsive/responsive_scaffold.h"

#include <material/material_icons.h>
#include <material/material_style.h>
#include <motion/motion.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>
#include <QVBoxLayout>

#include <cstdint>
#include <memory>

namespace {

using namespace ostrivane;

class MemoryStore : public ThemeService {
public:
    void init() override {}
    StoredValue loadStored(const QString& key, const StoredValue& def, const StoredKind&) override
    {
        return values.value(key, def);
    }
    void saveStored(const QString& key, const StoredValue& v) override { values.insert(key, v); }
    QHash<QString, StoredValue> values;
};

// The running application in its window, on the dashboard.
struct App {
    MemoryStore* store = nullptr;
    ThemeController* controller = nullptr;
    AppRouter* router = nullptr;
    std::unique_ptr<l10n::Localization> loc;
    std::unique_ptr<QWidget> window;

    App()
    {
        serviceLocator().reset();
        auto ownStore = std::make_unique<MemoryStore>();
        store = ownStore.get();
        store->values.insert(QStringLiteral("schemeIndex"), std::int64_t(AppColor::lastIndex()));
        auto ownRouter = std::make_unique<AppRouter>();
        router = ownRouter.get();
        auto ownController = std::make_unique<ThemeController>(*store);
        controller = ownController.get();
        controller->loadAll();
        auto options = appLocalizationOptions();
        options.saveLocale = false;
        options.readSaved = nullptr;
        loc = std::make_unique<l10n::Localization>(std::move(options));
        loc->init("en_US");
        l10n::Localization::setCurrent(loc.get());
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new DashboardApp(*router, *controller, *loc, window.get()));
        // Registered after the root: the splash page then starts no timer of its own.
        serviceLocator().registerSingleton<ThemeService>(std::move(ownStore));
        serviceLocator().registerSingleton(std::move(ownRouter));
        serviceLocator().registerSingleton(std::move(ownController));
        window->show();
        router->replace(DashboardRoute());
        QCoreApplication::processEvents();
    }
    ~App()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        serviceLocator().reset();
        l10n::Localization::setCurrent(nullptr);
    }

    AppMenu* menu() const { return window->findChild<DashboardScreen*>()->scaffold()->sideMenu(); }

    // The user's choice in the side menu, then the first frame.
    void choose(MainMenuType member)
    {
        menu()->choose(member);
        window->repaint();
    }

    void newTheme()
    {
        static std::uint32_t n = 0;
        const QRgb primary = 0xFF000000u | ((++n * 2654435761u) & 0xFFFFFFu);
        const StoredValue colour = boxstore::AdapterValue{kColorAdapterTypeId, std::int64_t(primary)};
        store->values.insert(QStringLiteral("customPrimaryLight"), colour);
        store->values.insert(QStringLiteral("customPrimaryDark"), colour);
        controller->loadAll();
        QCoreApplication::processEvents();
    }
};

void label(benchmark::State& state, const App& app)
{
    state.SetLabel(QStringLiteral("%1x%2, %3")
                       .arg(app.window->width())
                       .arg(app.window->height())
                       .arg(QApplication::style()->objectName())
                       .toStdString());
}

void BM_menuChoiceToFirstPaintWarm(benchmark::State& state)
{
    App app;
    label(state, app);
    const MainMenuType pages[2] = {MainMenuType::charts, MainMenuType::customers};
    int i = 0;
    app.choose(pages[1]);
    for (auto _ : state)
        app.choose(pages[i++ % 2]);
}
BENCHMARK(BM_menuChoiceToFirstPaintWarm)->Unit(benchmark::kMillisecond);

void BM_menuChoiceToFirstPaintCold(benchmark::State& state)
{
    App app;
    label(state, app);
    const MainMenuType pages[2] = {MainMenuType::charts, MainMenuType::customers};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.newTheme();
        state.ResumeTiming();
        app.choose(pages[i++ % 2]);
    }
}
BENCHMARK(BM_menuChoiceToFirstPaintCold)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    motion::setAnimationsEnabled(false);
    QApplication app(argc, argv);
    QApplication::setStyle(new material::MaterialStyle);
    const QString fonts = QStringLiteral(OSTRIVANE_OUT_DIR) + QStringLiteral("/fonts");
    ostrivane::fonts::setFontDirectory(fonts);
    material::MaterialIcons::loadFontFrom(fonts);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
