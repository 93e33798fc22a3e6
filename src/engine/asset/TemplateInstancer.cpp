/*
 * Turns the nodes of a template into objects and components in two phases that must run in order.
 * The build phase works through a last-in first-out stack of tasks: building a node creates its
 * components and schedules its children, so a subtree is finished before its next sibling starts.
 * Component fields are queued meanwhile, together with the scope that resolves their references.
 * The read phase goes through that queue once the tree exists, so a reference may name an object
 * built later. Both phases stop when the budget is spent and resume where they were.
 */
#include "engine/asset/TemplateInstancer.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace Quillmont::Engine::Detail {

namespace {

/// `base` + "/overrides/" + `key` as a JSON pointer.
std::string OverridePointer(const std::string& base, std::string_view key)
{
    // With base "/children/0" and key "Body/Head" the result is
    // "/children/0/overrides/Body~1Head".
    std::string pointer = base + "/overrides";
    AppendPointerToken(pointer, key);
    return pointer;
}

/// Object values an override may set on an object of a nested copy.
struct ObjectOverride {
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;

    void Visit(Archive& archive)
    {
        archive.Field("name", name);
        archive.Field("active", active);
        archive.Field("layer", layer);
        archive.Field("position", position);
        archive.Field("rotation", rotation);
        archive.Field("scale", scale);
        // A layer of 32 is reported and then unset, so the object keeps its layer while the other
        // values still apply.
        if (layer && (*layer < 0 || *layer > 31)) {
            archive.ErrorAt("layer", "layer " + std::to_string(*layer) + " out of range 0..31");
            layer.reset();
        }
    }
};

// Works for `TemplateNode` and `ObjectOverride` alike, as both name their optional values the
// same. Unset values are skipped, which lets several layers of values be laid over one object.
template <class Values>
void ApplyObjectValues(const Values& values, SceneObject& object)
{
    if (values.name) {
        object.SetName(*values.name);
    }
    if (values.active) {
        object.SetActive(*values.active);
    }
    if (values.layer) {
        object.SetLayer(*values.layer);
    }
    Transform& transform = object.GetTransform();
    if (values.position) {
        transform.SetLocalPosition(*values.position);
    }
    if (values.rotation) {
        transform.SetLocalRotation(*values.rotation);
    }
    if (values.scale) {
        transform.SetLocalScale(*values.scale);
    }
}

// Templates whose instancing problems were logged already. Main thread only.
std::unordered_set<ObjectId>& LoggedTemplates()
{
    static std::unordered_set<ObjectId> logged;
    return logged;
}

} // namespace

// With a list given, the problems go there and the template is not marked as logged. Otherwise
// `insert` tells whether its id is new; a copy without problems does not use up the one log entry.
void ReportInstancing(const Template& source, std::vector<ContentError>& found, std::vector<ContentError>* errors)
{
    if (errors != nullptr) {
        errors->insert(errors->end(), found.begin(), found.end());
        return;
    }
    if (!found.empty() && LoggedTemplates().insert(source.Id()).second) {
        AssetStore::LogErrors(found);
    }
}

AssetStore* StoreFor(const Template& source)
{
    if (source.Store() != nullptr) {
        return source.Store();
    }
    return AssetStore::TryCurrent();
}

const ComponentRegistry& RegistryFor(AssetStore* store)
{
    return store != nullptr ? store->Components() : ComponentRegistry::Current();
}

TemplateInstancer::TemplateInstancer(World& world, AssetStore* store, const ComponentRegistry& registry)
    : _world(world)
    , _store(store)
    , _registry(registry)
{
}

TemplateInstancer::~TemplateInstancer() = default;

// Tasks and reads keep the returned reference. It stays valid while `_scopes` grows, because each
// scope is its own allocation.
const TreeReferenceResolver& TemplateInstancer::AddScope(std::unique_ptr<TreeReferenceResolver> scope)
{
    _scopes.push_back(std::move(scope));
    return *_scopes.back();
}

