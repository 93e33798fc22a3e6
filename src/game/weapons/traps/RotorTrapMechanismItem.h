#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/weapons/traps/BaseTrapMechanismItem.h"

#include <memory>
#include <vector>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

class ISliceableItem;

/// A spinning blade or bar: one action turns it once, adding `endRotation` about its own axes
/// over `actionDuration` seconds (in physics steps), and every cuttable thing its collider
/// touches meanwhile is cut once, along a plane through the thing's centre facing
/// `sliceNormal`. Each action cuts with its own index, so a later turn may cut the same thing
/// again; touches outside an action cut nothing.
///
/// Content: `rotorTransform` (the turning node; its own when left out; it must carry the
/// rotor's collider and kinematic rigid body for contacts to reach this component),
/// `sliceNormal` [1, 1, 1], `startRotation` [0, 0, 0] (local Euler degrees at rest),
/// `endRotation` [1, 1, 1] (degrees added per action), `actionDuration` [1] (seconds). Main
/// thread only.
class RotorTrapMechanismItem : public BaseTrapMechanismItem {
public:
    void Visit(Engine::Archive& archive) override;

    /// Stops a running turn, back to the rest angles, a new cut index, no cut list.
    void Restart(bool full) override;
    /// Turns the rotor once from its rest angles.
    void StartAction() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    /// A touch of `item`: cut it, unless outside an action or cut already in this one.
    virtual void OnSliceableItemEnter(ISliceableItem& item);
    [[nodiscard]] virtual Engine::Vec3 GetCollisionPoint(ISliceableItem& item) const;
    [[nodiscard]] virtual Engine::Vec3 GetCollisionNormal(ISliceableItem& item) const;

    [[nodiscard]] int GetSliceId() const { return _sliceId; }
    [[nodiscard]] bool IsTurning() const { return _sliceableItems != nullptr; }
    [[nodiscard]] Engine::Transform& GetRotorTransform() const;

protected:
    /// The cut list emptied and dropped, then `onCompleteAction`.
    void OnCompleteAction() override;

private:
    void ReleaseSliceableItems();

    Engine::Ref<Engine::SceneObject> _rotorTransform;
    Engine::Vec3 _sliceNormal{1.0f, 1.0f, 1.0f};
    Engine::Vec3 _startRotation{0.0f};
    Engine::Vec3 _endRotation{1.0f, 1.0f, 1.0f};
    float _actionDuration = 1.0f;
    Engine::Sequence _actionSequence;
    int _sliceId = 0;
    bool _sliceIdSet = false;
    /// The things cut in the running action; none outside an action.
    std::unique_ptr<std::vector<ISliceableItem*>> _sliceableItems;
};

} // namespace Quillmont::PulpBlitz::Game
