/*
 * Cuts an object as soon as it starts and swaps the whole one for its halves. Start leads through
 * Slice to SliceByPlane, which hands the plane to the MeshSlicer; on completion the halves are put
 * under this object's node first, and then the callback hides the whole object.
 */
#include "game/reactions/slicing/FakeSlicingObject.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Quillmont::PulpBlitz::Game {

void FakeSlicingObject::Start()
{
    Slice();
}

Engine::SceneObject& FakeSlicingObject::Node() const
{
    Engine::SceneObject* node = _transform.Get();
    return node != nullptr ? *node : Owner();
}

void FakeSlicingObject::Slice()
{
    const Engine::Plane plane(Engine::Vec3(1.0f, 0.0f, 0.0f), Node().GetTransform().Position());
    // Index 0 differs from the -1 a fresh slicer holds, so the first cut is not taken for a
    // repeat. The whole object is held by Ref because it may be gone when the callback runs.
    SliceByPlane(plane, 0, [whole = _sceneObject] {
        if (Engine::SceneObject* object = whole.Get()) {
            object->SetActive(false);
        }
    });
}

void FakeSlicingObject::SliceByPlane(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback)
{
    Tools::LogManager::Loggger().Debug("ForceSlicingObject -> SliceByPlane -> sliceIndex = {0}", sliceIndex);
    MeshSlicer* slicer = _slicer.Get();
    if (slicer == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    slicer->Slice(plane, sliceIndex, [self = Engine::Ref<FakeSlicingObject>(this), callback = std::move(callback)](Engine::SliceResult* result) {
        FakeSlicingObject* live = self.Get();
        // If this component is gone there is no node to hang the halves from, yet the callback
        // below still runs.
        if (live != nullptr && result != nullptr) {
            for (const auto& piece : {result->negativeObject, result->positiveObject}) {
                if (Engine::SceneObject* object = piece.Get()) {
                    object->SetParent(&live->Node(), true);
                }
            }
        }
        if (callback) {
            callback();
        }
    });
}

void FakeSlicingObject::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
    archive.Field("transform", _transform);
    archive.Field("slicer", _slicer);
}

void FakeSlicingObject::Validate(Engine::ComponentValidation& validation) const
{
    if (!_slicer) {
        validation.Error("/slicer", "a pre-cut object needs its MeshSlicer");
    }
}

} // namespace Quillmont::PulpBlitz::Game
