#pragma once

// What the frame benches share: the game's physics layers, and iterations that each run one
// whole frame of a runtime, timed on the wall clock alone, the mean going out as a counter in
// milliseconds.

#include "engine/physics/PhysicsLayers.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Quillmont::Bench {

/// The game's physics layers, as its content sets them.
inline Engine::PhysicsLayers GameLayers()
{
    std::vector<std::string> errors;
    return Engine::PhysicsLayers::LoadFile(std::filesystem::path(PB_CONTENT_DIR) / "Physics" / "Layers.json", errors);
}

/// Times one `runtime.RunFrame()` per iteration into the counter `counter` (mean
/// milliseconds). `beforeFrame(index)`, when set, runs untimed before each frame.
inline void TimeFrames(benchmark::State& state, Engine::Runtime& runtime, const std::string& counter,
    const std::function<void(int)>& beforeFrame = {})
{
    double seconds = 0.0;
    int frame = 0;
    for (auto _ : state) {
        if (beforeFrame) {
            beforeFrame(frame);
        }
        ++frame;
        const auto start = std::chrono::steady_clock::now();
        runtime.RunFrame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters[counter] = benchmark::Counter(seconds * 1000.0, benchmark::Counter::kAvgIterations);
}

} // namespace Quillmont::Bench
