#pragma once

#include "core/cameras/ECameraType.h"

namespace Quillmont::Engine {
class Camera;
}

namespace Quillmont::Tools {

/// A camera registered by its role. Implemented by components, so that a destroyed item reads
/// absent through a `Ref<ICameraItem>`.
class ICameraItem {
public:
    virtual ~ICameraItem() = default;
    [[nodiscard]] virtual ECameraType CameraType() const = 0;
    /// The camera, or null once it was destroyed.
    [[nodiscard]] virtual Engine::Camera* Camera() const = 0;
    /// Stops the camera drawing anything.
    virtual void Hide() = 0;
    /// Lets the camera draw what it drew before `Hide`.
    virtual void Show() = 0;
};

} // namespace Quillmont::Tools
