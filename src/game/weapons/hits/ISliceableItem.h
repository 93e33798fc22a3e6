#pragma once

#include "engine/math/Math.h"
#include "engine/math/Plane.h"

#include <functional>

namespace Quillmont::Engine {
class Transform;
}

namespace Quillmont::PulpBlitz::Game {

/// Anything that can be cut in two: character bodies and props. Main thread only.
class ISliceableItem {
public:
    virtual ~ISliceableItem() = default;

    /// The item's node.
    [[nodiscard]] virtual Engine::Transform& GetTransform() const = 0;
    /// The node standing for the item's centre (a cut usually passes through it).
    [[nodiscard]] virtual Engine::Transform& GetTargetTransform() const = 0;
    /// Cuts along `plane`. `sliceIndex` names the cutter (a bullet's shot id, a trap's turn):
    /// a second cut with the same index is refused. `callback`, when set, runs once when the
    /// item has been dealt with.
    virtual void Slice(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback) = 0;
    /// The same, then the pieces get an explosion push of strength `eForce` centred at
    /// `ePosition` (world metres) reaching `eRadius`.
    virtual void Slice(const Engine::Plane& plane, int sliceIndex, float eForce, const Engine::Vec3& ePosition,
        float eRadius, std::function<void()> callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
