#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/reactions/bodies/CharacterBodySpawner.h"
#include "game/reactions/slicing/SliceableBodyCharacterItem.h"
#include "game/reactions/slicing/SlicingCharactersController.h"
#include "game/weapons/hits/ISliceableHittableItem.h"
#include "game/weapons/hits/ISliceableItem.h"

namespace Quillmont::PulpBlitz::Game {

class ISliceableBulletItem;
class IShotInfo;

/// Kills a character and cuts it, in the one way a live character is never cut: its kind's
/// slicing body is spawned at its pose and cut instead, and the character is hidden once that
/// is done (with no body, at once). The body arrives frames later (a load, then the cut), so
/// the character stays shown, dead, in between.
///
/// Content: transform (its own node when left out), characterController. Main thread only.
class SliceableCharacterItem : public Engine::Component, public ISliceableItem {
public:
    [[nodiscard]] Engine::Transform& GetTransform() const override;
    /// The character's move node.
    [[nodiscard]] Engine::Transform& GetTargetTransform() const override;
    /// Kills the character (by its whole health) and cuts its body; `callback` once done.
    void Slice(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback) override;
    void Slice(const Engine::Plane& plane, int sliceIndex, float eForce, const Engine::Vec3& ePosition, float eRadius,
        std::function<void()> callback) override;
    virtual void SliceCharacter(const Engine::Plane& plane, int sliceId, std::function<void()> callback);
    virtual void SliceCharacter(const Engine::Plane& plane, int sliceId, float eForce, const Engine::Vec3& ePosition, float eRadius,
        std::function<void()> callback);
    /// Cuts the spawned body (none: `callback` at once).
    virtual void Slice(SliceableBodyCharacterItem* slicer, int sliceIndex, const Engine::Plane& plane, std::function<void()> callback);
    virtual void Slice(SliceableBodyCharacterItem* slicer, int sliceIndex, const Engine::Plane& plane, float eForce,
        const Engine::Vec3& ePosition, float eRadius, std::function<void()> callback);

    /// The character's kind's body from the slicing controller, placed at its pose.
    template <class T>
    void GetBody(std::function<void(T*)> callback)
    {
        GetBody<T>(GetCharacterId(), std::move(callback));
    }
    template <class T>
    void GetBody(ECharacterId characterId, std::function<void(T*)> callback)
    {
        BaseCharacterController* character = _characterController.Get();
        if (character == nullptr) {
            if (callback) {
                callback(nullptr);
            }
            return;
        }
        CharacterBodySpawner::GetBody<T>(SlicingCharactersController::Instance(), *this, *character, characterId, std::move(callback));
    }

    /// What the knife-cut hit items forward to: `slicer`'s cut, or `callback` at once without one.
    static void SliceOrFinish(SliceableCharacterItem* slicer, const Engine::Plane& plane, int sliceIndex, std::function<void()> callback);
    static void SliceOrFinish(SliceableCharacterItem* slicer, const Engine::Plane& plane, int sliceIndex, float eForce,
        const Engine::Vec3& ePosition, float eRadius, std::function<void()> callback);
    /// The cut along `knife`'s plane, with its push on `item`'s pieces, then the knife off.
    static void SliceByKnife(SliceableCharacterItem* slicer, ISliceableHittableItem& item, ISliceableBulletItem& knife, IShotInfo& shotInfo);

    [[nodiscard]] BaseCharacterController* GetCharacterController() const { return _characterController.Get(); }
    void SetCharacterController(BaseCharacterController* character) { _characterController = Engine::Ref<BaseCharacterController>(character); }

    void Visit(Engine::Archive& archive) override;

protected:
    [[nodiscard]] ECharacterId GetCharacterId() const;
    /// Kills the character if alive; returns the completion that hides it and then calls
    /// `callback`.
    std::function<void()> KillThenHide(std::function<void()> callback);

private:
    Engine::Ref<Engine::SceneObject> _transform;
    Engine::Ref<BaseCharacterController> _characterController;
};

} // namespace Quillmont::PulpBlitz::Game
