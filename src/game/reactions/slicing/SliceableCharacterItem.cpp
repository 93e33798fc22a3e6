/*
 * Turns a cut on a live character into a kill followed by a cut on a separate body. The public
 * `Slice` overloads kill at once and wrap the caller's callback in a completion that hides the
 * character; `SliceCharacter` then asks for the body, and the protected-by-null `Slice` overloads
 * that take a body pass the cut on to it. That completion travels the whole path, so whichever
 * step ends the cut also hides the character and informs the caller. The static helpers let
 * callers start a cut without first testing for an item.
 */
#include "game/reactions/slicing/SliceableCharacterItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/reactions/slicing/BulletSwitchOff.h"
#include "game/weapons/bullets/ISliceableBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

Engine::Transform& SliceableCharacterItem::GetTransform() const
{
    if (Engine::SceneObject* node = _transform.Get()) {
        return node->GetTransform();
    }
    // The qualified call is needed: a plain `GetTransform()` would call this override again
    // without end.
    return Component::GetTransform();
}

Engine::Transform& SliceableCharacterItem::GetTargetTransform() const
{
    if (BaseCharacterController* character = _characterController.Get()) {
        return character->GetMoveTransform();
    }
    return GetTransform();
}

ECharacterId SliceableCharacterItem::GetCharacterId() const
{
    const BaseCharacterController* character = _characterController.Get();
    return character != nullptr ? character->CharacterId() : ECharacterId::NONE;
}

// The kill happens during this call, before any body is requested; only the hiding waits for the
// returned completion.
std::function<void()> SliceableCharacterItem::KillThenHide(std::function<void()> callback)
{
    BaseCharacterController* character = _characterController.Get();
    // The damage equals the health left, so a character at 40 takes 40. One that is already dead
    // takes none but is still hidden later.
    if (character != nullptr && character->IsAlive()) {
        character->AddDamage(character->GetHealth());
    }
    // The character is held by `Ref` and looked up again when the completion runs, since frames
    // may have passed. If it is gone, hiding is skipped and `callback` still runs.
    return [characterRef = Engine::Ref<BaseCharacterController>(character), callback = std::move(callback)] {
        if (BaseCharacterController* live = characterRef.Get()) {
            live->SetVisible(false);
        }
        if (callback) {
            callback();
        }
    };
}

void SliceableCharacterItem::Slice(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback)
{
    SliceCharacter(plane, sliceIndex, KillThenHide(std::move(callback)));
}

void SliceableCharacterItem::Slice(const Engine::Plane& plane, int sliceIndex, float eForce, const Engine::Vec3& ePosition,
    float eRadius, std::function<void()> callback)
{
    SliceCharacter(plane, sliceIndex, eForce, ePosition, eRadius, KillThenHide(std::move(callback)));
}

void SliceableCharacterItem::SliceCharacter(const Engine::Plane& plane, int sliceId, std::function<void()> callback)
{
    // The plane is captured by value because the caller's reference may be dead when the body
    // arrives. The lambda is `mutable` so that `callback` can be moved out; in a const one,
    // `std::move` would only copy it.
    GetBody<SliceableBodyCharacterItem>([self = Engine::Ref<SliceableCharacterItem>(this), plane, sliceId,
                                            callback = std::move(callback)](SliceableBodyCharacterItem* body) mutable {
        if (SliceableCharacterItem* live = self.Get()) {
            // Passing the body first picks the virtual overload that subclasses override to change
            // how the body is cut.
            live->Slice(body, sliceId, plane, std::move(callback));
        }
    });
}

void SliceableCharacterItem::SliceCharacter(const Engine::Plane& plane, int sliceId, float eForce, const Engine::Vec3& ePosition,
    float eRadius, std::function<void()> callback)
{
    // The push is captured by value along with the plane, so it stays as it was at the moment of
    // the hit, however late the body comes.
    GetBody<SliceableBodyCharacterItem>([self = Engine::Ref<SliceableCharacterItem>(this), plane, sliceId, eForce, ePosition, eRadius,
                                            callback = std::move(callback)](SliceableBodyCharacterItem* body) mutable {
        if (SliceableCharacterItem* live = self.Get()) {
            live->Slice(body, sliceId, plane, eForce, ePosition, eRadius, std::move(callback));
        }
    });
}

void SliceableCharacterItem::Slice(SliceableBodyCharacterItem* slicer, int sliceIndex, const Engine::Plane& plane,
    std::function<void()> callback)
{
    // No body still counts as finished: running `callback` here is what hides the killed
    // character.
    if (slicer == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    slicer->Slice(plane, sliceIndex, std::move(callback));
}

void SliceableCharacterItem::Slice(SliceableBodyCharacterItem* slicer, int sliceIndex, const Engine::Plane& plane, float eForce,
    const Engine::Vec3& ePosition, float eRadius, std::function<void()> callback)
{
    if (slicer == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    slicer->Slice(plane, sliceIndex, eForce, ePosition, eRadius, std::move(callback));
}

// Exactly one branch handles `callback`: with an item it is handed on, without one it runs here.
void SliceableCharacterItem::SliceOrFinish(SliceableCharacterItem* slicer, const Engine::Plane& plane, int sliceIndex,
    std::function<void()> callback)
{
    if (slicer != nullptr) {
        slicer->Slice(plane, sliceIndex, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void SliceableCharacterItem::SliceOrFinish(SliceableCharacterItem* slicer, const Engine::Plane& plane, int sliceIndex, float eForce,
    const Engine::Vec3& ePosition, float eRadius, std::function<void()> callback)
{
    if (slicer != nullptr) {
        slicer->Slice(plane, sliceIndex, eForce, ePosition, eRadius, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void SliceableCharacterItem::SliceByKnife(SliceableCharacterItem* slicer, ISliceableHittableItem& item, ISliceableBulletItem& knife,
    IShotInfo& shotInfo)
{
    // Plane, index and push are read now, while the switch-off is passed as the completion, so the
    // knife is not switched off here before the cut. With a null `slicer` the completion runs at
    // once.
    const Engine::Plane plane = knife.GetPlane();
    const int sliceIndex = knife.GetIndex();
    const PostSliceForce push = knife.GetPostSliceForce(item, shotInfo);
    SliceOrFinish(slicer, plane, sliceIndex, push.force, push.position, push.radius, BulletSwitchOff(knife));
}

void SliceableCharacterItem::Visit(Engine::Archive& archive)
{
    archive.Field("transform", _transform);
    archive.Field("characterController", _characterController);
}

} // namespace Quillmont::PulpBlitz::Game
