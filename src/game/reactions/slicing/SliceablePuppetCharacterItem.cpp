/*
 * Adds the ragdoll to the cut of a spawned body. The killing, hiding and body request stay in the
 * base class; only the last step, where the body has arrived, is overridden, and it falls back to
 * the base when the puppet cannot be used.
 */
#include "game/reactions/slicing/SliceablePuppetCharacterItem.h"

#include "engine/asset/Archive.h"
#include "game/reactions/slicing/SliceableBodyPuppetCharacterItem.h"

namespace Quillmont::PulpBlitz::Game {

void SliceablePuppetCharacterItem::Slice(SliceableBodyCharacterItem* slicer, int sliceIndex, const Engine::Plane& plane,
    std::function<void()> callback)
{
    auto* body = dynamic_cast<SliceableBodyPuppetCharacterItem*>(slicer);
    // Both a puppet body and a set puppet are required. A null `slicer` also casts to null and so
    // reaches the base, which finishes the callback.
    if (body != nullptr && _puppet) {
        body->Slice(*_puppet, plane, sliceIndex, std::move(callback));
        return;
    }
    SliceableCharacterItem::Slice(slicer, sliceIndex, plane, std::move(callback));
}

void SliceablePuppetCharacterItem::Slice(SliceableBodyCharacterItem* slicer, int sliceIndex, const Engine::Plane& plane, float eForce,
    const Engine::Vec3& ePosition, float eRadius, std::function<void()> callback)
{
    auto* body = dynamic_cast<SliceableBodyPuppetCharacterItem*>(slicer);
    if (body != nullptr && _puppet) {
        body->Slice(*_puppet, plane, sliceIndex, eForce, ePosition, eRadius, std::move(callback));
        return;
    }
    // Qualified with the base class, since an unqualified call would come back to this override.
    SliceableCharacterItem::Slice(slicer, sliceIndex, plane, eForce, ePosition, eRadius, std::move(callback));
}

void SliceablePuppetCharacterItem::Visit(Engine::Archive& archive)
{
    SliceableCharacterItem::Visit(archive);
    archive.Field("puppet", _puppet);
}

} // namespace Quillmont::PulpBlitz::Game
