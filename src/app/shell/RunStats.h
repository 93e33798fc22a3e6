#pragma once

#include "engine/object/Lifetime.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"

namespace Quillmont::Engine {
class Scene;
class SceneManager;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {
class ILevelItem;
class LevelsController;
class PlayerCharacterController;
} // namespace Quillmont::PulpBlitz::Game

namespace Quillmont::Project::Game {

/// What a run has played, for the headless summary and `--levels`: levels completed, levels
/// failed, deaths of the player character and hostages killed. It looks at the game from outside: when a scene
/// with a levels controller loads, it follows that controller's levels (`onComplete`,
/// `onFailed`, `onHostageDead`) and the player's `onDead`, so the game itself knows nothing of it. A death that
/// is continued after counts as a death but not as a lost level. Main thread only.
class RunStats : public Engine::Lifetime {
public:
    /// Follows every scene `scenes` loads from now on. `scenes` must outlive this object or
    /// stop loading before it goes.
    void Watch(Engine::SceneManager& scenes);
    /// Follows the levels controller and player of `scene`, if it has them.
    void OnSceneLoaded(Engine::Scene& scene);

    [[nodiscard]] int LevelsWon() const { return _levelsWon; }
    [[nodiscard]] int LevelsLost() const { return _levelsLost; }
    [[nodiscard]] int Deaths() const { return _deaths; }
    /// Full-screen ads that reached the screen, by kind.
    [[nodiscard]] int InterstitialsShown() const { return _interstitialsShown; }
    [[nodiscard]] int RewardedShown() const { return _rewardedShown; }
    [[nodiscard]] int HostagesLost() const { return _hostagesLost; }

private:
    void OnLevelItemSet(PulpBlitz::Game::ILevelItem* level);

    Engine::Ref<PulpBlitz::Game::LevelsController> _levelsController;
    Engine::Ref<PulpBlitz::Game::PlayerCharacterController> _player;
    int _levelsWon = 0;
    int _levelsLost = 0;
    int _deaths = 0;
    int _interstitialsShown = 0;
    int _rewardedShown = 0;
    bool _followsAds = false;
    int _hostagesLost = 0;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::Project::Game
