/*
 * Carries a cut together with the ragdoll it comes from. Both `Slice` overloads turn the caller's
 * plain callback into a slicer completion and meet in `SliceByPlane`, where the slicer's type
 * decides whether the puppet is used at all.
 */
#include "game/reactions/slicing/SliceableBodyPuppetCharacterItem.h"

#include "core/log/LogManager.h"
#include "engine/scene/SceneObject.h"
#include "game/reactions/slicing/PuppetCharacterSlicer.h"

namespace Quillmont::PulpBlitz::Game {

void SliceableBodyPuppetCharacterItem::Slice(Engine::PuppetMaster& puppet, const Engine::Plane& plane, int sliceIndex,
    std::function<void()> callback)
{
    Tools::LogManager::Loggger().Debug("SliceableBodyPuppetCharacterItem -> Slice -> sliceIndex = {0}", sliceIndex);
    // Without a force there is nothing to push, so the result is ignored. An empty `callback` is
    // allowed, and the test matters because calling an empty `std::function` throws.
    SliceByPlane(puppet, plane, sliceIndex, [callback = std::move(callback)](Engine::SliceResult*) {
        if (callback) {
            callback();
        }
    });
}

void SliceableBodyPuppetCharacterItem::Slice(Engine::PuppetMaster& puppet, const Engine::Plane& plane, int sliceIndex,
    float eForce, const Engine::Vec3& ePosition, float eRadius, std::function<void()> callback)
{
    Tools::LogManager::Loggger().Debug("SliceableBodyPuppetCharacterItem -> Slice -> sliceIndex = {0}", sliceIndex);
    SliceByPlane(puppet, plane, sliceIndex, PushThen(eForce, ePosition, eRadius, std::move(callback)));
}

void SliceableBodyPuppetCharacterItem::SliceByPlane(Engine::PuppetMaster& puppet, const Engine::Plane& plane, int sliceIndex,
    Engine::SliceCallback callback)
{
    Tools::LogManager::Loggger().Debug("SliceableBodyPuppetCharacterItem -> SliceByPlane -> sliceIndex = {0}", sliceIndex);
    // The cast gives null both for a missing slicer and for one of another type; either way the
    // cut goes on below without the puppet.
    if (auto* slicer = dynamic_cast<PuppetCharacterSlicer*>(GetCharacterSlicer())) {
        slicer->Slice(puppet, plane, sliceIndex, std::move(callback));
        return;
    }
    SliceByPlane(plane, sliceIndex, std::move(callback));
}

// A subclass needs its own override, or its pieces would carry this type instead.
SliceableBodyCharacterItem& SliceableBodyPuppetCharacterItem::AddItemTo(Engine::SceneObject& piece) const
{
    return piece.AddComponent<SliceableBodyPuppetCharacterItem>();
}

} // namespace Quillmont::PulpBlitz::Game
