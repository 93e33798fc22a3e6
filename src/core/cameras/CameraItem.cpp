/*
 * Puts a camera under its role in the camera manager on awake, and hides it by clearing its
 * culling mask.
 */
#include "core/cameras/CameraItem.h"

#include "core/cameras/CameraManager.h"
#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::Tools {

void CameraItem::Awake()
{
    if (!_camera) {
        _camera = Owner().GetComponent<Engine::Camera>();
    }
    // The manager files the item under the role it has now, so `cameraType` must be set before
    // this.
    CameraManager::Instance().SetCamera(this);
}

void CameraItem::Hide()
{
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    // A second `Hide` would otherwise read back 0 and lose the real mask.
    if (!_cullingMask) {
        _cullingMask = camera->CullingMask();
    }
    camera->SetCullingMask(0);
}

void CameraItem::Show()
{
    Engine::Camera* camera = _camera.Get();
    if (camera != nullptr && _cullingMask) {
        camera->SetCullingMask(*_cullingMask);
    }
}

void CameraItem::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("camera", _camera);
    archive.Field("cameraType", _cameraType);
}

} // namespace Quillmont::Tools
