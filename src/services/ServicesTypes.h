#pragma once

namespace Quillmont::Engine {
class AssetTypeRegistry;
class ComponentRegistry;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// Registers the outside services' installers for content files.
void RegisterServicesComponents(Engine::ComponentRegistry& registry);
/// Registers the outside services' configuration assets.
void RegisterServicesAssetTypes(Engine::AssetTypeRegistry& registry);

} // namespace Quillmont::PulpBlitz::Game
