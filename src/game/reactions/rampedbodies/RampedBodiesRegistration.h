#pragma once

namespace Quillmont::Engine {
class AssetTypeRegistry;
class ComponentRegistry;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// Registers the freezing and burning components for content files: the character side
/// ("FreezableCharacterItem", "FreezablePuppetCharacterItem", "HittableFreezableCharacterItem",
/// "HittableFreezablePuppetCharacterItem" and their burning counterparts), the bodies
/// ("FreezableBodyCharacterItem", "FreezableBodyPuppetCharacterItem", "BurnableBodyCharacterItem",
/// "BurnableBodyPuppetCharacterItem"), the puppet ramps ("PuppetCharacterFreezer",
/// "PuppetCharacterBurner") and the game scene's "GameFreezingInstaller" and
/// "GameBurningInstaller".
void RegisterRampedBodiesComponents(Engine::ComponentRegistry& registry);
/// Registers "FreezingCharactersItemsConfigs" and "BurningCharactersItemsConfigs".
void RegisterRampedBodiesAssetTypes(Engine::AssetTypeRegistry& registry);

} // namespace Quillmont::PulpBlitz::Game
