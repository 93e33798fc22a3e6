#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "game/characters/hostages/ILevelStageHostagesEscapeController.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

class HostageEscapeCharacterController;

/// The escape at the end of a level: one walking figure per hostage of the level (from the
/// scene's `HostagesEscapeController`), each at a random start point with a random finish
/// point, sent off one after another with a random pause between two departures. Reports
/// each arrival and, after the last one, the whole escape (at once when there is nobody).
///
/// Content: `rootItems` (parent of the figures; its own object when left out), `minDelay`
/// [0.25] and `maxDelay` [0.5] (seconds of game time between two departures, 0 or more).
/// Main thread only.
class LevelStageHostagesEscapeController : public Engine::Component, public ILevelStageHostagesEscapeController {
public:
    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Drops the subscribers of both events, then `Restart(false)`.
    void Initialize() override;
    /// Nothing: figures already made stay.
    void Restart(bool full) override;
    /// Stores `value` only.
    void SetActive(bool value, bool force) override;

    /// Ids without a figure template are skipped; start and finish points are drawn
    /// independently and uniformly (with empty point lists the figure stays where it is made
    /// and has no target). Every call draws from a new generator.
    void CreateHostages(const std::vector<ECharacterId>& ids,
        const std::vector<Engine::Ref<Engine::SceneObject>>& startPoints,
        const std::vector<Engine::Ref<Engine::SceneObject>>& finishPoints) override;
    void PlayHostages() override;

    [[nodiscard]] const std::vector<Engine::Ref<HostageEscapeCharacterController>>& GetCharactersControllers() const
    {
        return _charactersControllers;
    }
    [[nodiscard]] int GetHostagesMoveCount() const { return _hostagesMoveCount; }
    [[nodiscard]] float GetMinDelay() const { return _minDelay; }
    [[nodiscard]] float GetMaxDelay() const { return _maxDelay; }

protected:
    virtual Engine::Routine PlayHostagesRoutine(float minDelay, float maxDelay);
    virtual void OnHostageComeDestination(HostageEscapeCharacterController& character);

private:
    HostageEscapeCharacterController* CreateCharacterItem(ECharacterId id);
    Engine::SceneObject* DrawPoint(const std::vector<Engine::Ref<Engine::SceneObject>>& points);

    Engine::Ref<Engine::SceneObject> _rootItems;
    float _minDelay = 0.25f;
    float _maxDelay = 0.5f;
    bool _isActive = false;
    std::vector<Engine::Ref<HostageEscapeCharacterController>> _charactersControllers;
    int _hostagesMoveCount = 0;
    std::mt19937_64 _random;
    Engine::RoutineHandle _playRoutine;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
