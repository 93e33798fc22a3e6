/*
 * Turns template JSON into a tree of nodes, then loads the assets its component fields name.
 * BeginRead resets the state and queues the first nodes; ContinueRead works through the node stack
 * and then the dependency queue, pausing when the budget runs out; Read does both in one go. The
 * queues point into the parsed document and the node tree, so the document must outlive the node
 * reads and node vectors must not be resized once queued.
 */
#include "engine/asset/Template.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/IReferenceResolver.h"
#include "engine/asset/SliceBudget.h"

#include <algorithm>

namespace Quillmont::Engine {

namespace {
// Loading reads component fields once without a copy to point into; references then have
// nothing to resolve to, and that is not an error of the template.
class NoReferences final : public IReferenceResolver {
public:
    Object* Resolve(std::string_view, std::string&) const override { return nullptr; }
    std::string PathOf(const Object&) const override { return {}; }
};

/// `base` + "/overrides/" + `key` as a JSON pointer.
std::string OverridePointer(const std::string& base, std::string_view key)
{
    std::string pointer = base + "/overrides";
    // For base "/objects/0" and key "Body/Head#Rigidbody" the result is
    // "/objects/0/overrides/Body~1Head#Rigidbody".
    AppendPointerToken(pointer, key);
    return pointer;
}
} // namespace

void TemplateComponent::Visit(Archive& archive)
{
    if (archive.IsReading()) {
        pointer = archive.Pointer();
        if (!archive.Has("type")) {
            archive.Error("component entry without a \"type\"");
        }
        archive.Field("type", type);
        archive.Field("enabled", enabled);
        // The whole entry is kept, "type" and "enabled" included, because only the component's own
        // Visit knows the remaining fields.
        fields = *archive.Node();
        return;
    }
    // The stored entry goes in first, since assigning it afterwards would overwrite the fields
    // written below.
    if (fields.is_object()) {
        *archive.OutNode() = fields;
    }
    archive.Field("type", type);
    if (!enabled) {
        archive.Field("enabled", enabled);
    }
}

void TemplateNode::Visit(Archive& archive)
{
    VisitOwnFields(archive);
    archive.Field("children", children);
    CheckOwnFields(archive);
}

// Lets Template read the tree one node at a time: children come back as unread JSON, still owned
// by the archive's document. Missing children and a wrong type both give nullptr, but only the
// wrong type is an error.
const Json* TemplateNode::VisitExceptChildren(Archive& archive)
{
    VisitOwnFields(archive);
    CheckOwnFields(archive);
    const Json* node = archive.Node();
    if (node == nullptr || !node->is_object()) {
        return nullptr;
    }
    const auto found = node->find("children");
    if (found == node->end()) {
        return nullptr;
    }
    if (!found->is_array()) {
        archive.ErrorAt("children", std::string("expected an array, got ") + found->type_name());
        return nullptr;
    }
    return &*found;
}

void TemplateNode::VisitOwnFields(Archive& archive)
{
    if (archive.IsReading()) {
        pointer = archive.Pointer();
    }
    archive.Field("template", nested);
    archive.Field("name", name);
    archive.Field("active", active);
    archive.Field("layer", layer);
    archive.Field("position", position);
    archive.Field("rotation", rotation);
    archive.Field("scale", scale);
    archive.Field("components", components);
    archive.Field("overrides", overrides);
}

void TemplateNode::CheckOwnFields(Archive& archive)
{
    if (!archive.IsReading()) {
        return;
    }
    // Layer 31 passes; 32 is reported and then cleared, so later code sees either a layer in range
    // or none.
    if (layer && (*layer < 0 || *layer > 31)) {
        archive.ErrorAt("layer", "layer " + std::to_string(*layer) + " out of range 0..31");
        layer.reset();
    }
    if (!overrides.is_null() && !overrides.is_object()) {
        archive.ErrorAt("overrides", std::string("expected an object, got ") + overrides.type_name());
        // Cleared to null so that the next check does not report the same entry twice.
        overrides = nullptr;
    }
    if (!overrides.is_null() && nested.Path().empty()) {
        archive.ErrorAt("overrides", "overrides need a \"template\" to apply to");
        overrides = nullptr;
    }
}

void Template::Read(Archive& archive)
{
    if (BeginRead(archive)) {
        return;
    }
    SliceBudget unlimited = SliceBudget::Unlimited();
    std::vector<ContentError> found;
    ContinueRead(unlimited, found);
    for (ContentError& error : found) {
        archive.AddError(std::move(error));
    }
}

bool Template::BeginRead(Archive& archive)
{
    _isScene = TypeName() == "Scene";
    _roots.clear();
    _nodeReads.clear();
    _dependencies.clear();
    _dependencyReads.clear();
    _nextDependencyRead = 0;
    _dependenciesQueued = false;
    // The objects are read one at a time (depth first, as authored), then the assets their
    // component fields name are resolved, so instancing reads no files.
    if (_isScene) {
        const Json* document = archive.Node();
        const auto objects = document != nullptr && document->is_object() ? document->find("objects") : Json::const_iterator();
        if (document != nullptr && document->is_object() && objects != document->end()) {
            if (!objects->is_array()) {
                archive.ErrorAt("objects", std::string("expected an array, got ") + objects->type_name());
            } else {
                // Sized once, before pointers to the elements are taken; growing the vector later
                // would leave them dangling.
                _roots.resize(objects->size());
                // The stack is popped from the back: three objects are pushed as 2, 1, 0 and so
                // read as 0, 1, 2.
                for (std::size_t i = objects->size(); i-- > 0;) {
                    _nodeReads.push_back({&(*objects)[i], &_roots[i], "/objects/" + std::to_string(i)});
                }
            }
        }
    } else {
        _roots.emplace_back();
        QueueChildren(_roots.back(), _roots.back().VisitExceptChildren(archive));
    }
    // With no nodes waiting, the dependency pass is prepared here, and a template without
    // component entries finishes without ContinueRead.
    if (_nodeReads.empty()) {
        _dependenciesQueued = true;
        if (Store() != nullptr) {
            QueueDependencyReads(_roots);
        }
        if (_dependencyReads.empty()) {
            FinishDependencies();
            return true;
        }
    }
    return false;
}

void Template::QueueChildren(TemplateNode& node, const Json* children)
{
    if (children == nullptr) {
        return;
    }
    // Later reads resize only the children of these nodes, so the pointers taken below hold. New
    // entries land on top of the stack, which gives depth-first order: A, then A's children, then
    // B.
    node.children.resize(children->size());
    // Last first, so the first child is read next.
    for (std::size_t i = children->size(); i-- > 0;) {
        _nodeReads.push_back({&(*children)[i], &node.children[i], node.pointer + "/children/" + std::to_string(i)});
    }
}

void Template::ReadNode(const NodeRead& read, std::vector<ContentError>& errors)
{
    ReadArchive reader(*read.json, FileName(), read.pointer, {Store(), nullptr, nullptr});
    if (read.json->is_object()) {
        QueueChildren(*read.node, read.node->VisitExceptChildren(reader));
    }
    for (ContentError& error : reader.TakeErrors()) {
        errors.push_back(std::move(error));
    }
}

bool Template::ContinueRead(SliceBudget& budget, std::vector<ContentError>& errors)
{
    bool spent = false;
    // One unit per call of `next`: the first is always granted, the rest while the budget lasts.
    auto next = [&] {
        // This first step is not charged to the budget, so each call gets something done even when
        // the budget is already used up.
        if (!spent) {
            spent = true;
            return true;
        }
        return budget.Spend();
    };
    while (!_nodeReads.empty()) {
        if (!next()) {
            return false;
        }
        // Taken out of the stack before the read, because ReadNode pushes children and may
        // reallocate it.
        const NodeRead read = std::move(_nodeReads.back());
        _nodeReads.pop_back();
        ReadNode(read, errors);
    }
    // Waits until the tree is complete, because the queue keeps pointers and views into it.
    if (!_dependenciesQueued) {
        _dependenciesQueued = true;
        if (Store() != nullptr) {
            QueueDependencyReads(_roots);
        }
    }
    // May be null, but then nothing was queued and the loop below does not run.
    AssetStore* store = Store();
    static const NoReferences noReferences;
    const ArchiveContext context{store, &noReferences, &_dependencies};
    // Problems in this file's fields are reported when a copy is built; problems inside the
    // assets they name belong to those files and are reported now, at their first load.
    while (_nextDependencyRead < _dependencyReads.size()) {
        if (!next()) {
            return false;
        }
        const DependencyRead& read = _dependencyReads[_nextDependencyRead++];
        ComponentRegistry::Created created = store->Components().Create(read.type);
        if (!created) {
            continue;
        }
        ReadArchive reader(*read.fields, FileName(), read.pointer, context);
        // The component is a throwaway: visiting it resolves the assets its fields name, with
        // `_dependencies` in the context to collect them.
        created.component->Visit(reader);
        for (ContentError& error : reader.TakeErrors()) {
            if (error.file != FileName()) {
                errors.push_back(std::move(error));
            }
        }
    }
    FinishDependencies();
    return true;
}

void Template::FinishDependencies()
{
    _dependencyReads.clear();
    _dependencyReads.shrink_to_fit();
    _nextDependencyRead = 0;
    // Sorting puts equal entries side by side for unique: B, A, B becomes A, B, B and then A, B.
    std::sort(_dependencies.begin(), _dependencies.end());
    _dependencies.erase(std::unique(_dependencies.begin(), _dependencies.end()), _dependencies.end());
}

void Template::QueueDependencyReads(const std::vector<TemplateNode>& nodes)
{
    for (const TemplateNode& node : nodes) {
        for (const TemplateComponent& component : node.components) {
            _dependencyReads.push_back({component.type, &component.fields, component.pointer});
        }
        if (node.overrides.is_object()) {
            for (const auto& [key, value] : node.overrides.items()) {
                // In "Body#Rigidbody" the hash is at 4 and the type is "Rigidbody"; a key without
                // a hash names no component type and is passed over.
                const std::size_t hash = key.find('#');
                if (hash != std::string::npos && value.is_object()) {
                    _dependencyReads.push_back({std::string_view(key).substr(hash + 1), &value, OverridePointer(node.pointer, key)});
                }
            }
        }
        QueueDependencyReads(node.children);
    }
}

} // namespace Quillmont::Engine
