#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/levels/stages/LevelStageItem.h"

#include <string>
#include <vector>

namespace Quillmont::Engine {
class Animator;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class ILevelStageHostagesEscapeController;

/// The final stage of a level: when it completes, the hostages of the whole level run to the
/// rescue car. Without an escape controller the rescue is skipped and the stage is a plain
/// stage.
///
/// Content, besides the stage's: `hostagesExitController`, `moveStartPoints`,
/// `moveFinishPoints`, `carAnimator`, `carPickTrigger`, `carCloseDoorsTrigger`. Main thread only.
class LastLevelStageItem : public LevelStageItem {
public:
    /// All rescued hostages reached the car.
    Engine::Event<> onHostagesComplete;

    void Visit(Engine::Archive& archive) override;
    /// A rescue needs somewhere for the figures to start and the car to walk to.
    void Validate(Engine::ComponentValidation& validation) const override;

    /// Drops the subscribers of `onHostagesComplete`, initialises the stage, then listens to
    /// the escape controller (once).
    void Initialize() override;
    void Restart(bool full) override;

    /// True from the start of the rescue until the next restart.
    [[nodiscard]] bool IsAction() const { return _isAction; }

protected:
    /// The stage's completion, then the rescue in every case: also when the stage was not
    /// active (the game controller completes the last stage that way once the level is won).
    void OnComplete() override;

    /// Starts the escape of every hostage of the level, stage by stage.
    virtual void CreateHostages();
    /// One hostage reached the car.
    virtual void OnHostageComeDestination();
    /// All hostages reached the car.
    virtual void OnHostagesComeDestination();

private:
    void FireCarTrigger(const std::string& trigger) const;

    Engine::Ref<ILevelStageHostagesEscapeController> _hostagesExitController;
    std::vector<Engine::Ref<Engine::SceneObject>> _moveStartPoints;
    std::vector<Engine::Ref<Engine::SceneObject>> _moveFinishPoints;
    Engine::Ref<Engine::Animator> _carAnimator;
    std::string _carPickTrigger;
    std::string _carCloseDoorsTrigger;
    bool _isAction = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
