#include "engine/asset/Template.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/IReferenceResolver.h"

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
        fields = *archive.Node();
        return;
    }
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
    archive.Field("children", children);
    archive.Field("overrides", overrides);
    if (!archive.IsReading()) {
        return;
    }
    if (layer && (*layer < 0 || *layer > 31)) {
        archive.ErrorAt("layer", "layer " + std::to_string(*layer) + " out of range 0..31");
        layer.reset();
    }
    if (!overrides.is_null() && !overrides.is_object()) {
        archive.ErrorAt("overrides", std::string("expected an object, got ") + overrides.type_name());
        overrides = nullptr;
    }
    if (!overrides.is_null() && nested.Path().empty()) {
        archive.ErrorAt("overrides", "overrides need a \"template\" to apply to");
        overrides = nullptr;
    }
}

void Template::Read(Archive& archive)
{
    _isScene = TypeName() == "Scene";
    _roots.clear();
    if (_isScene) {
        archive.Field("objects", _roots);
    } else {
        TemplateNode root;
        root.Visit(archive);
        _roots.push_back(std::move(root));
    }
    // Resolve the assets component fields name now, so instancing reads no files. Problems in
    // this file's fields are reported when a copy is built; problems inside the assets they
    // name belong to those files and are reported now, at their first load.
    std::vector<ContentError> found;
    _dependencies.clear();
    CollectDependencies(_roots, found);
    std::sort(_dependencies.begin(), _dependencies.end());
    _dependencies.erase(std::unique(_dependencies.begin(), _dependencies.end()), _dependencies.end());
    for (ContentError& error : found) {
        if (error.file != FileName()) {
            archive.AddError(std::move(error));
        }
    }
}

void Template::CollectDependencies(const std::vector<TemplateNode>& nodes, std::vector<ContentError>& errors)
{
    AssetStore* store = Store();
    if (store == nullptr) {
        return;
    }
    const NoReferences noReferences;
    const ArchiveContext context{store, &noReferences, &_dependencies};
    auto readFields = [&](std::string_view type, const Json& fields, const std::string& pointer) {
        ComponentRegistry::Created created = store->Components().Create(type);
        if (!created) {
            return;
        }
        ReadArchive reader(fields, FileName(), pointer, context);
        created.component->Visit(reader);
        std::vector<ContentError> found = reader.TakeErrors();
        errors.insert(errors.end(), found.begin(), found.end());
    };
    for (const TemplateNode& node : nodes) {
        for (const TemplateComponent& component : node.components) {
            readFields(component.type, component.fields, component.pointer);
        }
        if (node.overrides.is_object()) {
            for (const auto& [key, value] : node.overrides.items()) {
                const std::size_t hash = key.find('#');
                if (hash != std::string::npos && value.is_object()) {
                    readFields(std::string_view(key).substr(hash + 1), value, OverridePointer(node.pointer, key));
                }
            }
        }
        CollectDependencies(node.children, errors);
    }
}

} // namespace Quillmont::Engine
