/*
 * Adds debug logging to the body item's slicing calls and ties the item to a MeshSlicer. The work
 * stays in SliceableBodyCharacterItem: each override logs and then forwards its arguments
 * unchanged.
 */
#include "game/reactions/slicing/MeshSliceableItem.h"

#include "core/log/LogManager.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::PulpBlitz::Game {

namespace {

void LogSlice(int sliceIndex)
{
    Tools::LogManager::Loggger().Debug("MeshSliceableItem -> SliceByPlane -> sliceIndex = {0}", sliceIndex);
}

} // namespace

// The base Slice goes on through the virtual SliceByPlane, so one call here logs the same index
// twice, once in each override.
void MeshSliceableItem::Slice(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback)
{
    LogSlice(sliceIndex);
    SliceableBodyCharacterItem::Slice(plane, sliceIndex, std::move(callback));
}

void MeshSliceableItem::Slice(const Engine::Plane& plane, int sliceIndex, float eForce, const Engine::Vec3& ePosition, float eRadius,
    std::function<void()> callback)
{
    LogSlice(sliceIndex);
    SliceableBodyCharacterItem::Slice(plane, sliceIndex, eForce, ePosition, eRadius, std::move(callback));
}

void MeshSliceableItem::SliceByPlane(const Engine::Plane& plane, int sliceIndex, Engine::SliceCallback callback)
{
    LogSlice(sliceIndex);
    SliceableBodyCharacterItem::SliceByPlane(plane, sliceIndex, std::move(callback));
}

void MeshSliceableItem::SlicePostAction(Engine::SliceResult* result, float eForce, const Engine::Vec3& ePosition, float eRadius)
{
    const char* outcome = result == nullptr ? "None" : (result->isCut ? "Sliced" : "Not sliced");
    Tools::LogManager::Loggger().Debug("MeshSliceableItem -> SlicePostAction -> {0}", outcome);
    SliceableBodyCharacterItem::SlicePostAction(result, eForce, ePosition, eRadius);
}

// Keeps the pieces of a prop props: the base version would give them a plain body item without
// these overrides.
SliceableBodyCharacterItem& MeshSliceableItem::AddItemTo(Engine::SceneObject& piece) const
{
    return piece.AddComponent<MeshSliceableItem>();
}

void MeshSliceableItem::Visit(Engine::Archive& archive)
{
    // Same fields as the base item, but the slicer is stored under the key "slicer" instead of
    // "characterSlicer".
    VisitFields(archive, "slicer");
}

void MeshSliceableItem::Validate(Engine::ComponentValidation& validation) const
{
    // The cast gives null both for a missing slicer and for one that is not a MeshSlicer, so
    // either is reported.
    if (dynamic_cast<const MeshSlicer*>(GetCharacterSlicer()) == nullptr) {
        validation.Error("/slicer", "a sliceable prop needs its MeshSlicer");
    }
}

} // namespace Quillmont::PulpBlitz::Game
