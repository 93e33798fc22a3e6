#pragma once

#include "engine/math/Math.h"
#include "engine/render/BaseRenderer.h"

namespace Quillmont::Engine {

/// A textured quad lying on a surface (blood splats): the object's XZ plane, facing its +Y,
/// drawn after opaque geometry, blended and pulled forward in depth so it never fights the
/// surface it lies on. Uses the default blood decal material unless slot 0 is set; a material
/// without a main texture draws the built-in splat in its colour.
class DecalRenderer : public BaseRenderer {
public:
    DecalRenderer()
        : BaseRenderer(ERendererKind::DECAL)
    {
    }

    /// Width (X) and length (Z) in metres before the object's scale (default 1 × 1).
    [[nodiscard]] const Vec2& Size() const { return _size; }
    void SetSize(const Vec2& size) { _size = size; }

    [[nodiscard]] Bounds WorldBounds() const override;
    void Collect(RenderCollector& collector) override;
    /// Content fields: those of `BaseRenderer`, and size.
    void Visit(Archive& archive) override;

private:
    [[nodiscard]] Mat4 Model() const;

    Vec2 _size{1.0f, 1.0f};
};

} // namespace Quillmont::Engine
