#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "game/controls/IGameClickControls.h"
#include "ui/controls/UIBaseGameControls.h"

namespace Quillmont::PulpBlitz::Game {

/// The game's only touch input: reports each press and release on the input surface in
/// viewport coordinates of the UI camera. The player character starts the level on a press,
/// the player's gun fires at it. Enabled for the whole game scene; every press reaches the
/// listeners, which decide from their own state whether it counts.
///
/// Switching the component (`SetActive`, on or off) while a finger is down ends that press
/// with a release at the pointer's current position; a component switched off hears no
/// pointer, so the later physical release raises nothing. Main thread only.
class UIGameClickControls : public UIBaseGameControls,
                            public IGameClickControls,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler {
public:
    using Interfaces = Engine::Di::InterfaceList<IGameClickControls>;

    /// `SetActive(false, false)`.
    void Initialize() override;
    using UIBaseGameControls::Initialize;
    /// `SetActive(false, false)`, whatever `full` is.
    void Restart(bool full) override;
    /// Stores `value`, enables or disables the component (`force` is ignored), then ends a
    /// held press with a release at the pointer's current position.
    void SetActive(bool value, bool force) override;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

    /// True from a press until its release.
    [[nodiscard]] bool IsDown() const { return _isDown; }

protected:
    /// The press step at `screen` (window pixels).
    virtual void PointerDown(const Engine::Vec2& screen);
    /// The release step at `screen` (window pixels).
    virtual void PointerUp(const Engine::Vec2& screen);

private:
    bool _isDown = false;
};

} // namespace Quillmont::PulpBlitz::Game
