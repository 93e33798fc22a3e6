/*
 * Picks a canvas's render mode once, in Awake, from the camera that CameraManager holds for the
 * configured type. A camera registered later is not picked up, since nothing repeats the lookup.
 */
#include "ui/layout/UICanvasCameraSetter.h"

#include "core/cameras/CameraManager.h"
#include "core/cameras/ICameraItem.h"
#include "engine/asset/Archive.h"
#include "engine/ui/Canvas.h"

namespace Quillmont::PulpBlitz::Game {

void UICanvasCameraSetter::Awake()
{
    Engine::Canvas* canvas = _canvas.Get();
    if (canvas == nullptr) {
        return;
    }
    Tools::ICameraItem* item = Tools::CameraManager::Instance().GetCamera(_cameraType);
    // A missing item and an item without a camera both end as null and so share the overlay
    // branch.
    Engine::Camera* camera = item != nullptr ? item->Camera() : nullptr;
    if (camera != nullptr) {
        canvas->SetWorldCamera(camera);
        canvas->SetRenderMode(Engine::ECanvasRenderMode::SCREEN_SPACE_CAMERA);
    } else {
        canvas->SetWorldCamera(nullptr);
        canvas->SetRenderMode(Engine::ECanvasRenderMode::SCREEN_SPACE_OVERLAY);
    }
}

void UICanvasCameraSetter::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("canvas", _canvas);
    archive.Field("cameraType", _cameraType);
}

} // namespace Quillmont::PulpBlitz::Game
