// Opening a box with every setting written, one put at several box sizes, and one compaction.
// A put must not grow with the number of keys: the figures at 370, 3,700 and 37,000 keys stay
// within a factor of 2 of each other.

#include "box_fuzz_support.h"

#include <boxstore/box.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSettings = 370;

QString settingKey(int i) { return QStringLiteral("themeSetting%1Light").arg(i); }

boxstore::Value settingValue(int i)
{
    switch (i % 5) {
    case 0: return boxstore::Value{i % 2 == 0};
    case 1: return boxstore::Value{std::int64_t(i)};
    case 2: return boxstore::Value{i * 0.5};
    case 3: return boxstore::AdapterValue{158, i % 49};
    default: return boxstore::AdapterValue{151, 0xFF000000ll + i};
    }
}

void fill(boxstore::Box& box)
{
    for (int i = 0; i < kSettings; ++i)
        box.put(settingKey(i), settingValue(i));
    box.flush();
}

void BM_OpenFullBox(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto adapters = boxfuzz::appLikeRegistry();
    fill(*boxstore::Box::open(dir.path(), "bench", adapters));
    for (auto _ : state) {
        auto box = boxstore::Box::open(dir.path(), "bench", adapters);
        benchmark::DoNotOptimize(box->keyCount());
    }
}
BENCHMARK(BM_OpenFullBox);

void fill(boxstore::Box& box, int keys)
{
    for (int i = 0; i < keys; ++i)
        box.put(settingKey(i), settingValue(i));
    box.flush();
}

// Rewrites keys in turn. The puts that start a compaction are left out of the time (the
// compaction has its own figure below); BM_OnePutWithCompactions keeps them in.
void onePut(benchmark::State& state, bool timeCompactions)
{
    const int keys = int(state.range(0));
    QTemporaryDir dir;
    auto box = boxstore::Box::open(dir.path(), "bench", boxfuzz::appLikeRegistry());
    fill(*box, keys);
    const int before = box->compactions();
    int i = 0;
    for (auto _ : state) {
        const bool compacts = boxstore::Box::shouldCompact(box->deadFrames() + 1, box->liveKeys());
        if (compacts && !timeCompactions)
            state.PauseTiming();
        box->put(settingKey(i % keys), settingValue(i));
        box->flush();
        if (compacts && !timeCompactions)
            state.ResumeTiming();
        ++i;
    }
    state.counters["keys"] = double(box->liveKeys());
    state.counters["compactions"] = double(box->compactions() - before);
}

void BM_OnePut(benchmark::State& state) { onePut(state, false); }
BENCHMARK(BM_OnePut)->Arg(kSettings)->Arg(3700)->Arg(37000)->Unit(benchmark::kMicrosecond);

void BM_OnePutWithCompactions(benchmark::State& state) { onePut(state, true); }
BENCHMARK(BM_OnePutWithCompactions)->Arg(kSettings)->Arg(3700)->Arg(37000)->Unit(benchmark::kMicrosecond);

void BM_Compaction(benchmark::State& state)
{
    QTemporaryDir dir;
    auto box = boxstore::Box::open(dir.path(), "bench", boxfuzz::appLikeRegistry());
    fill(*box);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        while (box->deadFrames() < 60) {
            box->put(settingKey(i % kSettings), settingValue(i));
            box->flush();
            ++i;
        }
        state.ResumeTiming();
        box->put(settingKey(i % kSettings), settingValue(i));  // the 61st dead frame compacts
        box->flush();
        ++i;
    }
    state.counters["compactions"] = box->compactions();
}
BENCHMARK(BM_Compaction);

} // namespace

BENCHMARK_MAIN();
