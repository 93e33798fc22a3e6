#pragma once

namespace Quillmont::Engine {

class AssetTypeRegistry;
class ComponentRegistry;

/// Registers the rendering components by class name: Camera, Light, MeshRenderer,
/// SkinnedMeshRenderer, SpriteRenderer, DecalRenderer, ParticleSystem, TrailRenderer,
/// SceneRenderSettings. For the app shell, at start-up.
void RegisterRenderComponents(ComponentRegistry& registry);

/// Registers the procedural media kinds: "MeshRecipe" (a `Mesh`), "Material", "Texture",
/// "SpriteAtlas".
void RegisterRenderAssetTypes(AssetTypeRegistry& registry);

} // namespace Quillmont::Engine
