#include "app/shell/RunStats.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/player/PlayerCharacterController.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "services/ads/AdsController.h"

#include <functional>

namespace Quillmont::Project::Game {

namespace {

/// The first `T` on the objects of `scene`, inactive ones included (a player switched off
/// between levels is still the player).
template <class T>
T* FindInScene(const Engine::Scene& scene)
{
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (T* found = scene.GetRoot(i).GetComponentInChildren<T>(true)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void RunStats::Watch(Engine::SceneManager& scenes)
{
    _subscriptions.Add(scenes.onSceneLoaded, this, [this](Engine::Scene& scene, Engine::ELoadSceneMode) { OnSceneLoaded(scene); });
}

void RunStats::OnSceneLoaded(Engine::Scene& scene)
{
    using namespace PulpBlitz::Game;
    // The ads controller belongs to the application context, there from the first scene on.
    if (AdsController* ads = AdsController::Instance(); ads != nullptr && !_followsAds) {
        _followsAds = true;
        _subscriptions.Add(ads->onAdDisplayed, this, [this](EAdType type, EAdPlacement) {
            _interstitialsShown += type == EAdType::INTERSTITIAL ? 1 : 0;
            _rewardedShown += type == EAdType::REWARDED ? 1 : 0;
        });
    }
    if (auto* levels = FindInScene<LevelsController>(scene); levels != nullptr && levels != _levelsController.Get()) {
        _levelsController = levels;
        _subscriptions.Add(levels->onLevelItemSet, this, [this](int, ILevelItem* level) { OnLevelItemSet(level); });
    }
    if (auto* player = FindInScene<PlayerCharacterController>(scene); player != nullptr && player != _player.Get()) {
        _player = player;
        _subscriptions.Add(player->onDead, this, [this](IDamageableItem&) { ++_deaths; });
    }
}

void RunStats::OnLevelItemSet(PulpBlitz::Game::ILevelItem* level)
{
    using namespace PulpBlitz::Game;
    if (level == nullptr) {
        return;
    }
    // Each level instance is new (a restart makes a fresh one), so each is followed once.
    _subscriptions.Add(level->onComplete, this, [this](ILevelItem&) { ++_levelsWon; });
    _subscriptions.Add(level->onFailed, this, [this](ILevelItem&, EGameFailedReason) { ++_levelsLost; });
    _subscriptions.Add(level->onHostageDead, this,
        [this](ILevelItem&, ILevelStageItem&, ICharacterController&) { ++_hostagesLost; });
}

} // namespace Quillmont::Project::Game
