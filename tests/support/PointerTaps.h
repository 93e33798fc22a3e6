#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>
#include <string>

namespace Quillmont::Engine::Testing {

/// The window pixel (from the bottom-left) at `fraction` of `object`'s rectangle, its centre by
/// default. Throws when the object has no RectTransform.
inline Vec2 PixelOn(const SceneObject& object, Vec2 fraction = {0.5f, 0.5f})
{
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) {
        throw std::runtime_error("no RectTransform on " + object.Name());
    }
    const Rect pixels = rect->PixelRect();
    return pixels.Min() + pixels.Size() * fraction;
}

/// `PixelOn` as a viewport point (0 … 1) of `input`'s window, the points `ScriptedInput` takes.
inline Vec2 ViewportPointOn(const SceneObject& object, const Input& input, Vec2 fraction = {0.5f, 0.5f})
{
    const Vec2 pixel = PixelOn(object, fraction);
    return {pixel.x / static_cast<float>(input.ScreenWidth()), pixel.y / static_cast<float>(input.ScreenHeight())};
}

/// A press and a release at `pixel` fed straight into `input`: the UI sees the whole tap at
/// its next frame.
inline void FeedTap(Input& input, Vec2 pixel)
{
    input.FeedPointerDown(pixel);
    input.FeedPointerUp(pixel);
}

} // namespace Quillmont::Engine::Testing
