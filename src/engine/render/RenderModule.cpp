/*
 * Lists the engine's rendering types in two registries, one for components and one for asset
 * kinds. Both functions only add entries to the registry passed in and keep no state of their own.
 */
#include "engine/render/RenderModule.h"

#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

namespace Quillmont::Engine {

// Components are given by type alone, with no explicit key, unlike the asset kinds below.
void RegisterRenderComponents(ComponentRegistry& registry)
{
    registry.Register<Camera>();
    registry.Register<Light>();
    registry.Register<MeshRenderer>();
    registry.Register<SkinnedMeshRenderer>();
    registry.Register<SpriteRenderer>();
    registry.Register<DecalRenderer>();
    registry.Register<ParticleSystem>();
    registry.Register<TrailRenderer>();
    registry.Register<SceneRenderSettings>();
}

void RegisterRenderAssetTypes(AssetTypeRegistry& registry)
{
    // The string is the kind's key and need not match the type: here `Mesh` goes under
    // "MeshRecipe", while the other three use their class names.
    registry.Register<Mesh>("MeshRecipe");
    registry.Register<Material>("Material");
    registry.Register<Texture>("Texture");
    registry.Register<SpriteAtlas>("SpriteAtlas");
}

} // namespace Quillmont::Engine
