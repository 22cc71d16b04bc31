// Building colour schemes: what one theme rebuild costs (it builds both brightnesses twice,
// with no caching), and the conversions under it.

#include "core/app_color.h"

#include <scheme/custom_scheme.h>
#include <scheme/scheme_description.h>

#include <colour/colour_ops.h>
#include <colour/hct.h>

#include <benchmark/benchmark.h>

using namespace scheme;

namespace {

// Every option set away from its default, the heavier path.
SchemeDescription fullDescription(Brightness b, const SchemeRecord& record)
{
    // The brightness and the half of the record both follow b, so a description never mixes light
    // colours with dark settings.
    SchemeDescription d;
    d.brightness = b;
    d.colors = b == Brightness::light ? record.light : record.dark;
    d.usedColors = 7;
    d.surfaceMode = QuilloSurfaceMode::highScaffoldLowSurfacesVariantDialog;
    d.blendLevel = 23;
    d.blendOnLevel = 12;
    d.blendOnColors = true;
    d.surfaceTint = 0xFF1145A4u;
    d.scaffoldBase = QuilloScaffoldBaseColor::surfaceContainerLow;
    d.scaffoldOverride = QuilloSchemeColor::surfaceContainer;
    d.swapPrimaryAndSecondary = true;
    d.swapLegacyColorsInM3 = true;
    d.useM3ErrorColors = true;
    return d;
}

void lightAndDarkFromFullInputs(benchmark::State& state)
{
    // Prepared once outside the loop, so its cost stays out of the figure. Each iteration looks up
    // the record once and builds each brightness once; a rebuild that builds both twice therefore
    // costs more than one iteration shows.
    ostrivane::SchemeSelection selection;
    selection.useToDarkMethod = true;
    selection.customScheme = customSchemeFrom({});
    for (auto _ : state) {
        const SchemeRecord record = ostrivane::AppColor::schemeAtIndex(31, selection);
        benchmark::DoNotOptimize(toScheme(fullDescription(Brightness::light, record)));
        benchmark::DoNotOptimize(toScheme(fullDescription(Brightness::dark, record)));
    }
}
BENCHMARK(lightAndDarkFromFullInputs);

void firstStartScheme(benchmark::State& state)
{
    // Apart from the built-in scheme and the brightness, every option keeps its default. The same
    // description serves both calls, so the brightness must be set before each.
    SchemeDescription d;
    d.builtIn = QuilloScheme::materialBaseline;
    for (auto _ : state) {
        d.brightness = Brightness::light;
        benchmark::DoNotOptimize(toScheme(d));
        d.brightness = Brightness::dark;
        benchmark::DoNotOptimize(toScheme(d));
    }
}
BENCHMARK(firstStartScheme);

// Seeded schemes, light and dark together (target: at most 1 ms), for the tone preset given as
// the argument: with the same key at every rebuild (a slider drag) and with a new key each time.
SchemeDescription seededDescription(Brightness b, QRgb key, int preset)
{
    SchemeDescription d;
    d.brightness = b;
    ColorSet set;
    set.primary = key;
    set.primaryRef = key;
    d.colors = set;
    d.seed.useKeyColors = true;
    d.seed.tonePreset = preset;
    d.seed.contrastLevel = 0.5;
    return d;
}

void seededLightAndDarkRepeatedKey(benchmark::State& state)
{
    // Each Arg in the registration below is a separate run, and its number arrives here as the
    // preset.
    const int preset = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(toScheme(seededDescription(Brightness::light, 0xFF6750A4u, preset)));
        benchmark::DoNotOptimize(toScheme(seededDescription(Brightness::dark, 0xFF6750A4u, preset)));
    }
}
BENCHMARK(seededLightAndDarkRepeatedKey)->Arg(0)->Arg(1)->Arg(4)->Arg(6)->Arg(13)->Unit(benchmark::kMicrosecond);

void seededLightAndDarkNewKey(benchmark::State& state)
{
    const int preset = int(state.range(0));
    QRgb key = 0xFF6750A4u;
    for (auto _ : state) {
        // Steps to another opaque key: unsigned arithmetic wraps, the mask keeps the low 24 bits
        // and the top byte is set again. The first step turns 0xFF6750A4 into 0xFFC8759D. With an
        // odd increment and a multiplier one above a multiple of 4, no key returns before all
        // 16,777,216 have been used.
        key = 0xFF000000u | ((key * 2654435761u + 12345u) & 0xFFFFFFu);
        benchmark::DoNotOptimize(toScheme(seededDescription(Brightness::light, key, preset)));
        benchmark::DoNotOptimize(toScheme(seededDescription(Brightness::dark, key, preset)));
    }
}
BENCHMARK(seededLightAndDarkNewKey)->Arg(0)->Arg(1)->Arg(4)->Arg(6)->Arg(13)->Unit(benchmark::kMicrosecond);

void solveInGamut(benchmark::State& state)
{
    double hue = 0;
    // The hue goes from 0 to 359 in whole degrees and then starts again, so the figure averages
    // 360 hues rather than one easy or hard case.
    for (auto _ : state) {
        benchmark::DoNotOptimize(colour::Hct::solveToArgb(hue, 30, 50));
        hue = hue >= 359 ? 0 : hue + 1;
    }
}
BENCHMARK(solveInGamut);

void solveOutOfGamut(benchmark::State& state)
{
    // The same sweep as above, but no sRGB colour reaches chroma 150, so the request cannot be met
    // exactly at any hue.
    double hue = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(colour::Hct::solveToArgb(hue, 150, 70));
        hue = hue >= 359 ? 0 : hue + 1;
    }
}
BENCHMARK(solveOutOfGamut);

void harmonize(benchmark::State& state)
{
    // One fixed pair of colours, so the figure does not show how the cost varies with hue.
    for (auto _ : state)
        benchmark::DoNotOptimize(colour::harmonize(0xFF2E7D32u, 0xFF6750A4u));
}
BENCHMARK(harmonize);

} // namespace

// This main creates no QApplication, so nothing timed here may depend on one.
BENCHMARK_MAIN();
