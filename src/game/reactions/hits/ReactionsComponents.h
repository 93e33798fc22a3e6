#pragma once

namespace Quillmont::Engine {
class AssetTypeRegistry;
class ComponentRegistry;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// Registers the hit reaction components for content files: the character hit and blast
/// items, the material ramps, the effect items and the effects and items installers, and the
/// stage's hittable items and traps with their lists.
void RegisterReactionsComponents(Engine::ComponentRegistry& registry);
/// Registers the effect and debris lists ("EffectsItemsConfigs", "DestroyedItemsConfigs").
void RegisterReactionsAssetTypes(Engine::AssetTypeRegistry& registry);

} // namespace Quillmont::PulpBlitz::Game
