#include "engine/asset/Instantiate.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/TreeReferenceResolver.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/scene/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace Quillmont::Engine {

namespace {

/// `base` + "/overrides/" + `key` as a JSON pointer.
std::string OverridePointer(const std::string& base, std::string_view key)
{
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
        if (layer && (*layer < 0 || *layer > 31)) {
            archive.ErrorAt("layer", "layer " + std::to_string(*layer) + " out of range 0..31");
            layer.reset();
        }
    }
};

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

// Templates whose instancing problems were logged already; later copies stay quiet so a pool
// does not repeat the same lines. Main thread only.
std::unordered_set<ObjectId>& LoggedTemplates()
{
    static std::unordered_set<ObjectId> logged;
    return logged;
}

void Report(const Template& source, std::vector<ContentError>& found, std::vector<ContentError>* errors)
{
    if (errors != nullptr) {
        errors->insert(errors->end(), found.begin(), found.end());
        return;
    }
    if (!found.empty() && LoggedTemplates().insert(source.Id()).second) {
        AssetStore::LogErrors(found);
    }
}

/// Builds one instantiation: the whole object tree first, then every component's fields, so
/// each reference finds its target whatever the authored order.
class Instancer {
public:
    Instancer(World& world, AssetStore* store, const ComponentRegistry& registry)
        : _world(world)
        , _store(store)
        , _registry(registry)
    {
    }

    void Build(const Template& owner, const TemplateNode& node, SceneObject& object, const TreeReferenceResolver& scope)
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

    /// Reads every component's fields; afterwards the tree is complete.
    void ReadFields()
    {
        for (const PendingRead& read : _reads) {
            ReadArchive reader(*read.fields, *read.file, read.pointer, {_store, read.scope, nullptr});
            try {
                read.component->Visit(reader);
            } catch (const std::exception& e) {
                reader.Error(std::string("reading fields threw: ") + e.what());
            }
            std::vector<ContentError> found = reader.TakeErrors();
            _errors.insert(_errors.end(), found.begin(), found.end());
        }
        _reads.clear();
    }

    /// Builds a root of `owner`; nested copies of `owner` inside it are refused as cycles.
    void BuildRoot(const Template& owner, const TemplateNode& node, SceneObject& root, const TreeReferenceResolver& scope)
    {
        _stack.push_back(&owner);
        Build(owner, node, root, scope);
        _stack.pop_back();
    }

    const TreeReferenceResolver& AddScope(std::unique_ptr<TreeReferenceResolver> scope)
    {
        _scopes.push_back(std::move(scope));
        return *_scopes.back();
    }

    std::vector<ContentError>& Errors() { return _errors; }

private:
    struct PendingRead {
        Component* component;
        const Json* fields;
        const std::string* file;
        std::string pointer;
        const TreeReferenceResolver* scope;
    };

    void BuildContents(const Template& owner, const TemplateNode& node, SceneObject& object, const TreeReferenceResolver& scope)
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
            _reads.push_back({&component, &entry.fields, &owner.FileName(), entry.pointer, &scope});
        }
        for (const TemplateNode& childNode : node.children) {
            SceneObject& child = _world.CreateObject(childNode.name.value_or("Object"), &object);
            Build(owner, childNode, child, scope);
        }
    }

    void BuildNested(const Template& owner, const TemplateNode& node, SceneObject& object, const TreeReferenceResolver& scope)
    {
        const Template& inner = *node.nested;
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
        _stack.push_back(&inner);
        if (!node.name) {
            object.SetName(inner.Roots().front().name.value_or(inner.Name()));
        }
        Build(inner, inner.Roots().front(), object, innerScope);
        _stack.pop_back();

        // This entry's own values, components and children come on top of the copy.
        ApplyObjectValues(node, object);
        BuildContents(owner, node, object, scope);
        ApplyOverrides(owner, node, object, innerScope, scope);
    }

    void ApplyOverrides(const Template& owner, const TemplateNode& node, SceneObject& copyRoot,
        const TreeReferenceResolver& innerScope, const TreeReferenceResolver& outerScope)
    {
        if (!node.overrides.is_object()) {
            return;
        }
        (void)copyRoot;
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
            if (auto* component = dynamic_cast<Component*>(target)) {
                // Read after the copy's own fields; references name objects of this template.
                _reads.push_back({component, &value, &owner.FileName(), pointer, &outerScope});
            } else if (auto* object = dynamic_cast<SceneObject*>(target)) {
                ObjectOverride values;
                ReadArchive reader(value, owner.FileName(), pointer);
                values.Visit(reader);
                std::vector<ContentError> found = reader.TakeErrors();
                _errors.insert(_errors.end(), found.begin(), found.end());
                ApplyObjectValues(values, *object);
            }
        }
    }

    World& _world;
    AssetStore* _store;
    const ComponentRegistry& _registry;
    std::vector<PendingRead> _reads;
    std::vector<std::unique_ptr<TreeReferenceResolver>> _scopes;
    std::vector<const Template*> _stack;
    std::vector<ContentError> _errors;
};

