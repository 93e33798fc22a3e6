#pragma once

#include "engine/asset/ContentError.h"
#include "engine/asset/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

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

/// Copies a live object and its subtree: components of registered classes are written through
/// their `Visit` and read into the copy, references inside the subtree are remapped to the
/// copy and references outside it are kept. Pose and activation as for templates (the
/// original's world pose without a parent, its local pose under one). Main thread.
SceneObject* Instantiate(SceneObject& original, SceneObject* parent = nullptr, std::vector<ContentError>* errors = nullptr);

} // namespace Quillmont::Engine
