#pragma once

#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/slicing/SliceResult.h"
#include "game/levels/items/ILevelZoneItem.h"
#include "game/reactions/effects/EEffectId.h"
#include "game/reactions/slicing/CharacterSlicer.h"
#include "game/reactions/slicing/ISlicePieceCopy.h"
#include "game/weapons/hits/ISliceableHittableItem.h"
#include "game/weapons/hits/ISliceableItem.h"
#include "services/settings/ESoundId.h"

#include <span>

namespace Quillmont::PulpBlitz::Game {

/// A character's slicing body, and each piece cut from it: knives cut it (again and again, up
/// to its slicer's generation count), other bullets are switched off, and after a cut both
/// pieces get the cutter's explosion push (the whole body when the cut was refused or missed).
///
/// Content: sceneObject (the body's root; its own object when left out), transform (its own
/// when left out), characterSlicer, hitEffectId, hitSoundId. Main thread only.
class SliceableBodyCharacterItem : public Engine::Component,
                                   public virtual ISliceableHittableItem,
                                   public ISliceableItem,
                                   public ILevelZoneItem,
                                   public ISlicePieceCopy {
public:
    [[nodiscard]] Engine::Transform& GetTransform() const override;
    /// The slicer's node.
    [[nodiscard]] Engine::Transform& GetTargetTransform() const override;
    void SetVisible(bool value) override;
    [[nodiscard]] EEffectId HitEffectId() const override { return _hitEffectId; }
    [[nodiscard]] ESoundId HitSoundId() const override { return _hitSoundId; }

    /// A knife cuts; any other bullet is switched off.
    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    /// Cuts along the knife's plane with its push, then switches the knife off.
    void SetHit(ISliceableBulletItem& bulletItem, IShotInfo& shotInfo) override;
    void Slice(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback) override;
    void Slice(const Engine::Plane& plane, int sliceIndex, float eForce, const Engine::Vec3& ePosition, float eRadius,
        std::function<void()> callback) override;
    virtual void SliceByPlane(const Engine::Plane& plane, int sliceIndex, Engine::SliceCallback callback);
    /// The push on both pieces when cut, shared between them by their mass (so both move off
    /// alike, as the whole body would have), else on the whole body.
    virtual void SlicePostAction(Engine::SliceResult* result, float eForce, const Engine::Vec3& ePosition, float eRadius);
    /// An explosion force on every rigid body under `object` (none: nothing).
    static void AddExplosionToItems(Engine::SceneObject* object, float eForce, const Engine::Vec3& ePosition, float eRadius);
    /// The mass of every rigid body under `object` (none: 0).
    [[nodiscard]] static float MassOf(Engine::SceneObject* object);
    static void AddExplosionToItems(std::span<Engine::Rigidbody* const> bodies, float eForce, const Engine::Vec3& ePosition,
        float eRadius);
    static void AddExplosionToItem(Engine::Rigidbody& body, float eForce, const Engine::Vec3& ePosition, float eRadius);

    void CopyToPiece(Engine::SceneObject& piece, Engine::SliceableObject& pieceSlicer) const override;

    [[nodiscard]] CharacterSlicer* GetCharacterSlicer() const { return _characterSlicer.Get(); }
    void SetCharacterSlicer(CharacterSlicer* slicer) { _characterSlicer = Engine::Ref<CharacterSlicer>(slicer); }
    [[nodiscard]] Engine::SceneObject& GetSceneObject() const;

    void Visit(Engine::Archive& archive) override;
    /// A body needs its slicer.
    void Validate(Engine::ComponentValidation& validation) const override;

protected:
    /// Adds a component of this one's own type to `piece`.
    virtual SliceableBodyCharacterItem& AddItemTo(Engine::SceneObject& piece) const;
    /// Reads or writes the fields, the slicer under `slicerKey`.
    void VisitFields(Engine::Archive& archive, const char* slicerKey);
    /// The slicer's completion that pushes the pieces and then calls `callback`.
    Engine::SliceCallback PushThen(float eForce, const Engine::Vec3& ePosition, float eRadius, std::function<void()> callback);

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::SceneObject> _transform;
    Engine::Ref<CharacterSlicer> _characterSlicer;
    EEffectId _hitEffectId = EEffectId::NONE;
    ESoundId _hitSoundId = ESoundId::NONE;
};

} // namespace Quillmont::PulpBlitz::Game
