// Loading every theme setting from a full box, and the full reset after every setting that
// controls change has been changed.

#include "support/fake_host.h"

#include "app/theme/theme_controller.h"
#include "core/host_access.h"
#include "service/theme_service_brisvel.h"

#include <boxstore/box.h>

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace ostrivane;
namespace ts = ostrivane::themesettings;

// Some value other than the default.
template <class T>
T otherThan(int i, const std::optional<T>& def)
{
    // The index i keeps the values apart: i = 3 gives 1003, 3.5 or the colour 0xFF000003. A bool
    // is the opposite of its default, or true without one. An enum takes the member after its
    // default and wraps, so index 3 of 4 members gives (3 + 1) % 4 = 0.
    if constexpr (std::is_same_v<T, bool>)
        return def ? !*def : true;
    else if constexpr (std::is_same_v<T, int>)
        return 1000 + i;
    else if constexpr (std::is_same_v<T, double>)
        return i + 0.5;
    else if constexpr (std::is_same_v<T, Argb>)
        return Argb{0xFF000000u | std::uint32_t(i)};
    else
        return T((def ? enumIndex(*def) + 1 : 0) % memberCount<T>());
}

// Expands the settings list into one save per entry, under the entry's key turned into a string.
void saveEverySetting(ThemeService& store)
{
    int i = 0;
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    {                                                                                          \
        using F = ts::FieldType<Type, ts::n>;                                                  \
        store.save<F>(QStringLiteral(#key), F(otherThan<Type>(i++, std::optional<Type>(def)))); \
    }
#include "app/theme/theme_settings.def"
#undef THEME_SETTING
}

// The policy in a list entry picks one of these by token pasting. The last three drop v
// unevaluated, so those settings stay as they are and the i++ inside v does not run for them.
#define CHANGE_user(Name, v) c.set##Name(v, false)
#define CHANGE_userIgnoreNull(Name, v) c.set##Name(v, false)
#define CHANGE_userValue(Name, v) c.set##Name(v, false)
#define CHANGE_reset(Name, v) (void)0
#define CHANGE_darkRef(Name, v) (void)0
#define CHANGE_loadOnly(Name, v) (void)0

// A new salt shifts the numbers: the first int changed with i = 0 gets 1000, and 1001 when salt is
// 1.
void changeEveryUserSetting(ThemeController& c, int salt)
{
    int i = salt;
#define THEME_SETTING(group, name, Name, key, Type, n, def, policy)                            \
    CHANGE_##policy(Name, (ts::FieldType<Type, ts::n>(otherThan<Type>(i++, std::optional<Type>(def)))));
#include "app/theme/theme_settings.def"
#undef THEME_SETTING
}

void BM_LoadAllFullBox(benchmark::State& state)
{
    testsupport::FakeHost host;
    setHostContext(&host.context);
    {
        // This scope ends the filling service after its flush, before the measured one is created
        // on the same host.
        ThemeServiceBrisvel filler;
        filler.init();
        saveEverySetting(filler);
        filler.box()->flush();
    }
    ThemeServiceBrisvel store;
    store.init();
    ThemeController controller(store);
    for (auto _ : state)
        controller.loadAll();
    // Counts settings rather than loads, so the reported rate is settings per second.
    state.SetItemsProcessed(state.iterations() * std::int64_t(ts::kCount));
    setHostContext(nullptr);
}
BENCHMARK(BM_LoadAllFullBox);

void BM_ResetAfterEveryUserChange(benchmark::State& state)
{
    testsupport::FakeHost host;
    setHostContext(&host.context);
    ThemeServiceBrisvel store;
    store.init();
    ThemeController controller(store);
    controller.loadAll();
    int salt = 0;
    for (auto _ : state) {
        // Only the reset is timed. Both flushes run while the clock is stopped, so writes pending
        // from one step do not carry over into the next.
        state.PauseTiming();
        changeEveryUserSetting(controller, salt++);
        store.box()->flush();
        state.ResumeTiming();
        controller.resetAllToDefaults();
        state.PauseTiming();
        store.box()->flush();
        state.ResumeTiming();
    }
    setHostContext(nullptr);
}
BENCHMARK(BM_ResetAfterEveryUserChange);

// The settings page's "Global radius" setter alone, with its write reaching the box: the part
// of a slider step that is not theme building or painting.
void BM_SetterAndWrite(benchmark::State& state)
{
    testsupport::FakeHost host;
    setHostContext(&host.context);
    ThemeServiceBrisvel store;
    store.init();
    ThemeController controller(store);
    controller.loadAll();
    double radius = 0.5;
    for (auto _ : state) {
        // Each round sets a new value, 0.501 then 0.502, so no round repeats the radius before it.
        radius += 0.001;
        controller.setDefaultRadius(radius);
        // Runs work queued on the event loop before the flush, inside the timed step.
        QCoreApplication::processEvents();
        store.box()->flush();
    }
    setHostContext(nullptr);
}
BENCHMARK(BM_SetterAndWrite)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which reads the variable when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
