#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/Math.h"
#include "engine/render/BaseRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Sprite.h"

namespace Quillmont::Engine {

/// Draws a sprite (the same `Sprite` values UI images show) as a flat quad in its object's XY
/// plane, facing -Z: metres = pixels ÷ `PixelsPerUnit`, placed around `Pivot`; tinted by
/// `Color`, blended, both sides visible. Uses the default sprite material unless slot 0 is set.
/// An empty sprite draws nothing.
class SpriteRenderer : public BaseRenderer {
public:
    SpriteRenderer()
        : BaseRenderer(ERendererKind::SPRITE)
    {
    }

    [[nodiscard]] const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    [[nodiscard]] const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    /// Point of the sprite at the object's origin, 0..1 of its size from the bottom-left
    /// (default the centre).
    [[nodiscard]] const Vec2& Pivot() const { return _pivot; }
    void SetPivot(const Vec2& pivot) { _pivot = pivot; }
    /// Sprite pixels per metre (default 100).
    [[nodiscard]] float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float pixels) { _pixelsPerUnit = pixels; }
    [[nodiscard]] bool FlipX() const { return _flipX; }
    void SetFlipX(bool value) { _flipX = value; }
    [[nodiscard]] bool FlipY() const { return _flipY; }
    void SetFlipY(bool value) { _flipY = value; }

    [[nodiscard]] Bounds WorldBounds() const override;
    void Collect(RenderCollector& collector) override;
    /// Content fields: those of `BaseRenderer`, atlas (an asset path) and sprite (a name in
    /// it; a missing name shows the placeholder), color, pivot, pixelsPerUnit, flipX, flipY.
    void Visit(Archive& archive) override;

private:
    /// The quad's corners in local space: bottom-left, bottom-right, top-right, top-left.
    void LocalCorners(Vec3 (&corners)[4]) const;

    Sprite _sprite;
    AssetRef<SpriteAtlas> _atlas;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Vec2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace Quillmont::Engine
