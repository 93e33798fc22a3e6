/*
 * Checks reaction-body dictionaries as content, so that a wrong entry is reported with its place
 * in the asset. CheckKey compares ids while the dictionary is read; CheckBody needs the template
 * and runs in the validation pass. The two local searches differ in reach: the component must sit
 * on the root, while a mesh may sit at any depth.
 */
#include "game/reactions/bodies/BodyTemplateCheck.h"

#include "core/resources/ResourcesController.h"
#include "engine/asset/Archive.h"
#include "engine/asset/AssetValidation.h"
#include "engine/asset/Template.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {

namespace {

bool HasComponent(const Engine::TemplateNode& node, std::span<const std::string_view> types)
{
    // A nested template's first root counts as this same node, so a body wrapping another template
    // passes on the inner root's component. Children are not searched.
    if (node.nested) {
        const auto& roots = node.nested->Roots();
        if (!roots.empty() && HasComponent(roots.front(), types)) {
            return true;
        }
    }
    return std::any_of(node.components.begin(), node.components.end(), [&](const Engine::TemplateComponent& c) {
        return std::find(types.begin(), types.end(), c.type) != types.end();
    });
}

bool HasMesh(const Engine::TemplateNode& node)
{
    // Unlike the component search, this follows every root of a nested template and then the
    // node's own children. A renderer counts once it has a "mesh" field, whatever that field
    // holds.
    if (node.nested) {
        for (const auto& root : node.nested->Roots()) {
            if (HasMesh(root)) {
                return true;
            }
        }
    }
    for (const Engine::TemplateComponent& c : node.components) {
        if ((c.type == "MeshRenderer" || c.type == "SkinnedMeshRenderer") && c.fields.contains("mesh")) {
            return true;
        }
    }
    return std::any_of(node.children.begin(), node.children.end(), [](const Engine::TemplateNode& child) { return HasMesh(child); });
}

} // namespace

void BodyTemplateCheck::CheckKey(Engine::Archive& archive, ECharacterId key, ECharacterId itemId)
{
    if (itemId != key) {
        std::string reason = "itemId ";
        reason += Engine::EnumNameOrNumber(itemId);
        reason += " does not match its key ";
        reason += Engine::EnumNameOrNumber(key);
        archive.ErrorAt("configsDictionary", std::move(reason));
    }
}

void BodyTemplateCheck::CheckBody(Engine::AssetValidation& validation, const std::string& pointer, std::string_view path,
    std::span<const std::string_view> bodyTypes)
{
    const std::string bare = Tools::ResourcesController::RemoveExtension(path);
    if (bare.empty()) {
        validation.Error(pointer, "no body template named");
        return;
    }
    const std::shared_ptr<Engine::Template> body = validation.RequireObjectTemplate(pointer, bare);
    // Without a root there is nothing to inspect, so the two checks below are skipped.
    if (body == nullptr || body->Roots().empty()) {
        return;
    }
    const Engine::TemplateNode& root = body->Roots().front();
    if (!HasComponent(root, bodyTypes)) {
        std::string wanted;
        // Types "A" and "B" read as "A or B": carrying one of them is enough.
        for (const std::string_view type : bodyTypes) {
            wanted += (wanted.empty() ? "" : " or ") + std::string(type);
        }
        validation.Error(pointer, "'" + bare + "' has no " + wanted + " on its root");
    }
    if (!HasMesh(root)) {
        validation.Error(pointer, "'" + bare + "' has no renderer with a mesh");
    }
}

} // namespace Quillmont::PulpBlitz::Game
