/*
 * Turns pointer presses and releases into events carrying viewport coordinates, with one flag
 * remembering whether a press is open. Engine callbacks and the forced release in `SetActive` go
 * through the same release step, so listeners cannot tell them apart.
 */
#include "ui/controls/UIGameClickControls.h"

#include "engine/input/Input.h"

namespace Quillmont::PulpBlitz::Game {

void UIGameClickControls::Initialize()
{
    SetActive(false, false);
}

void UIGameClickControls::Restart(bool /*full*/)
{
    SetActive(false, false);
}

void UIGameClickControls::SetActive(bool value, bool /*force*/)
{
    StoreActive(value);
    // Runs after the switch, so release listeners already see the new `IsActive`. Without an input
    // object the release is reported from pixel (0, 0).
    if (_isDown) {
        const Engine::Input* input = Engine::Input::TryCurrent();
        const Engine::Vec2 pointer = input != nullptr ? input->PointerPosition() : Engine::Vec2(0.0f);
        PointerUp(pointer);
    }
}

void UIGameClickControls::OnPointerDown(const Engine::PointerEventData& eventData)
{
    PointerDown(eventData.position);
}

void UIGameClickControls::OnPointerUp(const Engine::PointerEventData& eventData)
{
    PointerUp(eventData.position);
}

void UIGameClickControls::PointerDown(const Engine::Vec2& screen)
{
    const Engine::Vec2 viewport = ScreenToViewport(screen);
    _isDown = true;
    if (onPointerDown.HasSubscribers()) {
        onPointerDown.Invoke(viewport);
    }
}

void UIGameClickControls::PointerUp(const Engine::Vec2& screen)
{
    const Engine::Vec2 viewport = ScreenToViewport(screen);
    // Cleared before the event, so a listener that calls `SetActive` does not raise a second
    // release.
    _isDown = false;
    if (onPointerUp.HasSubscribers()) {
        onPointerUp.Invoke(viewport);
    }
}

} // namespace Quillmont::PulpBlitz::Game
