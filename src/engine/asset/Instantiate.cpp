/*
 * Makes copies in one call, either from a template or from a live object with its children. The
 * template functions choose a store and a component registry, let a `TemplateInstancer` build the
 * objects and read their fields, then report the problems it collected. Copying a live object
 * takes two passes: the first recreates objects and components and records which copy belongs to
 * which original, the second carries the fields over with references remapped by that record. Both
 * `Instantiate` functions build a held root and release it last, while the held variants leave
 * that to the caller.
 */
#include "engine/asset/Instantiate.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/TemplateInstancer.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/scene/World.h"

#include <charconv>
#include <memory>
#include <unordered_map>

namespace Quillmont::Engine {

namespace {

// The queued tasks append to the local `roots` by reference, so they are run before the vector
// leaves the function.
std::vector<SceneObject*> BuildHeld(const Template& source, Scene& scene, Detail::TemplateInstancer& instancer)
{
    std::vector<SceneObject*> roots;
    instancer.QueueRoots(source, scene, roots);
    instancer.RunAll();
    return roots;
}

} // namespace

SceneObject* Instantiate(const Template& source, SceneObject* parent, std::vector<ContentError>* errors)
{
    // The root count is checked as well because the code below takes `front()` and releases a
    // single object.
    if (source.IsScene() || source.Roots().size() != 1) {
        std::vector<ContentError> found{{source.FileName(), "", "a scene cannot be instantiated as an object"}};
        Detail::ReportInstancing(source, found, errors);
        return nullptr;
    }
    World& world = World::Current();
    Scene& scene = parent != nullptr && parent->GetScene() != nullptr ? *parent->GetScene() : world.ActiveScene();
    AssetStore* store = Detail::StoreFor(source);
    Detail::TemplateInstancer instancer(world, store, Detail::RegistryFor(store));
    SceneObject& root = *BuildHeld(source, scene, instancer).front();
    Detail::ReportInstancing(source, instancer.Errors(), errors);
    // Parenting while the root is still held lets the hooks run by `Release` see the final parent.
    if (parent != nullptr) {
        root.SetParent(parent, false);
    }
    world.Release(root);
    return &root;
}

std::vector<SceneObject*> InstantiateHeld(const Template& source, Scene& scene, std::vector<ContentError>* errors)
{
    AssetStore* store = Detail::StoreFor(source);
    Detail::TemplateInstancer instancer(World::Current(), store, Detail::RegistryFor(store));
    std::vector<SceneObject*> roots = BuildHeld(source, scene, instancer);
    Detail::ReportInstancing(source, instancer.Errors(), errors);
    return roots;
}

std::vector<SceneObject*> InstantiateHeldValidated(const Template& source, Scene& scene, std::vector<ContentError>& errors)
{
    AssetStore* store = Detail::StoreFor(source);
    Detail::TemplateInstancer instancer(World::Current(), store, Detail::RegistryFor(store));
    // Set before the build, because the checks run at the end of the field reading inside
    // `BuildHeld`.
    instancer.SetValidating(true);
    std::vector<SceneObject*> roots = BuildHeld(source, scene, instancer);
    Detail::ReportInstancing(source, instancer.Errors(), &errors);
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

    // Parses what `PathOf` wrote: "@12:3" gives index 12 and generation 3. Text of another form,
    // or an id that is neither mapped nor registered, ends in nullptr with the reason set.
    Object* Resolve(std::string_view path, std::string& reason) const override
    {
        ObjectId id;
        const std::size_t colon = path.find(':');
        if (path.starts_with('@') && colon != std::string_view::npos) {
            const auto index = std::from_chars(path.data() + 1, path.data() + colon, id.index);
            const auto generation = std::from_chars(path.data() + colon + 1, path.data() + path.size(), id.generation);
            if (index.ec == std::errc() && generation.ec == std::errc()) {
                // The map is asked before the registry because the original is still alive: the
                // registry would find it, and the copy would keep pointing into the original
                // subtree.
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
    // Uses the id rather than a path, so a target outside the copied subtree can be named too.
    std::string PathOf(const Object& target) const override
    {
        return "@" + std::to_string(target.Id().index) + ":" + std::to_string(target.Id().generation);
    }

private:
    std::unordered_map<ObjectId, Object*> _copies;
};

// Recreates one object and then its children, in the original's order. It reads no component
// fields, since a field may refer to an object further on in the tree that has no counterpart in
// `resolver` yet.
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
            // A class the registry cannot create costs the copy this component alone; the
            // remaining components and the children are still copied.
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
    AssetStore* store = AssetStore::TryCurrent();
    const ComponentRegistry& registry = Detail::RegistryFor(store);
    Scene& scene = parent != nullptr && parent->GetScene() != nullptr ? *parent->GetScene() : world.ActiveScene();
    const std::string file = "copy of '" + original.Name() + "'";

    SceneObject& root = world.CreateHeldObject(original.Name(), scene);
    std::vector<CopyPair> pairs;
    CopyResolver resolver;
    std::vector<ContentError> found;
    CopyStructure(registry, original, root, pairs, resolver, found, file);
    if (parent == nullptr) {
        // The structure pass gave the root the original's local pose, which is only right under
        // the original's parent. If the original sits at x 1 under an unrotated, unscaled parent
        // at x 5, the root is moved from 1 to 6.
        root.GetTransform().SetLocalPosition(original.GetTransform().Position());
        root.GetTransform().SetLocalRotation(original.GetTransform().Rotation());
        root.GetTransform().SetLocalScale(original.GetTransform().LossyScale());
    }

    // Fields go through the one visitor: written from the original, read into the copy.
    // References inside the subtree land on the copy's counterparts, others stay as they are.
    for (const CopyPair& pair : pairs) {
        // Writer and reader share the resolver: one turns a target into its id string, the other
        // turns that string into the counterpart or the target itself.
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
