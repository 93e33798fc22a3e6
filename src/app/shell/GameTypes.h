#pragma once

namespace Quillmont::Engine {
class ComponentRegistry;
class AssetTypeRegistry;
} // namespace Quillmont::Engine

namespace Quillmont::Project::Game {

/// Every component class content files may name, engine and game.
void RegisterComponents(Engine::ComponentRegistry& registry);
/// Every asset kind content files may name.
void RegisterAssetTypes(Engine::AssetTypeRegistry& registry);

} // namespace Quillmont::Project::Game
