// Building both themes from a full set of settings (goal: well under 1 ms), a theme change as
// the user meets it (the settings, both themes, apply, repaint) on a 1280 x 800 window of a few
// hundred stock widgets under MaterialStyle, and watching the desktop preference with no
// session bus (goal: no measurable start-up cost). The theme change is measured cold (a custom
// primary colour never seen before, each time) and warm (two colours in turn, all cached).
// OSTRIVANE_BENCH_FUSION=1 runs the window under plain Fusion, for comparison.
#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"
#include "core/app_color.h"
#include "service/brisvel_adapters.h"

#include <material/material_style.h>
#include <material/theme_host.h>

#include <motion/motion.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

#include <cstdint>
#include <memory>

namespace {

class MemoryStore : public ostrivane::ThemeService {
public:
    void init() override {}
    ostrivane::StoredValue loadStored(const QString& key, const ostrivane::StoredValue& def, const ostrivane::StoredKind&) override
    {
        return values.value(key, def);
    }
    void saveStored(const QString& key, const ostrivane::StoredValue& v) override { values.insert(key, v); }
    QHash<QString, ostrivane::StoredValue> values;
};

void BM_buildThemes(benchmark::State& state)
{
    MemoryStore store;
    ostrivane::ThemeController controller(store);
    controller.loadAll();
    for (auto _ : state) {
        auto themes = ostrivane::buildThemes(controller);
        benchmark::DoNotOptimize(themes);
    }
}
BENCHMARK(BM_buildThemes)->Unit(benchmark::kMicrosecond);

constexpr QSize kWindowSize(1280, 800);
constexpr int kWidgets = 300;

// The window keeps the size users have: the layout may not grow it to the widgets' minimums.
std::unique_ptr<QWidget> shownWindow(benchmark::State& state)
{
    auto window = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(window.get());
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    for (int i = 0; i < kWidgets; ++i) {
        QWidget* w = nullptr;
        switch (i % 5) {
        case 0: w = new QPushButton(QStringLiteral("Button %1").arg(i)); break;
        case 1: w = new QLineEdit(QStringLiteral("Text %1").arg(i)); break;
        case 2: w = new QCheckBox(QStringLiteral("Check %1").arg(i)); break;
        case 3: w = new QSlider(Qt::Horizontal); break;
        default: {
            auto* c = new QComboBox;
            c->addItems({QStringLiteral("One"), QStringLiteral("Two")});
            w = c;
        }
        }
        grid->addWidget(w, i / 10, i % 10);
    }
    window->resize(kWindowSize);
    window->show();
    QCoreApplication::processEvents();
    if (window->size() != kWindowSize)
        state.SkipWithError("the window is not 1280 x 800");
    state.SetLabel(std::to_string(kWidgets) + " widgets, 1280x800, " + QApplication::style()->objectName().toStdString());
    return window;
}

// A custom colour scheme whose primary comes from the store, as the settings page would leave it.
struct CustomColours {
    MemoryStore store;
    ostrivane::ThemeController controller{store};

    CustomColours()
    {
        store.values.insert(QStringLiteral("schemeIndex"), std::int64_t(ostrivane::AppColor::lastIndex()));
        controller.loadAll();
    }
    // The user's change: the settings take the colour, then both themes are built and one applied.
    void change(QRgb primary)
    {
        const ostrivane::StoredValue colour = boxstore::AdapterValue{ostrivane::kColorAdapterTypeId, std::int64_t(primary)};
        store.values.insert(QStringLiteral("customPrimaryLight"), colour);
        store.values.insert(QStringLiteral("customPrimaryDark"), colour);
        controller.loadAll();
        const auto themes = ostrivane::buildThemes(controller);
        material::ThemeHost::instance().apply(themes.light);
    }
};

// A primary colour never used before in this run.
QRgb newPrimary()
{
    static std::uint32_t n = 0;
    return 0xFF000000u | ((++n * 2654435761u) & 0xFFFFFFu);
}

void BM_themeChangeCold(benchmark::State& state)
{
    auto window = shownWindow(state);
    CustomColours custom;
    for (auto _ : state) {
        custom.change(newPrimary());
        window->repaint();
    }
}
BENCHMARK(BM_themeChangeCold)->Unit(benchmark::kMillisecond);

void BM_themeChangeWarm(benchmark::State& state)
{
    auto window = shownWindow(state);
    CustomColours custom;
    const QRgb colours[2] = {0xFF2E7D32, 0xFF6750A4};
    int i = 0;
    for (auto _ : state) {
        custom.change(colours[i++ % 2]);
        window->repaint();
    }
}
BENCHMARK(BM_themeChangeWarm)->Unit(benchmark::kMillisecond);

// The share of the change above that reading the settings again takes.
void BM_loadAll(benchmark::State& state)
{
    CustomColours custom;
    for (auto _ : state)
        custom.controller.loadAll();
}
BENCHMARK(BM_loadAll)->Unit(benchmark::kMicrosecond);

void BM_watchWithoutSessionBus(benchmark::State& state)
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QByteArray("/nonexistent"));
    for (auto _ : state) {
        // A fresh host each round is not possible (one per process), so this measures the
        // first call; later rounds measure the early return.
        material::ThemeHost::instance().watchSystemBrightness();
    }
}
BENCHMARK(BM_watchWithoutSessionBus)->Iterations(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    motion::setAnimationsEnabled(false);
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("OSTRIVANE_BENCH_FUSION"))
        QApplication::setStyle(QStringLiteral("Fusion"));
    else
        QApplication::setStyle(new material::MaterialStyle);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

