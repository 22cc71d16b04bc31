// Creating and painting the catalogue's button and selection previews under MaterialStyle in
// a 1280x800 window: once with a theme the process has never seen (a new seed colour every
// iteration, so every colour-keyed cache of the style and the components is cold), and once
// with the same theme each time (warm caches). Also: the live restyle of a shown set to a new
// theme, and a repaint alone. Every paint covers the whole set, which is taller than the window.
#include "preview_set.h"
#include "seeded_roles.h"

#include "core/app_fonts.h"

#include <material/material_icons.h>
#include <material/material_style.h>
#include <material/theme_host.h>
#include <material/theme_recipe.h>

#include <motion/motion.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <memory>

namespace {

constexpr QSize kWindow(1280, 800);

// A seed colour no earlier iteration used: hues step by the golden angle.
QRgb freshSeed()
{
    static int n = 0;
    const double hue = std::fmod(0.11 + 0.6180339887 * ++n, 1.0);
    return QColor::fromHsvF(float(hue), float(0.45 + 0.3 * std::fmod(n * 0.37, 1.0)), 0.7f).rgba();
}

// A Material 3 theme from `seed`, in the application's interface font.
std::shared_ptr<const material::Theme> themeFrom(QRgb seed, bool dark = false)
{
    material::ThemeRecipe recipe;
    recipe.brightness = dark ? material::Brightness::dark : material::Brightness::light;
    recipe.colors = gallery::seededRoles(seed, recipe.brightness);
    recipe.fontFamily = QString::fromLatin1(ostrivane::fonts::kInterfaceFamily);
    return std::make_shared<const material::Theme>(material::buildTheme(recipe));
}

void applyTheme(QRgb seed, bool dark = false)
{
    material::ThemeHost::instance().apply(themeFrom(seed, dark));
}

// The window: the preview set in a scroll area, as a page holds it. The set is taller than
// the window; the measured paints cover all of it (the content widget, not the viewport).
std::unique_ptr<QWidget> newWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    QWidget* set = buildPreviewSet();
    set->setObjectName(QStringLiteral("previewSet"));
    set->setContentsMargins(16, 16, 16, 16);
    area->setWidget(set);
    layout->addWidget(area);
    window->resize(kWindow);
    return window;
}

// Paints the whole preview set into a picture (an offscreen window painted before its first
// expose would paint nothing).
void paintSet(QWidget* window)
{
    const QPixmap frame = window->findChild<QWidget*>(QStringLiteral("previewSet"))->grab();
    benchmark::DoNotOptimize(frame.cacheKey());
}

// Builds the window, lays it out and paints the set once, as its first frame.
void createAndPaint()
{
    std::unique_ptr<QWidget> window = newWindow();
    window->show();
    QCoreApplication::sendPostedEvents();  // polish and layout
    paintSet(window.get());
    window.reset();
}

void BM_CreateAndPaint_NewTheme(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        applyTheme(freshSeed());
        state.ResumeTiming();
        createAndPaint();
    }
    state.SetLabel(std::to_string(previewCount()) + " previews");
}
BENCHMARK(BM_CreateAndPaint_NewTheme)->Unit(benchmark::kMillisecond);

void BM_CreateAndPaint_SameTheme(benchmark::State& state)
{
    applyTheme(0xFF2E7D32);
    createAndPaint();  // the caches fill once
    for (auto _ : state)
        createAndPaint();
    state.SetLabel(std::to_string(previewCount()) + " previews");
}
BENCHMARK(BM_CreateAndPaint_SameTheme)->Unit(benchmark::kMillisecond);

// A theme change while the set is on screen: apply a never-seen theme (built beforehand,
// untimed) and paint the window again.
void BM_RestyleShown_NewTheme(benchmark::State& state)
{
    applyTheme(0xFF2E7D32);
    std::unique_ptr<QWidget> window = newWindow();
    window->show();
    QApplication::processEvents();
    bool dark = false;
    for (auto _ : state) {
        state.PauseTiming();
        auto theme = themeFrom(freshSeed(), dark = !dark);
        state.ResumeTiming();
        material::ThemeHost::instance().apply(std::move(theme));
        QCoreApplication::sendPostedEvents();
        paintSet(window.get());
    }
}
BENCHMARK(BM_RestyleShown_NewTheme)->Unit(benchmark::kMillisecond);

void BM_Repaint_SameTheme(benchmark::State& state)
{
    applyTheme(0xFF2E7D32);
    std::unique_ptr<QWidget> window = newWindow();
    window->show();
    QApplication::processEvents();
    for (auto _ : state)
        paintSet(window.get());
}
BENCHMARK(BM_Repaint_SameTheme)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    motion::setAnimationsEnabled(false);
    QApplication app(argc, argv);
    // The application's fonts, as the program loads them.
    ostrivane::fonts::setFontDirectory(QStringLiteral(OSTRIVANE_OUT_DIR "/fonts"));
    ostrivane::fonts::loadInterfaceFonts();
    material::MaterialIcons::loadFontFrom(QStringLiteral(OSTRIVANE_OUT_DIR "/fonts"));
    QApplication::setStyle(new material::MaterialStyle);
    // OSTRIVANE_BENCH_PICTURE=<file.png> saves the measured window once, for looking at it.
    if (const QString picture = qEnvironmentVariable("OSTRIVANE_BENCH_PICTURE"); !picture.isEmpty()) {
        applyTheme(0xFF2E7D32);
        std::unique_ptr<QWidget> window = newWindow();
        window->show();
        QApplication::processEvents();
        return window->findChild<QWidget*>(QStringLiteral("previewSet"))->grab().save(picture) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
