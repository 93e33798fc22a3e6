/*
 * Reduces mouse and touch input to one pointer plus a list of its changes in the current frame.
 * Touch calls filter by finger and pass on to the pointer calls, which update the position and
 * down state before recording an event. The list is emptied by `EndOfFrame`, while position and
 * down state carry over to the next frame.
 */
#include "engine/input/Input.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cassert>

namespace Quillmont::Engine {

namespace {
Input* g_current = nullptr;
}

Input::Input()
{
    assert(g_current == nullptr && "Only one Input at a time");
    g_current = this;
    if (Runtime* runtime = Runtime::TryCurrent()) {
        // Remembered so that the destructor unregisters only from the loop it joined.
        _loop = &runtime->GetLoop();
        _loop->AddSystem(*this);
    }
}

Input::~Input()
{
    // The runtime may already be gone (or replaced) when the shell tears down out of order.
    if (Runtime* runtime = Runtime::TryCurrent(); _loop != nullptr && runtime != nullptr && &runtime->GetLoop() == _loop) {
        _loop->RemoveSystem(*this);
    }
    if (g_current == this) {
        g_current = nullptr;
    }
}

Input& Input::Current()
{
    assert(g_current != nullptr && "No Input exists");
    return *g_current;
}

bool Input::HasCurrent()
{
    return g_current != nullptr;
}

Input* Input::TryCurrent()
{
    return g_current;
}

void Input::FeedPointerDown(Vec2 pixel)
{
    // A second press without a release (another mouse button) is not a new pointer.
    if (_down) {
        // While held at (10, 10), a press at (30, 10) records a `MOVE`; one at (10, 10) records
        // nothing.
        FeedPointerMove(pixel);
        return;
    }
    _down = true;
    _pointer = pixel;
    Record(EPointerAction::DOWN, pixel);
}

void Input::FeedPointerMove(Vec2 pixel)
{
    if (pixel == _pointer) {
        return;
    }
    _pointer = pixel;
    Record(EPointerAction::MOVE, pixel);
}

void Input::FeedPointerUp(Vec2 pixel)
{
    // With two buttons held, the first release ends the press and the second is dropped here.
    if (!_down) {
        return;
    }
    _down = false;
    _pointer = pixel;
    Record(EPointerAction::UP, pixel);
}

void Input::SetScreenSize(int width, int height)
{
    _screenWidth = std::max(width, 0);
    _screenHeight = std::max(height, 0);
}

void Input::FeedTouchDown(std::int64_t fingerId, Vec2 pixel)
{
    // If finger 9 lands while 7 is down, it stays ignored even after 7 lifts, until it touches
    // down again.
    if (_fingerActive) {
        return;
    }
    _fingerActive = true;
    _finger = fingerId;
    FeedPointerDown(pixel);
}

void Input::FeedTouchMove(std::int64_t fingerId, Vec2 pixel)
{
    if (_fingerActive && fingerId == _finger) {
        FeedPointerMove(pixel);
    }
}

void Input::FeedTouchUp(std::int64_t fingerId, Vec2 pixel)
{
    if (_fingerActive && fingerId == _finger) {
        _fingerActive = false;
        FeedPointerUp(pixel);
    }
}

bool Input::WasPressedThisFrame() const
{
    // Reads the events, not `_down`, so a tap that has already ended still counts.
    return std::any_of(_frameEvents.begin(), _frameEvents.end(),
        [](const PointerEvent& e) { return e.action == EPointerAction::DOWN; });
}

bool Input::WasReleasedThisFrame() const
{
    return std::any_of(_frameEvents.begin(), _frameEvents.end(),
        [](const PointerEvent& e) { return e.action == EPointerAction::UP; });
}

void Input::SetSafeAreaInsets(int topPixels, int bottomPixels)
{
    _safeTop = std::max(topPixels, 0);
    _safeBottom = std::max(bottomPixels, 0);
}

void Input::EndOfFrame()
{
    _frameEvents.clear();
}

void Input::Record(EPointerAction action, Vec2 pixel)
{
    _frameEvents.push_back({action, pixel});
}

} // namespace Quillmont::Engine