namespace {

// The parts of one build: description, colour pipeline, whole theme, theme from ready roles.
void BM_pieces(benchmark::State& state)
{
    MemoryStore store;
    ostrivane::ThemeController controller(store);
    controller.loadAll();
    const auto d = ostrivane::quilloColorSchemeLight(controller, Qt::black);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: benchmark::DoNotOptimize(ostrivane::quilloColorSchemeLight(controller, Qt::black)); break;
        case 1: benchmark::DoNotOptimize(material::toColorScheme(d)); break;
        case 2: benchmark::DoNotOptimize(material::toTheme(d)); break;
        case 3: benchmark::DoNotOptimize(material::baselineTheme(material::Brightness::light)); break;
        }
    }
}
BENCHMARK(BM_pieces)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace

#include "ui/screen/settings/setting_screen.h"
#include "ui/screen/settings/widget/app_bar_panel.h"
#include "ui/screen/settings/widget/buttons_panel.h"
#include "ui/screen/settings/widget/color_blends_panel.h"
#include "ui/screen/settings/widget/navigation_drawer_panel.h"
#include "ui/screen/settings/widget/text_field_panel.h"

#include <material/components/popup_list.h>

#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A settings-page change as the user makes it: a setter of the page, both themes built at the
// notification and one applied, then the page repainted at 1280 x 800. Cold: a global radius
// never used before in the run (so every radius-keyed cache misses); warm: two radii in turn.
struct SettingsPage {
    MemoryStore store;
    ostrivane::ThemeController controller{store};
    std::unique_ptr<QWidget> window;

    explicit SettingsPage(benchmark::State& state)
    {
        controller.loadAll();
        QObject::connect(&controller, &ostrivane::ThemeController::changed, [this] {
            const auto themes = ostrivane::buildThemes(controller);
            material::ThemeHost::instance().apply(themes.light);
        });
        window = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(window.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new ostrivane::SettingInsideWidget(controller, ostrivane::ScreenType::desktop));
        window->resize(kWindowSize);
        window->show();
        QCoreApplication::processEvents();
        if (window->size() != kWindowSize)
            state.SkipWithError("the window is not 1280 x 800");
        state.SetLabel("settings page, 1280x800, " + QApplication::style()->objectName().toStdString());
    }
};

void BM_settingsPageChangeCold(benchmark::State& state)
{
    SettingsPage page(state);
    double radius = 0.5;
    for (auto _ : state) {
        radius += 0.001;  // a value not seen before
        page.controller.setDefaultRadius(radius);
        page.window->repaint();
    }
}
BENCHMARK(BM_settingsPageChangeCold)->Unit(benchmark::kMillisecond);

void BM_settingsPageChangeWarm(benchmark::State& state)
{
    SettingsPage page(state);
    const double radii[2] = {8.0, 16.0};
    int i = 0;
    for (auto _ : state) {
        page.controller.setDefaultRadius(radii[i++ % 2]);
        page.window->repaint();
    }
}
BENCHMARK(BM_settingsPageChangeWarm)->Unit(benchmark::kMillisecond);

// Every panel of the page painted after a change a panel makes: the surface tint of the colour
// blends panel (a colour never seen before, so every colour-keyed cache misses: cold; two colours
// in turn: warm), both themes built and one applied, then the page's whole content, panel by
// panel, rendered at the window's width (not only the 800 visible rows).
struct AllPanels : SettingsPage {
    ostrivane::SettingInsideWidget* page = nullptr;
    QImage canvas;

    explicit AllPanels(benchmark::State& state) : SettingsPage(state)
    {
        page = window->findChild<ostrivane::SettingInsideWidget*>();
        const int panels = page->findChildren<ostrivane::ColorBlendsPanel*>().size()
                           + page->findChildren<ostrivane::TextFieldPanel*>().size()
                           + page->findChildren<ostrivane::NavigationDrawerPanel*>().size()
                           + page->findChildren<ostrivane::AppBarPanel*>().size()
                           + page->findChildren<ostrivane::ButtonsPanel*>().size()
                           + page->findChildren<ostrivane::PopupMenuButtonPanel*>().size();
        if (panels != 6)
            state.SkipWithError("the settings page does not hold its six panels");
        QWidget* content = page->widget();
        canvas = QImage(content->size(), QImage::Format_ARGB32_Premultiplied);
        state.SetLabel("settings page, 6 panels, content " + std::to_string(content->width()) + "x"
                       + std::to_string(content->height()) + " in 1280x800, "
                       + QApplication::style()->objectName().toStdString());
    }
    void paintAll()
    {
        QWidget* content = page->widget();
        if (canvas.size() != content->size())
            canvas = QImage(content->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&canvas);
        content->render(&p);
    }
};

void BM_settingsPanelsChangeCold(benchmark::State& state)
{
    AllPanels page(state);
    for (auto _ : state) {
        page.controller.setSurfaceTintLight(ostrivane::Argb{newPrimary()});
        page.paintAll();
    }
}
BENCHMARK(BM_settingsPanelsChangeCold)->Unit(benchmark::kMillisecond);

void BM_settingsPanelsChangeWarm(benchmark::State& state)
{
    AllPanels page(state);
    const QRgb tints[2] = {0xFF6750A4, 0xFF006A60};
    int i = 0;
    for (auto _ : state) {
        page.controller.setSurfaceTintLight(ostrivane::Argb{tints[i++ % 2]});
        page.paintAll();
    }
}
BENCHMARK(BM_settingsPanelsChangeWarm)->Unit(benchmark::kMillisecond);

} // namespace