AssetStore* StoreFor(const Template& source)
{
    if (source.Store() != nullptr) {
        return source.Store();
    }
    return AssetStore::HasCurrent() ? &AssetStore::Current() : nullptr;
}

const ComponentRegistry& RegistryFor(AssetStore* store)
{
    return store != nullptr ? store->Components() : ComponentRegistry::Current();
}

std::vector<SceneObject*> BuildHeld(const Template& source, Scene& scene, Instancer& instancer)
{
    World& world = World::Current();
    std::vector<SceneObject*> roots;
    roots.reserve(source.Roots().size());
    const TreeReferenceResolver* sceneScope = source.IsScene()
        ? &instancer.AddScope(std::make_unique<TreeReferenceResolver>(roots))
        : nullptr;
    for (const TemplateNode& node : source.Roots()) {
        const std::string name = node.name.value_or(source.IsScene() ? "Object" : source.Name());
        SceneObject& root = world.CreateHeldObject(name, scene);
        roots.push_back(&root);
        if (sceneScope != nullptr) {
            instancer.BuildRoot(source, node, root, *sceneScope);
        } else {
            const TreeReferenceResolver& own = instancer.AddScope(std::make_unique<TreeReferenceResolver>(root));
            instancer.BuildRoot(source, node, root, own);
            if (!node.name) {
                root.SetName(source.Name()); // a variant is named after its own file
            }
        }
    }
    instancer.ReadFields();
    return roots;
}

} // namespace

SceneObject* Instantiate(const Template& source, SceneObject* parent, std::vector<ContentError>* errors)
{
    if (source.IsScene() || source.Roots().size() != 1) {
        std::vector<ContentError> found{{source.FileName(), "", "a scene cannot be instantiated as an object"}};
        Report(source, found, errors);
        return nullptr;
    }
    World& world = World::Current();
    Scene& scene = parent != nullptr && parent->GetScene() != nullptr ? *parent->GetScene() : world.ActiveScene();
    AssetStore* store = StoreFor(source);
    Instancer instancer(world, store, RegistryFor(store));
    SceneObject& root = *BuildHeld(source, scene, instancer).front();
    Report(source, instancer.Errors(), errors);
    if (parent != nullptr) {
        root.SetParent(parent, false);
    }
    world.Release(root);
    return &root;
}

std::vector<SceneObject*> InstantiateHeld(const Template& source, Scene& scene, std::vector<ContentError>* errors)
{
    AssetStore* store = StoreFor(source);
    Instancer instancer(World::Current(), store, RegistryFor(store));
    std::vector<SceneObject*> roots = BuildHeld(source, scene, instancer);
    Report(source, instancer.Errors(), errors);
    return roots;
}

namespace {

struct CopyPair {
    Component* original;
    Component* copy;
};

/// Both ends of a live copy: every reference is written as the target's id, and read back as
/// the copy's counterpart when the target is inside the copied subtree, else as itself.
class CopyResolver final : public IReferenceResolver {
public:
    void Map(const Object& original, Object& copy) { _copies[original.Id()] = &copy; }

