#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/IRaycastFilter.h"

namespace Quillmont::Engine {
class RectTransform;
}

namespace Quillmont::PulpBlitz::Game {

/// Makes a round button round to the touch: a touch inside the element's rectangle counts only
/// when it lies closer than `_radius` (the element's local units) to the rectangle's centre,
/// wherever the pivot is. The rectangle is the element's own, taken when it starts.
/// Content field: radius [50].
class UICircleRaycaster final : public Engine::Component, public Engine::IRaycastFilter {
public:
    void Start() override;
    [[nodiscard]] bool IsRaycastLocationValid(Engine::Vec2 screenPoint, Engine::Camera* eventCamera) override;
    void Visit(Engine::Archive& archive) override;

private:
    float _radius = 50.0f;
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

} // namespace Quillmont::PulpBlitz::Game
