#pragma once

#include "game/reactions/slicing/MeshSlicer.h"
#include "game/reactions/slicing/SliceableBodyCharacterItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A prop that knives and traps cut (a melon, a loaf): the body item's behaviour over a
/// `MeshSlicer`, whose cut faces bleed. Content: sceneObject, transform, slicer (the
/// `MeshSlicer`), hitEffectId, hitSoundId. Main thread only.
class MeshSliceableItem : public SliceableBodyCharacterItem {
public:
    using SliceableBodyCharacterItem::Slice;
    void Slice(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback) override;
    void Slice(const Engine::Plane& plane, int sliceIndex, float eForce, const Engine::Vec3& ePosition, float eRadius,
        std::function<void()> callback) override;
    void SliceByPlane(const Engine::Plane& plane, int sliceIndex, Engine::SliceCallback callback) override;
    void SlicePostAction(Engine::SliceResult* result, float eForce, const Engine::Vec3& ePosition, float eRadius) override;

    void Visit(Engine::Archive& archive) override;
    void Validate(Engine::ComponentValidation& validation) const override;

protected:
    SliceableBodyCharacterItem& AddItemTo(Engine::SceneObject& piece) const override;
};

} // namespace Quillmont::PulpBlitz::Game
