#include "ui/screens/framework/UICircleRaycaster.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game {

void UICircleRaycaster::Start()
{
    _rectTransform = Owner().GetComponent<Engine::RectTransform>();
}

bool UICircleRaycaster::IsRaycastLocationValid(Engine::Vec2 screenPoint, Engine::Camera* eventCamera)
{
    // A touch can come before the first Start of the element (it was shown this frame).
    if (!_rectTransform) {
        _rectTransform = Owner().GetComponent<Engine::RectTransform>();
    }
    const Engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) {
        return true;
    }
    const std::optional<Engine::Vec2> local = rect->ScreenPointToLocalPoint(screenPoint, eventCamera);
    if (!local.has_value()) {
        return false;
    }
    // Local points are measured from the pivot; move them to the rectangle's centre.
    const Engine::Vec2 fromCentre = *local + rect->Size() * (rect->Pivot() - Engine::Vec2(0.5f));
    return glm::length(fromCentre) < _radius;
}

void UICircleRaycaster::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("radius", _radius);
}

} // namespace Quillmont::PulpBlitz::Game