// Only queues work: the tasks hold `source`, `scene` and `roots` by reference, so these must
// outlive the build. A scene's roots share one scope that looks at `roots` itself, so they can
// refer to one another; the root of an object template gets its own.
void TemplateInstancer::QueueRoots(const Template& source, Scene& scene, std::vector<SceneObject*>& roots)
{
    roots.reserve(source.Roots().size());
    const TreeReferenceResolver* sceneScope = source.IsScene()
        ? &AddScope(std::make_unique<TreeReferenceResolver>(roots))
        : nullptr;
    // Tasks run last-in first-out: queue the roots in reverse so they are built in order.
    for (auto it = source.Roots().rbegin(); it != source.Roots().rend(); ++it) {
        const TemplateNode& node = *it;
        Schedule([this, &source, &node, &scene, &roots, sceneScope] {
            const std::string name = node.name.value_or(source.IsScene() ? "Object" : source.Name());
            SceneObject& root = _world.CreateHeldObject(name, scene);
            roots.push_back(&root);
            const TreeReferenceResolver& scope = sceneScope != nullptr
                ? *sceneScope
                : AddScope(std::make_unique<TreeReferenceResolver>(root));
            if (sceneScope == nullptr && !node.name) {
                // A variant is named after its own file, once its nested copy is named.
                Schedule([&root, &source] { root.SetName(source.Name()); });
            }
            BuildRoot(source, node, root, scope);
        });
    }
}

// Runs tasks until none are left (true) or the budget refuses another unit. The first task runs
// before the budget is asked, so a call makes progress while there is work.
bool TemplateInstancer::RunBuild(SliceBudget& budget)
{
    do {
        if (_tasks.empty()) {
            return true;
        }
        // Taken off the stack before it runs, as the task may push new ones onto it.
        std::function<void()> task = std::move(_tasks.back());
        _tasks.pop_back();
        task();
    } while (budget.Spend());
    return _tasks.empty();
}

// Call it once `RunBuild` has returned true, since references are looked up in the finished tree.
// `_nextRead` keeps the place between slices.
bool TemplateInstancer::ReadFields(SliceBudget& budget)
{
    do {
        if (_nextRead >= _reads.size()) {
            break;
        }
        const PendingRead& read = _reads[_nextRead++];
        ReadArchive reader(*read.fields, *read.file, read.pointer, {_store, read.scope, nullptr});
        // A component that throws is reported at its own pointer, and the reads after it still go
        // on.
        try {
            read.component->Visit(reader);
        } catch (const std::exception& e) {
            reader.Error(std::string("reading fields threw: ") + e.what());
        }
        std::vector<ContentError> found = reader.TakeErrors();
        _errors.insert(_errors.end(), found.begin(), found.end());
    } while (budget.Spend());
    if (_nextRead < _reads.size()) {
        return false;
    }
    // Must come before the list is cleared, because the checks walk the same reads.
    if (_validating) {
        ValidateComponents();
    }
    _reads.clear();
    _nextRead = 0;
    return true;
}

void TemplateInstancer::ValidateComponents()
{
    // Once per component, at the place it was written: its own read comes before any override.
    std::unordered_set<const Component*> validated;
    for (const PendingRead& read : _reads) {
        if (!validated.insert(read.component).second) {
            continue;
        }
        // Writes straight into `_errors`, where the read problems already are, so a field reported
        // there is not reported twice.
        ComponentValidation validation(*read.file, read.pointer, _errors);
        try {
            read.component->Validate(validation);
        } catch (const std::exception& e) {
            validation.Error("", std::string("checking fields threw: ") + e.what());
        }
    }
}

void TemplateInstancer::RunAll()
{
    SliceBudget unlimited = SliceBudget::Unlimited();
    RunBuild(unlimited);
    ReadFields(unlimited);
}

// The pop is scheduled before the build adds its tasks, so `owner` stays on `_stack` until the
// root's whole subtree is built.
void TemplateInstancer::BuildRoot(const Template& owner, const TemplateNode& node, SceneObject& root, const TreeReferenceResolver& scope)
{
    _stack.push_back(&owner);
    Schedule([this] { _stack.pop_back(); });
    Build(owner, node, root, scope);
}

void TemplateInstancer::Build(const Template& owner, const TemplateNode& node, SceneObject& object, const TreeReferenceResolver& scope)
{
    if (node.nested) {
        BuildNested(owner, node, object, scope);
        return;
    }
    // A nested template that failed to load was reported with the template; the entry's
    // own values and contents are still built.
    ApplyObjectValues(node, object);
    BuildContents(owner, node, object, scope);
}

