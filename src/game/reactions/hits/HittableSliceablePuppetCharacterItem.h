#pragma once

#include "game/reactions/hits/HittablePuppetCharacterItem.h"
#include "game/reactions/slicing/SliceablePuppetCharacterItem.h"
#include "game/weapons/hits/ISliceableHittableItem.h"
#include "game/weapons/hits/ISliceableItem.h"

namespace Quillmont::PulpBlitz::Game {

/// The hit receiver of a puppet character that knives cut: the puppet hit (whose push lands a
/// frame later), then, when a knife left the character dead, the cut in the same call.
/// Content, besides `HittablePuppetCharacterItem`'s: slicer (a `SliceablePuppetCharacterItem`).
class HittableSliceablePuppetCharacterItem : public HittablePuppetCharacterItem,
                                             public virtual ISliceableHittableItem,
                                             public ISliceableItem {
public:
    using HittablePuppetCharacterItem::SetHit;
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

private:
    Engine::Ref<SliceableCharacterItem> _slicer;
};

} // namespace Quillmont::PulpBlitz::Game
