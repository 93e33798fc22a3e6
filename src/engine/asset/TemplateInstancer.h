#pragma once

// How object templates become held scene objects: the engine-internal builder behind
// `Instantiate`, `InstantiateHeld` and `InstantiateAsync`.

#include "engine/asset/ContentError.h"
#include "engine/asset/SliceBudget.h"
#include "engine/asset/Template.h"
#include "engine/asset/TreeReferenceResolver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine {

class AssetStore;
class ComponentRegistry;
class World;

namespace Detail {

/// Builds one instantiation: the whole object tree first, then every component's fields, so
/// each reference finds its target whatever the authored order. Both stages are lists of small
/// steps (one object, one component's fields), so an asynchronous copy can stop between any
/// two and go on in a later frame; a synchronous copy runs them all at once. The template, the
/// scene and the objects built must outlive it. Main thread.
class TemplateInstancer {
public:
    TemplateInstancer(World& world, AssetStore* store, const ComponentRegistry& registry);
    ~TemplateInstancer();
    TemplateInstancer(const TemplateInstancer&) = delete;
    TemplateInstancer& operator=(const TemplateInstancer&) = delete;

    /// Queues the roots of `source` as held objects of `scene`; `roots` fills as they are made
    /// and must stay where it is until the fields are read.
    void QueueRoots(const Template& source, Scene& scene, std::vector<SceneObject*>& roots);
    /// Builds objects while `budget` lasts (at least one); true when the tree is complete.
    bool RunBuild(SliceBudget& budget);
    /// Reads component fields while `budget` lasts (at least one); true when all are read.
    bool ReadFields(SliceBudget& budget);
    /// Builds and reads everything now.
    void RunAll();

    std::vector<ContentError>& Errors() { return _errors; }
    /// Runs each component's `Validate` once every field is read (content checks only: the
    /// game builds its copies without them).
    void SetValidating(bool value) { _validating = value; }

private:
    struct PendingRead {
        Component* component;
        const Json* fields;
        const std::string* file;
        std::string pointer;
        const TreeReferenceResolver* scope;
    };

    void Schedule(std::function<void()> task) { _tasks.push_back(std::move(task)); }
    /// Runs every component's `Validate`, once all fields are read.
    void ValidateComponents();
    const TreeReferenceResolver& AddScope(std::unique_ptr<TreeReferenceResolver> scope);
    void BuildRoot(const Template& owner, const TemplateNode& node, SceneObject& root, const TreeReferenceResolver& scope);
    void Build(const Template& owner, const TemplateNode& node, SceneObject& object, const TreeReferenceResolver& scope);
    void BuildContents(const Template& owner, const TemplateNode& node, SceneObject& object, const TreeReferenceResolver& scope);
    void BuildNested(const Template& owner, const TemplateNode& node, SceneObject& object, const TreeReferenceResolver& scope);
    void ApplyOverrides(const Template& owner, const TemplateNode& node, const TreeReferenceResolver& innerScope,
        const TreeReferenceResolver& outerScope);

    World& _world;
    AssetStore* _store;
    const ComponentRegistry& _registry;
    /// Building steps, last in first out.
    std::vector<std::function<void()>> _tasks;
    std::vector<PendingRead> _reads;
    std::size_t _nextRead = 0;
    std::vector<std::unique_ptr<TreeReferenceResolver>> _scopes;
    /// Templates being built, outermost first, to refuse a template inside itself.
    std::vector<const Template*> _stack;
    std::vector<ContentError> _errors;
    bool _validating = false;
};

/// Hands `found` to `errors` when given; else logs it, once per template (later copies stay
/// quiet so a pool does not repeat the same lines).
void ReportInstancing(const Template& source, std::vector<ContentError>& found, std::vector<ContentError>* errors);
/// The template's own store, else the current one; nullptr when there is none.
AssetStore* StoreFor(const Template& source);
/// The component registry of `store`, else the current one.
const ComponentRegistry& RegistryFor(AssetStore* store);

} // namespace Detail
} // namespace Quillmont::Engine
