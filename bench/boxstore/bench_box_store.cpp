// Opening a box with every setting written, one put, and one compaction.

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

void BM_OnePut(benchmark::State& state)
{
    QTemporaryDir dir;
    auto box = boxstore::Box::open(dir.path(), "bench", boxfuzz::appLikeRegistry());
    fill(*box);
    int i = 0;
    for (auto _ : state) {
        // Below the compaction threshold except once every 61 puts, as in use.
        box->put(settingKey(i % kSettings), settingValue(i));
        box->flush();
        ++i;
    }
}
BENCHMARK(BM_OnePut);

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
