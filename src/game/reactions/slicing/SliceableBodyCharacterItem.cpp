/*
 * Turns bullet hits into cuts and pushes the outcome apart. SetHit takes the plane, index and push
 * from a slicing bullet, and the Slice overloads lead to SliceByPlane, which hands over to the
 * CharacterSlicer. When the cut answers, SlicePostAction pushes the pieces, or the whole body if
 * there was no cut, and the caller's callback follows. CopyToPiece puts a matching item on a piece
 * so that it can be hit and cut in turn.
 */
#include "game/reactions/slicing/SliceableBodyCharacterItem.h"

#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/reactions/slicing/BulletSwitchOff.h"
#include "game/weapons/bullets/ISliceableBulletItem.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

Engine::Transform& SliceableBodyCharacterItem::GetTransform() const
{
    if (Engine::SceneObject* node = _transform.Get()) {
        return node->GetTransform();
    }
    return Component::GetTransform();
}

// The slicer's node comes first; the item's own transform serves only when there is no slicer.
Engine::Transform& SliceableBodyCharacterItem::GetTargetTransform() const
{
    if (const CharacterSlicer* slicer = _characterSlicer.Get()) {
        return slicer->GetSlicerTransform();
    }
    return GetTransform();
}

Engine::SceneObject& SliceableBodyCharacterItem::GetSceneObject() const
{
    Engine::SceneObject* object = _sceneObject.Get();
    return object != nullptr ? *object : Owner();
}

void SliceableBodyCharacterItem::SetVisible(bool value)
{
    GetSceneObject().SetActive(value);
}

// A bullet that cannot slice is switched off at once, while a slicing one is switched off only
// when its cut has answered.
void SliceableBodyCharacterItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    if (auto* knife = dynamic_cast<ISliceableBulletItem*>(&bulletItem)) {
        SetHit(*knife, shotInfo);
        return;
    }
    bulletItem.SetActive(false, false);
}

void SliceableBodyCharacterItem::SetHit(ISliceableBulletItem& bulletItem, IShotInfo& shotInfo)
{
    const PostSliceForce push = bulletItem.GetPostSliceForce(*this, shotInfo);
    // The bullet's index serves as the cutter id, which is how the slicer recognises the same shot
    // hitting again.
    Slice(bulletItem.GetPlane(), bulletItem.GetIndex(), push.force, push.position, push.radius, BulletSwitchOff(bulletItem));
}

// Drops the result and applies no push; the callback cannot tell a cut from a refusal.
void SliceableBodyCharacterItem::Slice(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback)
{
    SliceByPlane(plane, sliceIndex, [callback = std::move(callback)](Engine::SliceResult*) {
        if (callback) {
            callback();
        }
    });
}

void SliceableBodyCharacterItem::Slice(const Engine::Plane& plane, int sliceIndex, float eForce, const Engine::Vec3& ePosition,
    float eRadius, std::function<void()> callback)
{
    SliceByPlane(plane, sliceIndex, PushThen(eForce, ePosition, eRadius, std::move(callback)));
}

// The answer may come frames later, so the item is held by Ref. If it is gone the push is skipped,
// but the callback still runs, which the bullet needs in order to be switched off.
Engine::SliceCallback SliceableBodyCharacterItem::PushThen(float eForce, const Engine::Vec3& ePosition, float eRadius,
    std::function<void()> callback)
{
    return [self = Engine::Ref<SliceableBodyCharacterItem>(this), eForce, ePosition, eRadius, callback = std::move(callback)](
               Engine::SliceResult* result) {
        if (SliceableBodyCharacterItem* live = self.Get()) {
            live->SlicePostAction(result, eForce, ePosition, eRadius);
        }
        if (callback) {
            callback();
        }
    };
}

// Every slicing path of this class ends here. A missing slicer answers at once with nullptr, as a
// refused cut does, so callers need only one way to handle both.
void SliceableBodyCharacterItem::SliceByPlane(const Engine::Plane& plane, int sliceIndex, Engine::SliceCallback callback)
{
    CharacterSlicer* slicer = _characterSlicer.Get();
    if (slicer == nullptr) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    slicer->Slice(plane, sliceIndex, std::move(callback));
}

