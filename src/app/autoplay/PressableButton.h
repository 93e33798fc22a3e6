#pragma once

#include "engine/math/Math.h"

namespace Quillmont::Engine {
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::Project::Game {

/// What a scripted finger needs to press an on-screen button as a person would: whether the
/// button takes a press now, and where on the window it is.
class PressableButton {
public:
    /// `object` when it holds a button a finger could press now (active in the hierarchy,
    /// enabled, interactable and laid out on screen), else nullptr; nullptr stays nullptr.
    [[nodiscard]] static Engine::SceneObject* Find(Engine::SceneObject* object);
    /// The centre of `button`'s on-screen rectangle as a viewport point of the current
    /// `Input`'s window; `button` must be one `Find` returned.
    [[nodiscard]] static Engine::Vec2 ViewportCentre(const Engine::SceneObject& button);
};

} // namespace Quillmont::Project::Game
