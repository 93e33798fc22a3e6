#pragma once

#include "game/reactions/hits/HittableCharacterItem.h"
#include "game/reactions/slicing/SliceableCharacterItem.h"
#include "game/weapons/hits/ISliceableHittableItem.h"
#include "game/weapons/hits/ISliceableItem.h"

namespace Quillmont::PulpBlitz::Game {

/// The hit receiver of a character that knives cut: the plain character hit, then a knife that
/// killed it (or strikes it dead but still shown) cuts it along its plane with its push, and the
/// knife is switched off once the cut is done. Content, besides `HittableCharacterItem`'s:
/// slicer (the character's `SliceableCharacterItem`). Main thread only.
class HittableSliceableCharacterItem : public HittableCharacterItem, public virtual ISliceableHittableItem, public ISliceableItem {
public:
    using HittableCharacterItem::SetHit;
    [[nodiscard]] Engine::Transform& GetTransform() const override { return HittableCharacterItem::GetTransform(); }
    [[nodiscard]] Engine::Transform& GetTargetTransform() const override { return HittableCharacterItem::GetTargetTransform(); }

    void Slice(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback) override;
    void Slice(const Engine::Plane& plane, int sliceIndex, float eForce, const Engine::Vec3& ePosition, float eRadius,
        std::function<void()> callback) override;
    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    void SetHit(ISliceableBulletItem& bulletItem, IShotInfo& shotInfo) override;
    virtual void Slice(ISliceableBulletItem& bulletItem, IShotInfo& shotInfo);

    void SetSlicer(SliceableCharacterItem* slicer) { _slicer = Engine::Ref<SliceableCharacterItem>(slicer); }
    void Visit(Engine::Archive& archive) override;

protected:
    /// A knife that leaves the character dead cuts it.
    void SliceIfKilledByKnife(IBulletItem& bulletItem, IShotInfo& shotInfo);

private:
    Engine::Ref<SliceableCharacterItem> _slicer;
};

} // namespace Quillmont::PulpBlitz::Game
