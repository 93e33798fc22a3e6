/*
 * Gives each test its own Runtime and access to its world, time and clock. Frames pass only when a
 * test calls RunFrames(). A derived fixture's members are destroyed before the runtime, so they
 * may use the engine until their end.
 */
#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/time/VirtualClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace Quillmont::Engine::Testing {

/// A headless engine core on a virtual clock (1/60 s a frame), made current for the test.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture()
    {
        auto clock = std::make_unique<VirtualClock>();
        // The plain pointer is taken before ownership moves into the runtime, and is valid only as
        // long as the runtime lives.
        _clock = clock.get();
        _runtime = std::make_unique<Runtime>(std::move(clock), 2);
        _runtime->SetDeterministic(true);
    }
    ~EngineFixture() override { _runtime.reset(); }

    Runtime& GetRuntime() { return *_runtime; }
    World& GetWorld() { return _runtime->GetWorld(); }
    Time& GetTime() { return _runtime->GetTime(); }
    VirtualClock& GetClock() { return *_clock; }
    void RunFrames(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            _runtime->RunFrame();
        }
    }

private:
    VirtualClock* _clock = nullptr;
    std::unique_ptr<Runtime> _runtime;
};

} // namespace Quillmont::Engine::Testing
