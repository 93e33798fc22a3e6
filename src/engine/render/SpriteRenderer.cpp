/*
 * Places a sprite as a flat quad and emits it as two triangles. `LocalCorners` supplies the
 * geometry for both `WorldBounds` and `Collect`, so the bounds and the drawn quad agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/asset/Archive.h"
#include "engine/render/BuiltinAssets.h"
#include "engine/render/RenderCollector.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Quillmont::Engine {

void SpriteRenderer::LocalCorners(Vec3 (&corners)[4]) const
{
    // A 200×100 sprite at 100 pixels per unit measures 2×1, and a centred pivot puts its corners
    // at (-1, -0.5) and (1, 0.5). The lower limit prevents division by zero or a negative scale.
    const Vec2 size = _sprite.Size() / std::max(_pixelsPerUnit, 1e-6f);
    const Vec2 lo = -_pivot * size;
    const Vec2 hi = lo + size;
    corners[0] = {lo.x, lo.y, 0};
    corners[1] = {hi.x, lo.y, 0};
    corners[2] = {hi.x, hi.y, 0};
    corners[3] = {lo.x, hi.y, 0};
}

Bounds SpriteRenderer::WorldBounds() const
{
    Vec3 corners[4];
    LocalCorners(corners);
    return Bounds::FromMinMax(corners[0], corners[2]).Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Visit(Archive& archive)
{
    BaseRenderer::Visit(archive);
    archive.Field("atlas", _atlas);
    // Starts from the current name so that writing stores it.
    std::string name = _sprite.name;
    archive.Field("sprite", name);
    if (archive.IsReading() && _atlas && !name.empty()) {
        _sprite = _atlas->Get(name);
    }
    archive.Field("color", _color);
    archive.Field("pivot", _pivot);
    archive.Field("pixelsPerUnit", _pixelsPerUnit);
    archive.Field("flipX", _flipX);
    archive.Field("flipY", _flipY);
}

void SpriteRenderer::Collect(RenderCollector& collector)
{
    if (!_sprite.IsValid()) {
        return;
    }
    Vec3 corners[4];
    LocalCorners(corners);
    const Mat4& model = GetTransform().LocalToWorld();
    Vec2 uvMin = _sprite.UvMin();
    Vec2 uvMax = _sprite.UvMax();
    // Flipping swaps texture coordinates only, so the quad and its bounds stay put.
    if (_flipX) {
        std::swap(uvMin.x, uvMax.x);
    }
    if (_flipY) {
        std::swap(uvMin.y, uvMax.y);
    }
    const Vec2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    const Material& material = MaterialOf(collector, 0, collector.Builtins().DefaultSprite());
    auto vertices = collector.AddDynamic(6, material, _sprite.atlas.get(), Vec3(model[3]));
    // Two triangles sharing the diagonal 0–2, counter-clockwise seen from -Z.
    static constexpr int Order[6] = {0, 3, 2, 0, 2, 1};
    for (int i = 0; i < 6; ++i) {
        const int c = Order[i];
        vertices[static_cast<std::size_t>(i)] = {Vec3(model * Vec4(corners[c], 1.0f)), uvs[c], _color};
    }
}

} // namespace Quillmont::Engine
