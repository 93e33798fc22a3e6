#pragma once

#include "core/cameras/ECameraType.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace Quillmont::Engine {
class Canvas;
}

namespace Quillmont::PulpBlitz::Game {

/// Binds a UI canvas to one of the game's cameras when created: drawn by the camera registered
/// for `cameraType`, or as an overlay when there is none.
///
/// Content fields: canvas, cameraType [NONE]. Main thread only.
class UICanvasCameraSetter : public Engine::Component {
public:
    void Awake() override;
    void Visit(Engine::Archive& archive) override;

private:
    Engine::Ref<Engine::Canvas> _canvas;
    Tools::ECameraType _cameraType = Tools::ECameraType::NONE;
};

} // namespace Quillmont::PulpBlitz::Game
