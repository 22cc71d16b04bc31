// Building both themes from a full set of settings (goal: well under 1 ms), applying a theme
// to a window of a few hundred widgets, and watching the desktop preference with no session bus
// (goal: no measurable start-up cost).
#include "app/theme/theme_builders.h"
#include "app/theme/theme_controller.h"

#include <material/theme_host.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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

void BM_applyToWindow(benchmark::State& state)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    for (int i = 0; i < state.range(0) / 3; ++i) {
        layout->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i)));
        layout->addWidget(new QLineEdit(QStringLiteral("Text %1").arg(i)));
        layout->addWidget(new QCheckBox(QStringLiteral("Check %1").arg(i)));
    }
    window.show();
    MemoryStore store;
    ostrivane::ThemeController controller(store);
    controller.loadAll();
    const auto themes = ostrivane::buildThemes(controller);
    const auto light = std::make_shared<const material::Theme>(themes.light);
    const auto dark = std::make_shared<const material::Theme>(themes.dark);
    bool flip = false;
    for (auto _ : state) {
        material::ThemeHost::instance().apply((flip = !flip) ? dark : light);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_applyToWindow)->Arg(300)->Unit(benchmark::kMillisecond);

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
