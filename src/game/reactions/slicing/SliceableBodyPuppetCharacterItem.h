#pragma once

#include "engine/puppet/PuppetMaster.h"
#include "game/reactions/slicing/SliceableBodyCharacterItem.h"

namespace Quillmont::PulpBlitz::Game {

/// The slicing body of a puppet character: its first cut takes over the ragdoll's pose and
/// motion when its slicer is a `PuppetCharacterSlicer`. Content as `SliceableBodyCharacterItem`.
class SliceableBodyPuppetCharacterItem : public SliceableBodyCharacterItem {
public:
    using SliceableBodyCharacterItem::Slice;
    using SliceableBodyCharacterItem::SliceByPlane;
    virtual void Slice(Engine::PuppetMaster& puppet, const Engine::Plane& plane, int sliceIndex, std::function<void()> callback);
    virtual void Slice(Engine::PuppetMaster& puppet, const Engine::Plane& plane, int sliceIndex, float eForce,
        const Engine::Vec3& ePosition, float eRadius, std::function<void()> callback);
    virtual void SliceByPlane(Engine::PuppetMaster& puppet, const Engine::Plane& plane, int sliceIndex, Engine::SliceCallback callback);

protected:
    SliceableBodyCharacterItem& AddItemTo(Engine::SceneObject& piece) const override;
};

} // namespace Quillmont::PulpBlitz::Game
