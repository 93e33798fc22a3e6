#pragma once

#include "core/singletons/SceneSingleton.h"
#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Event.h"
#include "game/characters/player/ISlowMoManager.h"
#include "game/levels/game/IGameSlowMoController.h"

namespace Quillmont::Tools {
class TimeScaleController;
}

namespace Quillmont::PulpBlitz::Game {

/// The game scene's slow motion. `DoSlowMo` drops the global time scale to a factor at once and
/// the scale then climbs back linearly in real time, one full default scale per `length`
/// seconds, until it is back at the default. The physics step length follows the scale, so
/// physics takes the same number of steps per game second at any speed (0.02 s at scale 1 by
/// default).
///
/// The ramp is this component's `Update`: it runs only while the component is enabled, which
/// is from `DoSlowMo` until the scale is back, a reset or a pause. Pausing (while the game
/// controller stops time for the continuation offer) freezes the ramp; unpausing puts the
/// stored scale and step back and lets it go on from there, whatever the scale was set to in
/// between.
///
/// A scene singleton of the game scene, bound by the scene installer as itself,
/// `ISlowMoManager` (the player) and `IGameSlowMoController` (the game controller). Injected
/// with the `TimeScaleController`; without one it does nothing. When the scene goes away
/// during slow motion the default scale and step are put back, so the next scene does not run
/// slowed down. Main thread only.
class SlowMoManager : public Tools::SceneSingleton<SlowMoManager>,
                      public ISlowMoManager,
                      public IGameSlowMoController,
                      public Engine::Di::IDisposable {
public:
    using Interfaces = Engine::Di::InterfaceList<ISlowMoManager, IGameSlowMoController>;

    /// True when slow motion starts, false when it is reset. Running back to the default scale
    /// by itself raises nothing.
    Engine::Event<bool> onSlowMoActive;

    void Inject(Engine::Di::Resolver& resolver) override;
    /// The time-scale controller to work through; null for none. Not owned: it belongs to the
    /// application context, which outlives the scene.
    virtual void Initialize(Tools::TimeScaleController* timeScaleController);

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Starts (or starts over) at `factor` of the default scale's time; `length` seconds of
    /// real time per full default scale of climb, so the way back takes `length` × (1 −
    /// `factor`) seconds at default scale 1. A length of 0 or less ends on the first frame.
    void DoSlowMo(float factor, float length) override;
    /// Puts the default scale and step back at once and raises `onSlowMoActive(false)`;
    /// nothing when idle.
    void ResetSlowMo() override;
    /// Freezes the ramp; the scale stays as it is for the caller to stop.
    void PauseSlowMo() override;
    /// Applies the stored scale and step again and resumes the ramp; nothing when idle.
    void UnpauseSlowMo() override;

    [[nodiscard]] float GetCurrentTimeScale() const { return _currenTimeScale; }
    [[nodiscard]] float GetCurrentFixedDeltaTime() const { return _currenFixedDeltaTime; }
    [[nodiscard]] float GetCurrentFactorSlowMo() const { return _currentFactorSlowMo; }
    [[nodiscard]] float GetCurrentLengthSlowMo() const { return _currentLengthSlowMo; }

    /// Registers the instance and switches the ramp off until `DoSlowMo`.
    void Awake() override;
    /// One ramp step on the frame's unscaled time.
    void Update() override;
    /// Scene teardown: leaves the defaults in force and lets go of the controller.
    void Dispose() override;
    void OnDestroy() override;

private:
    /// The step length at `scale`, in proportion to the default step at the default scale.
    [[nodiscard]] float FixedDeltaTimeFor(float scale) const;
    void ApplyDefaults();

    Tools::TimeScaleController* _timeScaleController = nullptr;
    bool _isActive = false;
    float _defaultTimeScale = 1.0f;
    float _defaultFixedDeltaTime = 0.02f;
    float _currenTimeScale = 1.0f;
    float _currenFixedDeltaTime = 0.02f;
    float _currentFactorSlowMo = 1.0f;
    float _currentLengthSlowMo = 0.0f;
};

} // namespace Quillmont::PulpBlitz::Game
