#pragma once

#include "core/cameras/ICameraItem.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace Quillmont::Tools {

/// Registers its camera with the camera manager under its role when created, and can blank the
/// camera and bring it back. Content fields: camera (defaults to the camera on the same
/// object), cameraType.
class CameraItem : public Engine::Component, public ICameraItem {
public:
    [[nodiscard]] ECameraType CameraType() const override { return _cameraType; }
    [[nodiscard]] Engine::Camera* Camera() const override { return _camera.Get(); }
    /// Remembers the culling mask the first time, then draws no layer.
    void Hide() override;
    /// Restores the mask remembered by the first `Hide`; nothing when there was none.
    void Show() override;

    void SetCameraType(ECameraType type) { _cameraType = type; }

    void Awake() override;
    void Visit(Engine::Archive& archive) override;

private:
    Engine::Ref<Engine::Camera> _camera;
    ECameraType _cameraType = ECameraType::NONE;
    std::optional<std::uint32_t> _cullingMask;
};

} // namespace Quillmont::Tools
