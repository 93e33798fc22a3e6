#pragma once

#include "engine/math/Math.h"
#include "engine/object/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "ui/controls/UIBaseGameControls.h"

namespace Quillmont::PulpBlitz::Game {

/// Drag gestures on the input surface in viewport coordinates of the UI camera: the start
/// point, each movement (in viewport units) and the end point. It follows the current level
/// stage: on while the stage is active, off otherwise, and a drag in progress when it is
/// switched ends with `onEndDrag` at the last drag position. Main thread only.
class UIGameSwipeControls : public UIBaseGameControls,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler {
public:
    /// Raised when a drag begins, with its start position.
    Engine::Event<Engine::Vec2> onBeginDrag;
    /// Raised on every movement of a drag, with that movement.
    Engine::Event<Engine::Vec2> onDrag;
    /// Raised when a drag ends, with its end position.
    Engine::Event<Engine::Vec2> onEndDrag;

    /// Nothing.
    void Initialize() override;
    using UIBaseGameControls::Initialize;
    /// Nothing.
    void Restart(bool full) override;
    /// Stores `value`, enables or disables the component (`force` is ignored), then ends a
    /// drag in progress at the last stored drag position (no new position is read).
    void SetActive(bool value, bool force) override;

    /// Follows the stage: `SetActive(value, false)`.
    void OnLevelStageActive(ILevelStageItem& stage, bool value) override;

    /// Starts a drag, also over one in progress.
    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    /// Ignored outside a drag.
    void OnDrag(const Engine::PointerEventData& eventData) override;
    /// Ignored outside a drag.
    void OnEndDrag(const Engine::PointerEventData& eventData) override;

    [[nodiscard]] bool IsDrag() const { return _isDrag; }
    [[nodiscard]] const Engine::Vec2& GetStartPosition() const { return _startPosition; }
    [[nodiscard]] const Engine::Vec2& GetCurrentPosition() const { return _currentPosition; }
    [[nodiscard]] const Engine::Vec2& GetDeltaPosition() const { return _deltaPosition; }

private:
    bool _isDrag = false;
    Engine::Vec2 _startPosition{0.0f};
    Engine::Vec2 _currentPosition{0.0f};
    Engine::Vec2 _deltaPosition{0.0f};
};

} // namespace Quillmont::PulpBlitz::Game