    Object* Resolve(std::string_view path, std::string& reason) const override
    {
        ObjectId id;
        const std::size_t colon = path.find(':');
        if (path.starts_with('@') && colon != std::string_view::npos) {
            const auto index = std::from_chars(path.data() + 1, path.data() + colon, id.index);
            const auto generation = std::from_chars(path.data() + colon + 1, path.data() + path.size(), id.generation);
            if (index.ec == std::errc() && generation.ec == std::errc()) {
                if (const auto it = _copies.find(id); it != _copies.end()) {
                    return it->second;
                }
                if (Object* found = ObjectRegistry::Get().Find(id)) {
                    return found;
                }
            }
        }
        reason = "the referenced object no longer exists";
        return nullptr;
    }
    std::string PathOf(const Object& target) const override
    {
        return "@" + std::to_string(target.Id().index) + ":" + std::to_string(target.Id().generation);
    }

private:
    std::unordered_map<ObjectId, Object*> _copies;
};

void CopyStructure(const ComponentRegistry& registry, SceneObject& original, SceneObject& copy,
    std::vector<CopyPair>& pairs, CopyResolver& resolver, std::vector<ContentError>& errors, const std::string& file)
{
    resolver.Map(original, copy);
    copy.SetActive(original.ActiveSelf());
    copy.SetLayer(original.Layer());
    copy.GetTransform().SetLocalPosition(original.GetTransform().LocalPosition());
    copy.GetTransform().SetLocalRotation(original.GetTransform().LocalRotation());
    copy.GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        Component& source = original.GetComponentAt(i);
        ComponentRegistry::Created created = registry.Create(source.TypeName());
        if (!created) {
            errors.push_back({file, "", "cannot copy component of '" + original.Name() + "': " + created.error});
            continue;
        }
        Component& component = copy.AttachComponent(std::move(created.component), std::move(created.typeName), created.phaseMask);
        component.SetEnabled(source.Enabled());
        pairs.push_back({&source, &component});
        resolver.Map(source, component);
    }
    for (std::size_t i = 0; i < original.ChildCount(); ++i) {
        SceneObject& child = original.GetChild(i);
        CopyStructure(registry, child, copy.GetWorld().CreateObject(child.Name(), &copy), pairs, resolver, errors, file);
    }
}

} // namespace

SceneObject* Instantiate(SceneObject& original, SceneObject* parent, std::vector<ContentError>* errors)
{
    World& world = original.GetWorld();
    AssetStore* store = AssetStore::HasCurrent() ? &AssetStore::Current() : nullptr;
    const ComponentRegistry& registry = RegistryFor(store);
    Scene& scene = parent != nullptr && parent->GetScene() != nullptr ? *parent->GetScene() : world.ActiveScene();
    const std::string file = "copy of '" + original.Name() + "'";

    SceneObject& root = world.CreateHeldObject(original.Name(), scene);
    std::vector<CopyPair> pairs;
    CopyResolver resolver;
    std::vector<ContentError> found;
    CopyStructure(registry, original, root, pairs, resolver, found, file);
    if (parent == nullptr) {
        root.GetTransform().SetLocalPosition(original.GetTransform().Position());
        root.GetTransform().SetLocalRotation(original.GetTransform().Rotation());
        root.GetTransform().SetLocalScale(original.GetTransform().LossyScale());
    }

    // Fields go through the one visitor: written from the original, read into the copy.
    // References inside the subtree land on the copy's counterparts, others stay as they are.
    for (const CopyPair& pair : pairs) {
        WriteArchive writer({store, &resolver, nullptr});
        pair.original->Visit(writer);
        ReadArchive reader(writer.Result(), file, "", {store, &resolver, nullptr});
        pair.copy->Visit(reader);
        std::vector<ContentError> readErrors = reader.TakeErrors();
        found.insert(found.end(), readErrors.begin(), readErrors.end());
    }
    if (errors != nullptr) {
        errors->insert(errors->end(), found.begin(), found.end());
    } else {
        AssetStore::LogErrors(found);
    }
    if (parent != nullptr) {
        root.SetParent(parent, false);
    }
    world.Release(root);
    return &root;
}

} // namespace Quillmont::Engine
