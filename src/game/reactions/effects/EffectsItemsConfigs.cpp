/*
 * Checks that the root of an effect template carries one of the known effect item components, and
 * reports an error at the given pointer when it does not.
 */
#include "game/reactions/effects/EffectsItemsConfigs.h"

#include "engine/asset/Template.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Quillmont::PulpBlitz::Game {
namespace {

// Compared by exact name with the component's type, so a new effect item class has to be listed
// here or templates that carry only it are reported.
constexpr std::array<std::string_view, 4> EffectItemTypes{"BaseEffectItem", "ParticlesEffectItem", "HitEffectItem",
    "BloodSplatEffectItem"};

bool HasEffectItem(const Engine::TemplateNode& root)
{
    return std::any_of(root.components.begin(), root.components.end(), [](const Engine::TemplateComponent& component) {
        return std::find(EffectItemTypes.begin(), EffectItemTypes.end(), component.type) != EffectItemTypes.end();
    });
}

} // namespace

void EffectsItemsConfigs::CheckTemplate(Engine::AssetValidation& validation, const std::string& pointer,
    const std::string& assetPath, const Engine::Template& source) const
{
    // A root that copies another template is checked where that template is read.
    if (source.Roots().empty() || source.Roots().front().nested || HasEffectItem(source.Roots().front())) {
        // An empty template passes as well, and only the first root is looked at.
        return;
    }
    validation.Error(pointer, "'" + assetPath + "' has no effect item on its root");
}

} // namespace Quillmont::PulpBlitz::Game
