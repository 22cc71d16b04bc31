// A theme change on a 1280 x 800 window of a few hundred stock widgets under MaterialStyle:
// build the theme, apply it, and repaint the window. The goal is one 60 Hz frame (16.7 ms) for
// all three. Cold: a theme never seen before (a new seed colour each time), so every cached
// shape and shadow is made anew; warm: two themes in turn, everything cached.
// OSTRIVANE_BENCH_FUSION=1 runs the same window under plain Fusion, for comparison.
#include "seeded_roles.h"

#include <material/material_style.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <motion/motion.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include <cstdint>
#include <memory>

namespace {

constexpr int kWidgets = 300;

constexpr QSize kWindowSize(1280, 800);

// The window keeps the size users have, whatever the widgets' minimum sizes add up to: the
// rows that do not fit lie beyond its bottom edge, as on a page that scrolls.
QWidget* buildWindow()
{
    auto* root = new QWidget;
    auto* grid = new QGridLayout(root);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    const char* kinds[] = {"elevated", "filled", "tonal", "outlined", "text"};
    for (int i = 0; i < kWidgets; ++i) {
        QWidget* w = nullptr;
        switch (i % 6) {
        case 0: {
            auto* b = new QPushButton(QStringLiteral("Button %1").arg(i));
            b->setProperty(material::MaterialStyle::kindProperty, QByteArray(kinds[(i / 6) % 5]));
            w = b;
            break;
        }
        case 1: w = new QLineEdit(QStringLiteral("Text %1").arg(i)); break;
        case 2: w = new QCheckBox(QStringLiteral("Option %1").arg(i)); break;
        case 3: w = new QSlider(Qt::Horizontal); break;
        case 4: {
            auto* c = new QComboBox;
            c->addItems({QStringLiteral("One"), QStringLiteral("Two")});
            w = c;
            break;
        }
        default: {
            auto* p = new QProgressBar;
            p->setValue(i % 100);
            w = p;
            break;
        }
        }
        grid->addWidget(w, i / 12, i % 12);
    }
    root->resize(kWindowSize);
    return root;
}

std::unique_ptr<QWidget> shownWindow(benchmark::State& state)
{
    std::unique_ptr<QWidget> window(buildWindow());
    window->show();
    QApplication::processEvents();
    if (window->size() != kWindowSize)
        state.SkipWithError("the window is not 1280 x 800");
    return window;
}

std::string label()
{
    return std::to_string(kWidgets) + " widgets, 1280x800, " + QApplication::style()->objectName().toStdString();
}

// A seed colour never used before in this run.
QRgb newSeed()
{
    static std::uint32_t n = 0;
    return 0xFF000000u | ((++n * 2654435761u) & 0xFFFFFFu);
}

material::ThemeRecipe recipeFor(bool dark, QRgb seed = 0xFF2E7D32)
{
    material::ThemeRecipe recipe;
    recipe.brightness = dark ? material::Brightness::dark : material::Brightness::light;
    recipe.colors = gallery::seededRoles(seed, recipe.brightness);
    return recipe;
}

// Cold: the colour roles from a new seed, the theme, apply, repaint.
void BM_ThemeChangeCold(benchmark::State& state)
{
    auto window = shownWindow(state);
    int i = 0;
    for (auto _ : state) {
        material::ThemeHost::instance().apply(material::buildTheme(recipeFor(i++ % 2, newSeed())));
        window->repaint();
    }
    state.SetLabel(label());
}
BENCHMARK(BM_ThemeChangeCold)->Unit(benchmark::kMillisecond);

// Warm: light and dark of one seed in turn; after two rounds every shape is cached.
void BM_ThemeChangeWarm(benchmark::State& state)
{
    auto window = shownWindow(state);
    const material::ThemeRecipe recipes[2] = {recipeFor(false), recipeFor(true)};
    int i = 0;
    for (auto _ : state) {
        material::ThemeHost::instance().apply(material::buildTheme(recipes[i++ % 2]));
        window->repaint();
    }
    state.SetLabel(label());
}
BENCHMARK(BM_ThemeChangeWarm)->Unit(benchmark::kMillisecond);

// The three parts apart: building the theme, applying it (palette, font, style refresh,
// with the layouts it triggers), and the repaint.
void BM_BuildThemeOnly(benchmark::State& state)
{
    const material::ThemeRecipe recipe = recipeFor(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(material::buildTheme(recipe));
}
BENCHMARK(BM_BuildThemeOnly)->Unit(benchmark::kMillisecond);

void BM_ApplyOnly(benchmark::State& state)
{
    auto window = shownWindow(state);
    const std::shared_ptr<const material::Theme> themes[2] = {
        std::make_shared<const material::Theme>(material::buildTheme(recipeFor(false))),
        std::make_shared<const material::Theme>(material::buildTheme(recipeFor(true)))};
    int i = 0;
    for (auto _ : state) {
        material::ThemeHost::instance().apply(themes[i++ % 2]);
        window->layout()->activate();  // the relayout a real frame would do before painting
    }
}
BENCHMARK(BM_ApplyOnly)->Unit(benchmark::kMillisecond);

void BM_RepaintOnly(benchmark::State& state)
{
    auto window = shownWindow(state);
    for (auto _ : state)
        window->repaint();
    state.SetLabel(label());
}
BENCHMARK(BM_RepaintOnly)->Unit(benchmark::kMillisecond);

void BM_BuildWindow(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<QWidget> window(buildWindow());
        window->show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BuildWindow)->Unit(benchmark::kMillisecond);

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
