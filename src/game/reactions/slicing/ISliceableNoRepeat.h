#pragma once

#include "engine/math/Plane.h"
#include "engine/slicing/SliceResult.h"

namespace Quillmont::PulpBlitz::Game {

/// A slicer that a cutter (a bullet's index, a trap's turn) cuts at most once. Main thread.
class ISliceableNoRepeat {
public:
    virtual ~ISliceableNoRepeat() = default;
    /// Cuts along the world `plane`; `callback` gets the result, or nullptr when the cut was
    /// refused (the same cutter again, a cut running, no generations left).
    virtual void Slice(const Engine::Plane& plane, int sliceId, Engine::SliceCallback callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
