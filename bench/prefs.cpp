// Cost of the preference file against its number of keys: encoding, decoding and a full save
// (encode, write, flush, rename). Each should grow linearly; the reported complexity says so.
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/PrefsJson.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Quillmont::Engine;

namespace {

// Keys shaped like the game's own (a member name and a designer-given postfix), with every
// value type present.
PrefValues MakeValues(std::int64_t count)
{
    PrefValues values;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string key = "game_level_completed_Level " + std::to_string(i);
        switch (i % 3) {
        case 0: values.emplace(key, static_cast<std::int32_t>(i)); break;
        case 1: values.emplace(key, static_cast<float>(i) * 0.25f); break;
        default: values.emplace(key, "value " + std::to_string(i)); break;
        }
    }
    return values;
}

void KeyCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_EncodePrefs(benchmark::State& state)
{
    const PrefValues values = MakeValues(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodePrefsJson(values));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EncodePrefs)->Apply(KeyCounts);

void BM_DecodePrefs(benchmark::State& state)
{
    const std::string text = EncodePrefsJson(MakeValues(state.range(0)));
    for (auto _ : state) {
        PrefValues decoded;
        std::string error;
        benchmark::DoNotOptimize(DecodePrefsJson(text, decoded, error));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodePrefs)->Apply(KeyCounts);

// One changed value and a save, as the game does after each level: the whole file is written.
void BM_SaveStore(benchmark::State& state)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pb-bench-prefs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path directory = pattern;
    {
        KeyValueStore store(directory);
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            store.SetInt("game_level_completed_Level " + std::to_string(i), static_cast<std::int32_t>(i));
        }
        std::int32_t counter = 0;
        for (auto _ : state) {
            store.SetInt("player_level_current_SIMPLE", ++counter);
            if (!store.Save()) {
                state.SkipWithError("save failed");
                break;
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveStore)->Apply(KeyCounts);

} // namespace

BENCHMARK_MAIN();
