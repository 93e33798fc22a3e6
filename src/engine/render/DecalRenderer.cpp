/*
 * Draws a decal by stretching the shared ground quad to the decal's size and handing it to the
 * collector. Model supplies the same matrix for drawing and culling, so the two always agree.
 */
#include "engine/render/DecalRenderer.h"

#include "engine/asset/Archive.h"
#include "engine/render/BuiltinAssets.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Quillmont::Engine {

Mat4 DecalRenderer::Model() const
{
    // Size is applied before the object's own transform, and the quad's Z takes the second
    // component.
    return GetTransform().LocalToWorld() * glm::scale(Mat4(1.0f), Vec3(_size.x, 1.0f, _size.y));
}

Bounds DecalRenderer::WorldBounds() const
{
    // Half extents of the unit quad, with a little height so the flat shape still has a box with
    // volume.
    return Bounds{Vec3(0.0f), Vec3(0.5f, 0.01f, 0.5f)}.Transformed(Model());
}

void DecalRenderer::Visit(Archive& archive)
{
    BaseRenderer::Visit(archive);
    archive.Field("size", _size);
}

void DecalRenderer::Collect(RenderCollector& collector)
{
    const BuiltinAssets& builtins = collector.Builtins();
    const Material& material = MaterialOf(collector, 0, builtins.DefaultDecal());
    // A decal material that names only its colour still lays a splat, not a coloured square.
    const bool hasPicture = material.GetTexture(ShaderProperty::MainTex()) != nullptr;
    collector.AddMesh(builtins.GroundQuad(), 0, material, Model(), hasPicture ? nullptr : &builtins.Splat().Image());
}

} // namespace Quillmont::Engine
