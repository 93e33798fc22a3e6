#pragma once

#include "engine/asset/Asset.h"
#include "engine/asset/AssetRef.h"
#include "engine/asset/ContentError.h"
#include "engine/asset/Json.h"
#include "engine/math/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillmont::Engine {

class Template;

/// One authored component of a template node: {"type": "Class", "enabled": true, ...fields}.
/// Its fields stay as JSON and are read into each copy when it is instanced.
struct TemplateComponent {
    std::string type;
    bool enabled = true;
    /// The whole authored entry; "type" and "enabled" are reserved, so no component field
    /// may use those names.
    Json fields;
    /// JSON pointer of the entry in its file, for errors.
    std::string pointer;

    void Visit(Archive& archive);
};

/// One authored object: name, active, layer, local pose, components and children; or, when
/// `nested` is set, a copy of another template ({"template": "Path", "name": ..., "position":
/// ..., "overrides": {...}}) whose set values replace the other template's root values.
struct TemplateNode {
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    /// The template this node is a copy of.
    AssetRef<Template> nested;
    /// Nested copies only: values laid over the copy once it is built, keyed by a path in the
    /// copy — "Body#Health": {"health": 3} for component fields, "Body": {"active": false, ...}
    /// for object values ("." is the copy's root). References in them name objects of the
    /// template where the override is written.
    Json overrides;
    /// JSON pointer of the node in its file, for errors.
    std::string pointer;

    void Visit(Archive& archive);
    /// Reading only: every field but "children", whose authored array it returns for the
    /// caller to read (nullptr when there is none, or when it is not an array, which is
    /// reported). The returned node lives as long as the JSON being read.
    const Json* VisitExceptChildren(Archive& archive);

private:
    void VisitOwnFields(Archive& archive);
    void CheckOwnFields(Archive& archive);
};

/// An object template ("type": "Template": the file is the root object) or a scene ("type":
/// "Scene" with "objects": [...] roots). Read once at load; `Instantiate` builds copies.
/// Loading also resolves the assets its component fields name, so instancing reads no files;
/// for that, registered component classes must be cheap and free of side effects to construct.
/// An asynchronous load reads it over frames: one object, or one component's asset fields,
/// per budget unit.
class Template : public Asset {
public:
    [[nodiscard]] bool IsScene() const { return _isScene; }
    /// The root objects: exactly one for an object template, any number for a scene.
    [[nodiscard]] const std::vector<TemplateNode>& Roots() const { return _roots; }
    /// Assets named by component fields, kept loaded with the template.
    [[nodiscard]] const std::vector<std::shared_ptr<Asset>>& Dependencies() const { return _dependencies; }

    void Read(Archive& archive) override;
    bool BeginRead(Archive& archive) override;
    bool ContinueRead(SliceBudget& budget, std::vector<ContentError>& errors) override;

private:
    /// One authored object still to read, depth first; its JSON lives in the file's document,
    /// which the store keeps until the read is finished.
    struct NodeRead {
        const Json* json = nullptr;
        TemplateNode* node = nullptr;
        std::string pointer;
    };
    /// One set of component fields still to read for the assets they name.
    struct DependencyRead {
        std::string_view type;
        const Json* fields = nullptr;
        std::string pointer;
    };

    void QueueChildren(TemplateNode& node, const Json* children);
    void ReadNode(const NodeRead& read, std::vector<ContentError>& errors);
    void QueueDependencyReads(const std::vector<TemplateNode>& nodes);
    void FinishDependencies();

    bool _isScene = false;
    std::vector<TemplateNode> _roots;
    std::vector<std::shared_ptr<Asset>> _dependencies;
    std::vector<NodeRead> _nodeReads;
    std::vector<DependencyRead> _dependencyReads;
    std::size_t _nextDependencyRead = 0;
    bool _dependenciesQueued = false;
};

} // namespace Quillmont::Engine
