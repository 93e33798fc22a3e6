/*
 * Tracks one drag at a time and raises its start, movements and end. `_isDrag` separates a drag's
 * events from stray ones: once `SetActive` has ended a drag, the pointer's remaining events for it
 * are ignored and no second end is raised.
 */
#include "ui/controls/UIGameSwipeControls.h"

namespace Quillmont::PulpBlitz::Game {

void UIGameSwipeControls::Initialize() {}

void UIGameSwipeControls::Restart(bool /*full*/) {}

void UIGameSwipeControls::SetActive(bool value, bool /*force*/)
{
    StoreActive(value);
    if (_isDrag) {
        // Cleared before the event, so a listener that switches the component again does not end
        // the drag twice.
        _isDrag = false;
        onEndDrag.Invoke(_currentPosition);
    }
}

void UIGameSwipeControls::OnLevelStageActive(ILevelStageItem& /*stage*/, bool value)
{
    SetActive(value, false);
}

void UIGameSwipeControls::OnBeginDrag(const Engine::PointerEventData& eventData)
{
    _startPosition = ScreenToViewport(eventData.position);
    _isDrag = true;
    onBeginDrag.Invoke(_startPosition);
}

void UIGameSwipeControls::OnDrag(const Engine::PointerEventData& eventData)
{
    if (!_isDrag) {
        return;
    }
    // Stored before the event, so listeners can read this movement's position through the getters.
    _currentPosition = ScreenToViewport(eventData.position);
    _deltaPosition = ScreenToViewport(eventData.delta);
    onDrag.Invoke(_deltaPosition);
}

void UIGameSwipeControls::OnEndDrag(const Engine::PointerEventData& eventData)
{
    if (!_isDrag) {
        return;
    }
    _currentPosition = ScreenToViewport(eventData.position);
    _isDrag = false;
    onEndDrag.Invoke(_currentPosition);
}

} // namespace Quillmont::PulpBlitz::Game
