#pragma once

namespace Quillmont::Engine {
class AssetTypeRegistry;
class ComponentRegistry;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// The gun, bullet, skin and weapon pick-up component classes content may name, and their
/// installer. Classes
/// already registered are skipped, so tools and tests may call it next to the game's own list.
void RegisterWeaponsComponents(Engine::ComponentRegistry& registry);
/// The bullet and skin configuration asset kinds; kinds already registered are skipped.
void RegisterWeaponsAssetTypes(Engine::AssetTypeRegistry& registry);

} // namespace Quillmont::PulpBlitz::Game