void SliceableBodyCharacterItem::SlicePostAction(Engine::SliceResult* result, float eForce, const Engine::Vec3& ePosition, float eRadius)
{
    if (result != nullptr && result->isCut) {
        // The push is the blow the whole body took: shared between the pieces by their mass it
        // moves them alike, where the full push on each would fling a thin slice off at many
        // times the speed of the heavy half.
        const float negativeMass = MassOf(result->negativeObject.Get());
        const float positiveMass = MassOf(result->positiveObject.Get());
        const float total = negativeMass + positiveMass;
        // Pieces of mass 1 and 3 under a force of 400 get shares of 0.25 and 0.75, so 100 and 300.
        // Without any mass the force is split in half, which avoids dividing by zero.
        const float negativeShare = total > 0.0f ? negativeMass / total : 0.5f;
        AddExplosionToItems(result->negativeObject.Get(), eForce * negativeShare, ePosition, eRadius);
        AddExplosionToItems(result->positiveObject.Get(), eForce * (1.0f - negativeShare), ePosition, eRadius);
        return;
    }
    // Nothing was separated, so the whole object takes the full push.
    AddExplosionToItems(&GetSceneObject(), eForce, ePosition, eRadius);
}

// Adds up the bodies found on the object and below it; a null object or one without bodies counts
// as zero.
float SliceableBodyCharacterItem::MassOf(Engine::SceneObject* object)
{
    float mass = 0.0f;
    if (object != nullptr) {
        std::vector<Engine::Rigidbody*> bodies;
        object->GetComponentsInChildren(bodies);
        for (const Engine::Rigidbody* body : bodies) {
            mass += body->Mass();
        }
    }
    return mass;
}

void SliceableBodyCharacterItem::AddExplosionToItems(Engine::SceneObject* object, float eForce, const Engine::Vec3& ePosition, float eRadius)
{
    if (object == nullptr) {
        return;
    }
    std::vector<Engine::Rigidbody*> bodies;
    object->GetComponentsInChildren(bodies);
    AddExplosionToItems(bodies, eForce, ePosition, eRadius);
}

void SliceableBodyCharacterItem::AddExplosionToItems(std::span<Engine::Rigidbody* const> bodies, float eForce,
    const Engine::Vec3& ePosition, float eRadius)
{
    // The force is not divided here: each body of a piece gets the piece's full share.
    for (Engine::Rigidbody* body : bodies) {
        AddExplosionToItem(*body, eForce, ePosition, eRadius);
    }
}

void SliceableBodyCharacterItem::AddExplosionToItem(Engine::Rigidbody& body, float eForce, const Engine::Vec3& ePosition, float eRadius)
{
    body.AddExplosionForce(eForce, ePosition, eRadius);
}

// The scene object and transform references are left unset on the copy, so its getters fall back
// to the piece itself; copied over, they would still point at the original body.
void SliceableBodyCharacterItem::CopyToPiece(Engine::SceneObject& piece, Engine::SliceableObject& pieceSlicer) const
{
    SliceableBodyCharacterItem& copy = AddItemTo(piece);
    // The cast gives null for a slicer of another type, and SliceByPlane then answers with
    // nullptr.
    copy._characterSlicer = Engine::Ref<CharacterSlicer>(dynamic_cast<CharacterSlicer*>(&pieceSlicer));
    copy._hitEffectId = _hitEffectId;
    copy._hitSoundId = _hitSoundId;
}

SliceableBodyCharacterItem& SliceableBodyCharacterItem::AddItemTo(Engine::SceneObject& piece) const
{
    return piece.AddComponent<SliceableBodyCharacterItem>();
}

void SliceableBodyCharacterItem::Visit(Engine::Archive& archive)
{
    VisitFields(archive, "characterSlicer");
}

// The key of the slicer is a parameter because derived items store the same field under another
// name; the other keys are shared.
void SliceableBodyCharacterItem::VisitFields(Engine::Archive& archive, const char* slicerKey)
{
    archive.Field("sceneObject", _sceneObject);
    archive.Field("transform", _transform);
    archive.Field(slicerKey, _characterSlicer);
    archive.Field("hitEffectId", _hitEffectId);
    archive.Field("hitSoundId", _hitSoundId);
}

void SliceableBodyCharacterItem::Validate(Engine::ComponentValidation& validation) const
{
    if (!_characterSlicer) {
        validation.Error("/characterSlicer", "a slicing body needs its CharacterSlicer");
    }
}

} // namespace Quillmont::PulpBlitz::Game
