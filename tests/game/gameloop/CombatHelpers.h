#pragma once

// Aiming and throwing in the real game scene as a person would: taps through the game camera.
#include "GameLoopFixture.h"
#include "TempFolder.h"

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayTargetChooser.h"
#include "core/cameras/CameraManager.h"
#include "core/cameras/ECameraType.h"
#include "core/cameras/ICameraItem.h"
#include "engine/render/Camera.h"
#include "game/weapons/bullets/BulletsController.h"
#include "game/weapons/guns/IGunWeaponItem.h"
#include "game/weapons/guns/PlayerGunWeaponController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

inline IGunWeaponItem* Weapon(const GameProbe& game)
{
    PlayerCharacterController* player = game.Player();
    PlayerGunWeaponController* gun = player != nullptr ? player->GetPlayerGunWeaponController() : nullptr;
    return gun != nullptr ? gun->GetCurrentWeaponItem() : nullptr;
}

inline bool Armed(const GameProbe& game)
{
    const IGunWeaponItem* weapon = Weapon(game);
    return weapon != nullptr && weapon->IsReadyToFire();
}

inline std::vector<IEnemyCharacterController*> StageEnemies(const GameProbe& game, bool onlyAlive)
{
    std::vector<IEnemyCharacterController*> found;
    ILevelStageItem* stage = game.Stage();
    LevelStageEnemiesController* enemies = stage != nullptr ? stage->GetEnemiesController() : nullptr;
    for (int i = 0; enemies != nullptr && i < enemies->GetCharactersCount(false); ++i) {
        IEnemyCharacterController* enemy = enemies->GetCharacterItem(i);
        if (enemy != nullptr && (!onlyAlive || enemy->IsAlive())) {
            found.push_back(enemy);
        }
    }
    return found;
}

/// Where a person would tap to hit the world point `target`, when it is on screen.
inline std::optional<Engine::Vec2> TapPoint(const GameProbe& game, const Engine::Vec3& target)
{
    Tools::ICameraItem* item = Tools::CameraManager::HasInstance()
        ? Tools::CameraManager::Instance().GetCamera(Tools::ECameraType::GAME)
        : nullptr;
    Engine::Camera* camera = item != nullptr ? item->Camera() : nullptr;
    if (camera == nullptr || game.Player() == nullptr) {
        return std::nullopt;
    }
    const Project::Game::AutoplaySighting sighting = Project::Game::AutoplayTargetChooser::See(
        *camera, target, game.Player()->GetMoveTransform().Position());
    if (!Project::Game::AutoplayTargetChooser::IsVisible(sighting)) {
        return std::nullopt;
    }
    return sighting.viewport;
}

/// Where a person would tap to hit `character`, when it is on screen.
inline std::optional<Engine::Vec2> TapPoint(const GameProbe& game, const ICharacterController& character)
{
    return TapPoint(game, Project::Game::AutoplayBot::BodyCentre(character));
}

/// Taps at the world point `target` when the weapon is armed and no tap is still being
/// played; true when it did.
inline bool ThrowAt(GameProbe& game, const Engine::Vec3& target)
{
    if (!Armed(game) || !game.InputIdle()) {
        return false;
    }
    const std::optional<Engine::Vec2> point = TapPoint(game, target);
    if (!point) {
        return false;
    }
    game.Tap(*point);
    return true;
}

/// Taps at `character` when the weapon is armed and no tap is still being played; true when it did.
inline bool ThrowAt(GameProbe& game, const ICharacterController& character)
{
    return ThrowAt(game, Project::Game::AutoplayBot::BodyCentre(character));
}

/// Bullets of `bulletId` (the default knife unless said) in flight or stuck in something.
inline std::size_t BulletsInUse(EBulletId bulletId = EBulletId::KNIFE_DEFAULT)
{
    BulletsController* bullets = BulletsController::Instance();
    BulletsController::BulletsPool* pool = bullets != nullptr ? bullets->FindBulletsPoolManager(bulletId) : nullptr;
    return pool != nullptr ? pool->GetUsedItemsCount() : 0;
}

/// A test that plays the real game headless on a data folder of its own.
class PlayedGameTest : public ::testing::Test {
protected:
    /// Frames a played test may take: a minute and a half of game.
    static constexpr std::int64_t FrameBudget = 60 * 90;

    /// Waits for the level to be on screen, taps it on and waits for its first stage to play.
    static void StartLevel(GameScript& script)
    {
        script.Then("level ready", [](GameProbe& game) {
            return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.InputIdle();
        }, [](GameProbe& game) { game.Tap(); });
        script.Then("stage in play", [](GameProbe& game) { return game.StageActive() && game.AliveEnemies() > 0; });
    }

    GameRunResult Play(GameScript& script, std::int64_t frames = FrameBudget)
    {
        return PlayGame(HeadlessOptions(_dataDir, frames), script);
    }

    Engine::Testing::TempFolder _folder{"pb-played"};
    std::filesystem::path _dataDir = _folder / "data";
};

} // namespace Quillmont::PulpBlitz::Game::Testing
