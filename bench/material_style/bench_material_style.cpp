// A theme change on a window of a few hundred stock widgets: build the theme, apply it, and
// repaint the whole window. The goal is one 60 Hz frame (16.7 ms) for all three.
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

#include <memory>

namespace {

constexpr int kWidgets = 300;

QWidget* buildWindow()
{
    auto* root = new QWidget;
    auto* grid = new QGridLayout(root);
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
    root->resize(1600, 1000);
    return root;
}

material::ThemeRecipe recipeFor(bool dark)
{
    material::ThemeRecipe recipe;
    recipe.brightness = dark ? material::Brightness::dark : material::Brightness::light;
    recipe.colors = gallery::seededRoles(0xFF2E7D32, recipe.brightness);
    return recipe;
}

void BM_BuildApplyRepaint(benchmark::State& state)
{
    std::unique_ptr<QWidget> window(buildWindow());
    window->show();
    QApplication::processEvents();
    const material::ThemeRecipe recipes[2] = {recipeFor(false), recipeFor(true)};
    int i = 0;
    for (auto _ : state) {
        material::ThemeHost::instance().apply(material::buildTheme(recipes[i++ % 2]));
        window->repaint();
    }
    state.SetLabel(std::to_string(kWidgets) + " widgets");
}
BENCHMARK(BM_BuildApplyRepaint)->Unit(benchmark::kMillisecond);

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
    std::unique_ptr<QWidget> window(buildWindow());
    window->show();
    QApplication::processEvents();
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
    std::unique_ptr<QWidget> window(buildWindow());
    window->show();
    QApplication::processEvents();
    for (auto _ : state)
        window->repaint();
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
    // OSTRIVANE_BENCH_FUSION=1 runs the same window under plain Fusion, for comparison.
    if (qEnvironmentVariableIsSet("OSTRIVANE_BENCH_FUSION"))
        QApplication::setStyle(QStringLiteral("Fusion"));
    else
        QApplication::setStyle(new material::MaterialStyle);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
