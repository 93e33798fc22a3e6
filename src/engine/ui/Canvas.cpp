/*
 * Registers enabled canvases and works out their root, scale and window geometry. Enabling and
 * disabling maintain one shared list, which `EnabledCanvases` exposes directly. Scale is settled
 * by the outermost canvas, and `RootGeometry` turns it into a centred rectangle in canvas units.
 */
#include "engine/ui/Canvas.h"

#include "engine/asset/Archive.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace Quillmont::Engine {

namespace {
std::vector<Canvas*>& Registry()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}
} // namespace

Camera* Canvas::WorldCamera() const
{
    // The camera reference is kept in overlay mode, so switching the mode back brings it into use
    // again.
    if (_renderMode != ECanvasRenderMode::SCREEN_SPACE_CAMERA) {
        return nullptr;
    }
    return _worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    _worldCamera = camera;
}

bool Canvas::IsRootCanvas() const
{
    const SceneObject* parent = Owner().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Canvas& Canvas::RootCanvas()
{
    // `as_const` selects the const overload; without it this function would call itself forever.
    return const_cast<Canvas&>(std::as_const(*this).RootCanvas());
}

const Canvas& Canvas::RootCanvas() const
{
    // No early exit: the last canvas found on an active ancestor is the outermost, and inactive
    // ancestors are stepped over.
    const Canvas* root = this;
    for (const SceneObject* node = Owner().Parent(); node != nullptr; node = node->Parent()) {
        if (node->ActiveInHierarchy()) {
            if (const Canvas* canvas = node->GetComponent<Canvas>()) {
                root = canvas;
            }
        }
    }
    return *root;
}

float Canvas::ScaleFactor() const
{
    const Canvas& root = RootCanvas();
    if (const CanvasScaler* scaler = root.Owner().GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled()) {
        return scaler->ComputeScaleFactor(Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
    }
    // The comparison also turns a NaN factor into 1, so this branch never gives `RootGeometry` a
    // zero divisor.
    return root._manualScaleFactor > 0.0f ? root._manualScaleFactor : 1.0f;
}

UiGeometry Canvas::RootGeometry() const
{
    const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const float factor = ScaleFactor();
    // For a 1920 x 1080 window at factor 2, the size is 960 x 540, the origin (960, 540) and the
    // rectangle starts at (-480, -270).
    const Vec2 size = screen / factor;
    UiGeometry geometry;
    geometry.origin = screen * 0.5f;
    geometry.scale = Vec2(factor);
    geometry.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    return geometry;
}

const std::vector<Canvas*>& Canvas::EnabledCanvases()
{
    return Registry();
}

void Canvas::OnEnable()
{
    // A canvas that is disabled and enabled again moves to the back. Callers looping over
    // `EnabledCanvases` must not enable or disable canvases meanwhile, as that changes the same
    // vector.
    Registry().push_back(this);
}

void Canvas::OnDisable()
{
    // The world pairs every OnEnable with an OnDisable, destruction included, so the list
    // never holds a freed canvas.
    std::erase(Registry(), this);
}

void Canvas::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("renderMode", _renderMode);
    archive.Field("sortingOrder", _sortingOrder);
    archive.Field("overrideSorting", _overrideSorting);
    archive.Field("scaleFactor", _manualScaleFactor);
    archive.Field("worldCamera", _worldCamera);
}

} // namespace Quillmont::Engine
