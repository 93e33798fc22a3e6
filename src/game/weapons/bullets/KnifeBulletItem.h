#pragma once

#include "engine/object/Ref.h"
#include "game/weapons/bullets/BaseForceSolidBulletItem.h"
#include "game/weapons/bullets/ISliceableBulletItem.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// The thrown knife: its visible blade (the container) spins in flight and takes a fixed pose
/// when it strikes; it cuts what it kills along a slightly tilted plane and pushes the pieces
/// apart. Refines a struck item to its `ISliceableHittableItem` after the solid step.
///
/// Content fields besides the solid force bullet's: containerTransform, rotationVector
/// [1, 0, 0] (degrees per second about the container's local axes), hitRotation [0, 0, 0]
/// (local Euler degrees at the strike). Main thread only.
class KnifeBulletItem : public BaseForceSolidBulletItem, public virtual ISliceableBulletItem {
public:
    /// Through the knife, normal = its right with a random -0.3 … 0.3 added to the height.
    [[nodiscard]] Engine::Plane GetPlane() const override;
    /// A fifth of the force, at the hit point raised to the item's centre height, radius 1.
    [[nodiscard]] PostSliceForce GetPostSliceForce(ISliceableHittableItem& item, IShotInfo& shotInfo) const override;
    [[nodiscard]] IHittableItem* GetHittableItem(Engine::Transform* node) const override;
    void HandleCollisionHit(const Engine::RaycastHit& hit, const Engine::Ray& hitRay) override;
    void Restart(bool full) override;
    /// Flight, then the spin while still flying.
    void Update() override;

    [[nodiscard]] Engine::SceneObject* GetContainerTransform() const { return _containerTransform.Get(); }

    void Visit(Engine::Archive& archive) override;

protected:
    void OnHit(IHittableItem& item, IShotInfo& shotInfo) override;
    /// After the solid step, when the item is sliceable. Nothing here.
    virtual void OnSliceableHittableItemHit(ISliceableHittableItem& item, IShotInfo& shotInfo);

private:
    Engine::Ref<Engine::SceneObject> _containerTransform;
    Engine::Vec3 _rotationVector{1.0f, 0.0f, 0.0f};
    Engine::Vec3 _hitRotation{0.0f};
};

} // namespace Quillmont::PulpBlitz::Game
