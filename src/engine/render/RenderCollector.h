#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Frustum.h"

#include <span>
#include <vector>

namespace Quillmont::Engine {

class BuiltinAssets;
class Material;
class Mesh;
struct UiImage;

/// The camera a collection pass draws for, in world space.
struct CameraState {
    Vec3 position{0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    Vec3 right{1.0f, 0.0f, 0.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    Mat4 viewProjection{1.0f};
    Frustum frustum;
    bool orthographic = false;
};

/// What renderers add their draws to, once per camera and frame. Renderers call it from
/// `BaseRenderer::Collect` only.
class RenderCollector {
public:
    RenderCollector(const CameraState& camera, const BuiltinAssets& builtins, std::vector<DrawItem>& items,
        std::vector<DynamicVertex>& vertices);

    [[nodiscard]] const CameraState& Camera() const { return _camera; }
    [[nodiscard]] const BuiltinAssets& Builtins() const { return _builtins; }
    /// True when `worldBounds` may be seen by this camera.
    [[nodiscard]] bool IsVisible(const Bounds& worldBounds) const { return _camera.frustum.Intersects(worldBounds); }
    /// `ref`'s material; `fallback` when none was ever set; the magenta placeholder when the
    /// one set has been destroyed.
    [[nodiscard]] const Material& Resolve(const Ref<Material>& ref, const Material& fallback) const;
    /// Depth of `point` in front of the camera (metres).
    [[nodiscard]] float DepthOf(const Vec3& point) const { return glm::dot(point - _camera.position, _camera.forward); }

    /// `image`, when set, is drawn in place of the material's main texture.
    void AddMesh(const Mesh& mesh, int subMesh, const Material& material, const Mat4& model,
        const UiImage* image = nullptr);
    /// `palette` (bone world × bind pose per bone) must live until the frame is drawn.
    void AddSkinnedMesh(const Mesh& mesh, int subMesh, const Material& material, std::span<const Mat4> palette,
        const Vec3& centre);
    /// Room for `vertexCount` world-space vertices (triangles) drawn with `material` and, when
    /// set, `image` in place of its main texture. Fill it before the next `Add…` call.
    std::span<DynamicVertex> AddDynamic(std::size_t vertexCount, const Material& material, const UiImage* image,
        const Vec3& centre);

    /// Items added by this collector so far.
    [[nodiscard]] std::size_t ItemCount() const { return _items.size() - _firstItem; }

private:
    DrawItem& NewItem(const Material& material, const Vec3& centre);

    const CameraState& _camera;
    const BuiltinAssets& _builtins;
    std::vector<DrawItem>& _items;
    std::vector<DynamicVertex>& _vertices;
    std::size_t _firstItem;
};

} // namespace Quillmont::Engine
