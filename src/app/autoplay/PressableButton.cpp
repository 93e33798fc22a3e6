/*
 * Filters a scene object down to a button that takes a press now, then gives the window point to
 * press. Find comes first because ViewportCentre dereferences the RectTransform without a check.
 */
#include "app/autoplay/PressableButton.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Quillmont::Project::Game {

Engine::SceneObject* PressableButton::Find(Engine::SceneObject* object)
{
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return nullptr;
    }
    auto* button = object->GetComponent<Engine::Button>();
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()
        || object->GetComponent<Engine::RectTransform>() == nullptr) {
        return nullptr;
    }
    return object;
}

Engine::Vec2 PressableButton::ViewportCentre(const Engine::SceneObject& button)
{
    // The pixel centre is divided by the window size: x = 480 in a window 1920 wide gives 0.25.
    const Engine::Vec2 centre = button.GetComponent<Engine::RectTransform>()->PixelRect().Center();
    const Engine::Input& input = Engine::Input::Current();
    return {centre.x / static_cast<float>(input.ScreenWidth()), centre.y / static_cast<float>(input.ScreenHeight())};
}

} // namespace Quillmont::Project::Game