void TemplateInstancer::BuildContents(const Template& owner, const TemplateNode& node, SceneObject& object, const TreeReferenceResolver& scope)
{
    for (const TemplateComponent& entry : node.components) {
        ComponentRegistry::Created created = _registry.Create(entry.type);
        if (!created) {
            _errors.push_back({owner.FileName(), entry.pointer + "/type", created.error});
            continue;
        }
        // The object is held, so attaching runs no hook yet.
        Component& component = object.AttachComponent(std::move(created.component), std::move(created.typeName), created.phaseMask);
        if (!entry.enabled) {
            component.SetEnabled(false);
        }
        // The read points into the template's JSON and file name, so the template must stay alive
        // until `ReadFields` is done.
        _reads.push_back({&component, &entry.fields, &owner.FileName(), entry.pointer, &scope});
    }
    // Children in authored order: each is made (and appended to `object`) when its turn comes.
    for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) {
        const TemplateNode& childNode = *it;
        Schedule([this, &owner, &childNode, &object, &scope] {
            SceneObject& child = _world.CreateObject(childNode.name.value_or("Object"), &object);
            Build(owner, childNode, child, scope);
        });
    }
}

void TemplateInstancer::BuildNested(const Template& owner, const TemplateNode& node, SceneObject& object, const TreeReferenceResolver& scope)
{
    const Template& inner = *node.nested;
    // `_stack` holds the templates now being built. If A contains B and B contains A, the stack is
    // A, B when A turns up again. Using B twice side by side is no cycle, as the first B is popped
    // before the second starts.
    const bool cycle = std::find(_stack.begin(), _stack.end(), &inner) != _stack.end();
    if (cycle || inner.IsScene() || inner.Roots().empty()) {
        _errors.push_back({owner.FileName(), node.pointer + "/template",
            cycle ? "template '" + inner.Path() + "' contains itself" : "'" + inner.Path() + "' is not an object template"});
        ApplyObjectValues(node, object);
        BuildContents(owner, node, object, scope);
        return;
    }
    // The copy's own references are relative to its own root.
    const TreeReferenceResolver& innerScope = AddScope(std::make_unique<TreeReferenceResolver>(object));
    if (!node.name) {
        object.SetName(inner.Roots().front().name.value_or(inner.Name()));
    }
    // After the whole inner copy: this entry's own values, components and children come on
    // top of it, then its overrides (queued first, as tasks run last-in first-out).
    Schedule([this, &owner, &node, &innerScope, &scope] { ApplyOverrides(owner, node, innerScope, scope); });
    // Tasks run in the reverse of their queueing: inner copy, pop, own values, overrides. With
    // layer 2 on the inner root, 5 on this entry and an override of 7 for ".", the layer goes 2,
    // 5, 7.
    Schedule([this, &owner, &node, &object, &scope] {
        ApplyObjectValues(node, object);
        BuildContents(owner, node, object, scope);
    });
    _stack.push_back(&inner);
    // Popped before this entry's own children are built, so one of them may use the same inner
    // template.
    Schedule([this] { _stack.pop_back(); });
    // The inner root is built into `object` itself, without a level in between, and `inner` as
    // owner makes its errors name its own file.
    Build(inner, inner.Roots().front(), object, innerScope);
}

// Keys are looked up in the copy's scope, references inside the values in the scope of the
// template that wrote them. A bad entry is reported and the others still apply.
void TemplateInstancer::ApplyOverrides(const Template& owner, const TemplateNode& node, const TreeReferenceResolver& innerScope,
    const TreeReferenceResolver& outerScope)
{
    if (!node.overrides.is_object()) {
        return;
    }
    for (const auto& [key, value] : node.overrides.items()) {
        const std::string pointer = OverridePointer(node.pointer, key);
        if (!value.is_object()) {
            _errors.push_back({owner.FileName(), pointer, std::string("expected an object, got ") + value.type_name()});
            continue;
        }
        std::string reason;
        Object* target = innerScope.Resolve(key, reason);
        if (target == nullptr) {
            _errors.push_back({owner.FileName(), pointer, reason});
            continue;
        }
        // Component values are queued behind the copy's reads, so the last one wins: an outer
        // template's override is queued after those of the templates nested in it.
        if (auto* component = dynamic_cast<Component*>(target)) {
            // Read after the copy's own fields; references name objects of this template.
            _reads.push_back({component, &value, &owner.FileName(), pointer, &outerScope});
        } else if (auto* object = dynamic_cast<SceneObject*>(target)) {
            ObjectOverride values;
            // Object values hold no references, so the reader gets no resolver, and they are
            // applied at once.
            ReadArchive reader(value, owner.FileName(), pointer);
            values.Visit(reader);
            std::vector<ContentError> found = reader.TakeErrors();
            _errors.insert(_errors.end(), found.begin(), found.end());
            ApplyObjectValues(values, *object);
        }
    }
}

} // namespace Quillmont::Engine::Detail
