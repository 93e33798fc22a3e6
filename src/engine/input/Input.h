#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/math/Math.h"
#include "engine/time/IPlayerLoopSystem.h"

#include <cstdint>
#include <vector>

namespace Quillmont::Engine {

class PlayerLoop;

/// The one pointer the game reads: the mouse, or the first finger. Multi-touch is off, so
/// only the first finger exists. The window feeds it platform events; tests and the autoplay
/// bot feed it scripted taps. Positions are window pixels with the origin at the bottom-left.
///
/// Constructing it makes it current and, when a runtime exists, adds it to the frame loop.
/// The pointer changes fed during a frame (or between frames) are kept, in order, until the end
/// of that frame, so a press and a release within one frame are both seen by the UI.
/// Main thread only.
class Input : public IPlayerLoopSystem {
public:
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& Current();
    static bool HasCurrent();
    /// The current one, or nullptr when there is none.
    static Input* TryCurrent();

    // Fed by the window (SDL events) or by scripted input.
    void FeedPointerDown(Vec2 pixel);
    void FeedPointerMove(Vec2 pixel);
    void FeedPointerUp(Vec2 pixel);
    /// The window's drawable size in pixels.
    void SetScreenSize(int width, int height);
    [[nodiscard]] int ScreenWidth() const { return _screenWidth; }
    [[nodiscard]] int ScreenHeight() const { return _screenHeight; }

    /// Current or last pointer position.
    [[nodiscard]] Vec2 PointerPosition() const { return _pointer; }
    [[nodiscard]] bool IsPointerDown() const { return _down; }

    /// Touch events by finger id. Only the first finger down is the pointer; other fingers are
    /// ignored until it lifts (multi-touch is off).
    void FeedTouchDown(std::int64_t fingerId, Vec2 pixel);
    void FeedTouchMove(std::int64_t fingerId, Vec2 pixel);
    void FeedTouchUp(std::int64_t fingerId, Vec2 pixel);
    /// The game switches multi-touch off at start-up; the flag is kept for it to read back.
    /// Only one pointer is ever reported, whatever its value.
    void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }
    [[nodiscard]] bool MultiTouchEnabled() const { return _multiTouchEnabled; }

    /// The pointer changes of this frame, oldest first; cleared at the end of the frame.
    [[nodiscard]] const std::vector<PointerEvent>& FrameEvents() const { return _frameEvents; }
    /// True when a press (release) happened this frame.
    [[nodiscard]] bool WasPressedThisFrame() const;
    [[nodiscard]] bool WasReleasedThisFrame() const;

    /// Screen facts the window knows (read through `Screen`): dots per inch (default 96), and
    /// the simulated safe-area insets in window pixels from the top (notch) and the bottom.
    void SetDpi(float dpi) { _dpi = dpi; }
    [[nodiscard]] float Dpi() const { return _dpi; }
    void SetSafeAreaInsets(int topPixels, int bottomPixels);
    [[nodiscard]] int SafeAreaTop() const { return _safeTop; }
    [[nodiscard]] int SafeAreaBottom() const { return _safeBottom; }

    /// Clears the frame's pointer changes.
    void EndOfFrame() override;

private:
    void Record(EPointerAction action, Vec2 pixel);

    PlayerLoop* _loop = nullptr;
    std::vector<PointerEvent> _frameEvents;
    Vec2 _pointer{0.0f};
    bool _down = false;
    bool _multiTouchEnabled = false;
    bool _fingerActive = false;
    std::int64_t _finger = 0;
    int _screenWidth = 450;
    int _screenHeight = 975;
    float _dpi = 96.0f;
    int _safeTop = 0;
    int _safeBottom = 0;
};

} // namespace Quillmont::Engine
