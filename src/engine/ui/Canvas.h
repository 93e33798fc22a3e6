#pragma once

#include "engine/object/EnumNames.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

class Camera;

/// How a canvas is put on screen. Both cover the whole window; a camera canvas also names the
/// camera that renders it, which pointer events pass on to raycast filters.
enum class ECanvasRenderMode : std::uint8_t { SCREEN_SPACE_OVERLAY, SCREEN_SPACE_CAMERA };

template <>
struct EnumTraits<ECanvasRenderMode> {
    static constexpr std::array entries{
        std::pair{ECanvasRenderMode::SCREEN_SPACE_OVERLAY, std::string_view("SCREEN_SPACE_OVERLAY")},
        std::pair{ECanvasRenderMode::SCREEN_SPACE_CAMERA, std::string_view("SCREEN_SPACE_CAMERA")}};
};

/// The root of a UI tree. A root canvas covers the window; its rectangle is the window size
/// divided by `ScaleFactor()`, so children lay out in reference units. Canvases draw in
/// `sortingOrder` order (lower first, creation order on ties), their children in hierarchy
/// order; pointer events go to the topmost. A nested canvas draws with its root unless it
/// overrides sorting, then with its own order. A disabled canvas neither draws nor takes
/// touches, its whole subtree included. Main thread only.
class Canvas final : public Component {
public:
    [[nodiscard]] ECanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(ECanvasRenderMode mode) { _renderMode = mode; }

    /// The camera of a camera canvas; null in overlay mode or once that camera is destroyed.
    /// Not owned; valid for the current call only.
    [[nodiscard]] Camera* WorldCamera() const;
    /// Remembers `camera` by handle; null for none.
    void SetWorldCamera(Camera* camera);

    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Nested canvases only: draw by this canvas's own sorting order.
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    /// True when no active ancestor has a canvas.
    [[nodiscard]] bool IsRootCanvas() const;
    /// The outermost canvas above (or this one).
    [[nodiscard]] Canvas& RootCanvas();
    [[nodiscard]] const Canvas& RootCanvas() const;

    /// Window pixels per canvas unit: the scaler's value on a root canvas that has a
    /// `CanvasScaler`, else the manual factor (default 1); nested canvases use their root's.
    [[nodiscard]] float ScaleFactor() const;
    /// The factor used when the root canvas has no scaler; values <= 0 count as 1.
    void SetScaleFactor(float factor) { _manualScaleFactor = factor; }

    /// The geometry of a root canvas: the whole window, pivot at its centre.
    [[nodiscard]] UiGeometry RootGeometry() const;

    /// Enabled canvases on active objects, in enable order. Not owned; read within a call.
    [[nodiscard]] static const std::vector<Canvas*>& EnabledCanvases();

    void OnEnable() override;
    void OnDisable() override;
    void Visit(Archive& archive) override;

private:
    ECanvasRenderMode _renderMode = ECanvasRenderMode::SCREEN_SPACE_OVERLAY;
    Ref<Camera> _worldCamera;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _manualScaleFactor = 1.0f;
};

} // namespace Quillmont::Engine
