// The Material catalogue page (about seventy live previews) in a 1280 x 800 window under
// MaterialStyle: opening it to its first paint, and one theme change with the repaint that
// follows. Cold: a theme never seen before (a new seed colour each time), so every cached shape,
// shadow and text layout is made anew; warm: a theme already used, caches filled.
#include "seeded_roles.h"

#include "core/app_fonts.h"
#include "ui/screen/widget_showcase/material_widget_screen.h"

#include <material/material_icons.h>
#include <material/material_style.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <motion/motion.h>

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdint>
#include <memory>

namespace {

constexpr QSize kWindowSize(1280, 800);

QRgb newSeed()
{
    static std::uint32_t n = 0;
    return 0xFF000000u | ((++n * 2654435761u) & 0xFFFFFFu);
}

std::shared_ptr<const material::Theme> themeOf(QRgb seed, bool dark)
{
    material::ThemeRecipe recipe;
    recipe.brightness = dark ? material::Brightness::dark : material::Brightness::light;
    recipe.colors = gallery::seededRoles(seed, recipe.brightness);
    return std::make_shared<const material::Theme>(material::buildTheme(recipe));
}

// The page in a window of its own, shown and painted once.
std::unique_ptr<QWidget> openCatalogue()
{
    auto window = std::make_unique<ostrivane::MaterialWidgetScreen>();
    window->resize(kWindowSize);
    window->show();
    window->repaint();
    return window;
}

void BM_OpenCatalogueCold(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        material::ThemeHost::instance().apply(themeOf(newSeed(), false));
        state.ResumeTiming();
        auto window = openCatalogue();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCatalogueCold)->Unit(benchmark::kMillisecond);

void BM_OpenCatalogueWarm(benchmark::State& state)
{
    material::ThemeHost::instance().apply(themeOf(0xFF2E7D32, false));
    openCatalogue(); // fills the caches
    for (auto _ : state) {
        auto window = openCatalogue();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCatalogueWarm)->Unit(benchmark::kMillisecond);

void BM_ThemeChangeCold(benchmark::State& state)
{
    auto window = openCatalogue();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto theme = themeOf(newSeed(), i++ % 2);
        state.ResumeTiming();
        material::ThemeHost::instance().apply(theme);
        window->repaint();
    }
}
BENCHMARK(BM_ThemeChangeCold)->Unit(benchmark::kMillisecond);

void BM_ThemeChangeWarm(benchmark::State& state)
{
    auto window = openCatalogue();
    const std::shared_ptr<const material::Theme> themes[2] = {themeOf(0xFF2E7D32, false), themeOf(0xFF2E7D32, true)};
    for (const auto& t : themes) {
        material::ThemeHost::instance().apply(t);
        window->repaint();
    }
    int i = 0;
    for (auto _ : state) {
        material::ThemeHost::instance().apply(themes[i++ % 2]);
        window->repaint();
    }
}
BENCHMARK(BM_ThemeChangeWarm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    motion::setAnimationsEnabled(false);
    QApplication app(argc, argv);
    ostrivane::fonts::setFontDirectory(QStringLiteral(OSTRIVANE_OUT_DIR "/fonts"));
    ostrivane::fonts::loadInterfaceFonts();
    material::MaterialIcons::loadFontFrom(QStringLiteral(OSTRIVANE_OUT_DIR "/fonts"));
    QApplication::setStyle(new material::MaterialStyle);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
