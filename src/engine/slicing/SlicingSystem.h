#pragma once

#include "engine/object/Ref.h"
#include "engine/slicing/SliceResult.h"
#include "engine/slicing/SliceTryData.h"
#include "engine/time/IPlayerLoopSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quillmont::Engine {

class Runtime;
class SliceableObject;

/// Runs the cuts of `SliceableObject`s: the splitting, caps and hulls on the runtime's worker
/// pool, the pieces made on the main thread at the start of a later frame (never the frame the
/// cut began, so a frame never waits for a cut and the object stays as it was until then).
/// Create it after the `Runtime`; it joins the loop and is `TryCurrent()` until destroyed.
/// Main thread only, apart from the work it hands to the workers.
class SlicingSystem final : public IPlayerLoopSystem {
public:
    explicit SlicingSystem(Runtime& runtime);
    ~SlicingSystem() override;
    SlicingSystem(const SlicingSystem&) = delete;
    SlicingSystem& operator=(const SlicingSystem&) = delete;

    static SlicingSystem* TryCurrent() { return _current; }

    /// Called by `SliceableObject::Slice` with its gathered data.
    void Start(SliceableObject& object, std::unique_ptr<SliceTryData> data, SliceCallback callback);
    /// Cuts started and not yet applied.
    [[nodiscard]] std::size_t RunningCount() const { return _running; }

    /// Cuts `data` (the worker's half of a cut; any thread).
    static void Cut(SliceTryData& data);

    void AfterStarts() override;

private:
    struct Job;
    struct Finished;

    void Apply(Job& job);

    static SlicingSystem* _current;

    Runtime& _runtime;
    std::shared_ptr<Finished> _finished;
    std::vector<std::shared_ptr<Job>> _waiting;
    std::size_t _running = 0;
};

} // namespace Quillmont::Engine
