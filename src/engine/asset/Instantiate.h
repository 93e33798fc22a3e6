#pragma once

#include "engine/asset/ContentError.h"
#include "engine/asset/Template.h"
#include "engine/object/Ref.h"
#include "engine/routine/IAsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quillmont::Engine {

/// Builds a copy of an object template: every object and component with its authored field
/// values; references inside the template point into the copy, asset references share the
/// loaded assets. Without `parent` the copy is a root of the active scene at the template's
/// world pose; with one, the template's pose becomes its local pose under `parent`. The copy
/// keeps the template's active flag: an active copy runs all `Awake`/`OnEnable` before this
/// returns, and only after every object, component, field and reference exists; an inactive
/// copy's hooks wait for its activation. Content problems go to `errors` when given, else
/// they are logged (once per template). nullptr for a scene template. Main thread.
SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr, std::vector<ContentError>* errors = nullptr);

/// `Instantiate`, then the root's first component of type `T` (nullptr when it has none).
template <class T>
T* InstantiateComponent(const Template& source, SceneObject* parent = nullptr)
{
    SceneObject* root = Instantiate(source, parent);
    return root != nullptr ? root->GetComponent<T>() : nullptr;
}

/// Builds the roots of a template (an object template: one; a scene: all of its objects) in
/// `scene`, held: no hook runs until the caller hands each root to `World::Release`. The scene
/// manager composes the scene context in between. Errors as for `Instantiate`. Main thread.
std::vector<SceneObject*> InstantiateHeld(const Template& source, Scene& scene, std::vector<ContentError>* errors = nullptr);

/// `InstantiateHeld` for content checks: once the copy's fields are all read, each component's
/// `Validate` runs too. Every problem goes to `errors`. Main thread.
std::vector<SceneObject*> InstantiateHeldValidated(const Template& source, Scene& scene, std::vector<ContentError>& errors);

namespace Detail {
class AsyncInstantiation;
} // namespace Detail

/// An object template being instanced over frames (see `InstantiateAsync`); a routine can
/// `WaitFor` it.
class InstantiateOperation final : public IAsyncOperation {
public:
    [[nodiscard]] bool IsDone() const override { return _done; }
    /// 0 before the first slice, 0.5 once every object exists, 1 when done.
    [[nodiscard]] float Progress() const override { return _progress; }
    /// The copy once done (absent before, when it failed, and once it is destroyed).
    [[nodiscard]] SceneObject* GetRoot() const { return _root.Get(); }
    /// Content problems of the copy, and why it failed if it did (also logged).
    [[nodiscard]] const std::vector<ContentError>& Errors() const { return _errors; }

private:
    friend class Detail::AsyncInstantiation;
    friend std::shared_ptr<InstantiateOperation> InstantiateAsync(std::shared_ptr<const Template>, SceneObject*,
        std::function<void(SceneObject*)>);

    Ref<SceneObject> _root;
    std::vector<ContentError> _errors;
    float _progress = 0.0f;
    bool _done = false;
};

/// `Instantiate` spread over frames, for copies too big for one frame (a level): from the
/// next frame on, each frame builds objects and then reads fields within the asset store's
/// frame budget, shared with asynchronous loads (see `AssetStore::SetFrameBudget`). The copy
/// is held meanwhile, so no hook runs early; in its last slice it is put under `parent` and
/// released, running every `Awake`/`OnEnable` together, and `onComplete` is called with it.
/// If the copy, its scene or `parent` is destroyed before then, or `source` is a scene, it
/// completes with nullptr and the reason logged. Keeps `source` alive until done. Needs the
/// template's store (or a current one) in a running engine; without them it fails at once.
/// Main thread.
std::shared_ptr<InstantiateOperation> InstantiateAsync(std::shared_ptr<const Template> source, SceneObject* parent = nullptr,
    std::function<void(SceneObject*)> onComplete = {});

/// Copies a live object and its subtree: components of registered classes are written through
/// their `Visit` and read into the copy, references inside the subtree are remapped to the
/// copy and references outside it are kept. Pose and activation as for templates (the
/// original's world pose without a parent, its local pose under one). Main thread.
SceneObject* Instantiate(SceneObject& original, SceneObject* parent = nullptr, std::vector<ContentError>* errors = nullptr);

} // namespace Quillmont::Engine
