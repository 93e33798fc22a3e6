#pragma once

#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"
#include "engine/render/DrawItem.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

enum class EProjection { PERSPECTIVE, ORTHOGRAPHIC };

template <>
struct EnumTraits<EProjection> {
    static constexpr std::array entries{std::pair{EProjection::PERSPECTIVE, std::string_view("PERSPECTIVE")},
        std::pair{EProjection::ORTHOGRAPHIC, std::string_view("ORTHOGRAPHIC")}};
};

/// A rectangle in viewport units (0..1 of the screen), origin bottom-left.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    void Visit(Archive& archive);
    friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

/// A rectangle in pixels, origin bottom-left.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// Looks along its object's +Z with +Y up and draws what its culling mask selects into its
/// viewport rectangle. Cameras draw in rising `Depth` order. Viewport points run (0, 0)
/// bottom-left to (1, 1) top-right of the camera's pixel rectangle; values outside pass
/// through unclamped. Registers with the current `Renderer` while enabled. Main thread only.
class Camera : public Component {
public:
    [[nodiscard]] EProjection Projection() const { return _projection; }
    void SetProjection(EProjection projection) { _projection = projection; }
    [[nodiscard]] bool Orthographic() const { return _projection == EProjection::ORTHOGRAPHIC; }
    /// Vertical field of view in degrees (perspective; default 60).
    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Half the view's height in metres (orthographic; default 5).
    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Clip planes in metres along the view (defaults 0.3 and 1000).
    [[nodiscard]] float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float metres) { _near = metres; }
    [[nodiscard]] float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float metres) { _far = metres; }
    /// Layers drawn: bit n selects layer n; 0 draws no objects (the viewport is still cleared).
    [[nodiscard]] std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    /// Draw order among cameras: lower first (default 0).
    [[nodiscard]] float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// Part of the screen drawn into, in viewport units of the screen (default whole).
    [[nodiscard]] const ViewportRect& Rect() const { return _rect; }
    void SetRect(const ViewportRect& rect) { _rect = rect; }
    [[nodiscard]] ECameraClear ClearFlags() const { return _clear; }
    void SetClearFlags(ECameraClear clear) { _clear = clear; }
    /// Clear colour, also used for the sky when no sky material is set.
    [[nodiscard]] const Color& BackgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& color) { _background = color; }

    /// Fixes the screen size the camera maps against (pixels); (0, 0), the default, follows
    /// the current renderer's surface (450 × 975 when there is none).
    void SetTargetSize(glm::ivec2 size) { _targetSize = size; }
    [[nodiscard]] glm::ivec2 ScreenSize() const;
    /// The camera's rectangle on the screen in pixels (its rect clamped to the screen).
    [[nodiscard]] PixelRect GetPixelRect() const;
    [[nodiscard]] float PixelWidth() const { return GetPixelRect().width; }
    [[nodiscard]] float PixelHeight() const { return GetPixelRect().height; }
    /// Width over height of the pixel rectangle.
    [[nodiscard]] float Aspect() const;

    /// World to the camera's eye space, OpenGL convention (looking down -Z).
    [[nodiscard]] Mat4 ViewMatrix() const;
    /// Eye space to clip space, OpenGL convention.
    [[nodiscard]] Mat4 ProjectionMatrix() const;

    /// Viewport x, y of `world`, and z = its depth in metres in front of the camera.
    [[nodiscard]] Vec3 WorldToViewportPoint(const Vec3& world) const;
    /// The world point at viewport x, y and depth z (metres in front of the camera). For an
    /// orthographic camera z is clamped into [near, far], so a depth carried over from another
    /// camera still lands inside this camera's view.
    [[nodiscard]] Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    /// The ray from the near plane through viewport x, y (z ignored).
    [[nodiscard]] Ray ViewportPointToRay(const Vec3& viewport) const;
    /// Pixel (origin bottom-left) to viewport units of this camera's rectangle; z passes through.
    [[nodiscard]] Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    [[nodiscard]] Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    [[nodiscard]] Vec3 WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    [[nodiscard]] Vec3 ScreenToWorldPoint(const Vec3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    [[nodiscard]] Ray ScreenPointToRay(const Vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;
    /// Content fields: projection, fieldOfView, orthographicSize, nearClipPlane, farClipPlane,
    /// cullingMask, depth, rect {x, y, width, height}, clearFlags, backgroundColor.
    void Visit(Archive& archive) override;

private:
    friend class Renderer;

    EProjection _projection = EProjection::PERSPECTIVE;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    float _depth = 0.0f;
    ViewportRect _rect;
    ECameraClear _clear = ECameraClear::SKYBOX;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
    glm::ivec2 _targetSize{0, 0};
    int _registryIndex = -1;
};

} // namespace Quillmont::Engine
