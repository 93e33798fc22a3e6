#pragma once

#include "GameContentFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/player/ISlowMoManager.h"
#include "game/characters/player/PlayerCharacterController.h"
#include "game/characters/player/PlayerCharacterMoveController.h"
#include "game/characters/player/PlayerConfig.h"
#include "game/levels/config/IGameConfigs.h"
#include "game/levels/items/LevelItem.h"
#include "game/levels/stages/LevelStageItem.h"
#include "game/weapons/WeaponsRegistration.h"
#include "game/weapons/bullets/BulletConfig.h"
#include "game/weapons/bullets/KnifeBulletItem.h"
#include "game/weapons/guns/ShotInfo.h"
#include "ui/controls/UIGameClickControls.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

class TestGameConfigs final : public IGameConfigs {
public:
    [[nodiscard]] float LevelsChangeDelay() const override { return 2.0f; }
    [[nodiscard]] float StagesChangeDelay() const override { return 1.0f; }
};

/// Records what the player asks of slow motion, with the frame of each call; it never
/// touches the time scale, so the tests' timings stay exact.
class RecordingSlowMo final : public Engine::Component, public ISlowMoManager {
public:
    struct Start {
        float factor;
        float length;
        int frame;
    };
    std::vector<Start> starts;
    int resets = 0;
    int frame = 0;

    [[nodiscard]] bool IsActive() const override { return _active; }
    void DoSlowMo(float factor, float length) override
    {
        starts.push_back({factor, length, frame});
        _active = true;
    }
    void ResetSlowMo() override
    {
        if (_active) {
            ++resets;
        }
        _active = false;
    }

private:
    bool _active = false;
};

/// The content player character on the four-stage level of tests/data/player, with the
/// click controls, a recording slow motion and the game's stage-change delay of 1 s. Physics
/// steps 0.02 s once per frame. The fixture plays the game controller's part: when a stage
/// completes it loads the next one after the frame.
///
/// The level: stage 0 walked, start (0, 0, 0), enemies Tomato (1 health, at (-1, 0, 6)) and
/// Onion (2, at (2, 0, 8)); stage 1 jumped, start (0, 0, 10), Carrot (1, at (0, 0, 17));
/// stage 2 walked, start (0, 0, 20), Banana (1, at (1, 0, 27)); stage 3 jumped, start
/// (0, 0, 30), no enemies. Every exit is 4 m ahead of its start.
class PlayerFixture : public GameContentFixture {
protected:
    static constexpr const char* TestConfig = R"({"type": "PlayerConfig", "moveWalkingSpeed": 3, "moveJumpingSpeed": 4,
        "moveJumpingDuration": 1.2, "moveJumpingPower": 2.5, "slowMoFactor": 0.5, "slowMoLengthFactor": 4, "slowMoPoint": 0.5})";

    PlayerFixture()
        : GameContentFixture("pb_player_tests")
    {
        // The player template carries its gun.
        RegisterWeaponsComponents(components);
        RegisterWeaponsAssetTypes(assetTypes);
        Copy(std::filesystem::path(PB_CONTENT_DIR) / "Characters", "Characters");
        Copy(std::filesystem::path(PB_TEST_DATA_DIR) / "player" / "PlayerLevel.json", "Levels/PlayerLevel.json");
        Write("Configs/TestPlayerConfig", TestConfig);
        config = store->Load<PlayerConfig>("Configs/TestPlayerConfig");
    }

    /// The player, composed as the game scene composes it, and the click controls.
    void MakePlayer()
    {
        Engine::SceneObject& controls = GetWorld().CreateObject("Controls");
        clicks = &controls.AddComponent<UIGameClickControls>();
        slowMo = &controls.AddComponent<RecordingSlowMo>();
        player = Instantiate("Characters/Player/Player").GetComponent<PlayerCharacterController>();
        ASSERT_NE(player, nullptr);
        player->Initialize(static_cast<IPlayerConfig&>(*config));
        player->Initialize(static_cast<IGameConfigs&>(gameConfigs));
        player->Initialize(*clicks);
        player->Initialize(static_cast<ISlowMoManager&>(*slowMo));
        player->Initialize();
        move = player->GetPlayerCharacterMoveController();
        ASSERT_NE(move, nullptr);
    }

    /// A new instance of the level (at `path`, the fixture's level by default), handed to the
    /// player as the levels controller hands it, with its first stage made current.
    LevelItem& StartLevel(const std::string& path = "Levels/PlayerLevel")
    {
        level = Instantiate(path).GetComponent<LevelItem>();
        if (level == nullptr) {
            throw std::runtime_error("no level");
        }
        level->Initialize();
        for (int i = 0; i < level->GetStagesCount(); ++i) {
            Stage(i).onComplete.Add([this](ILevelStageItem&) { _nextStagePending = true; });
        }
        player->OnLevelItemSet(0, level);
        level->LoadNextStageItem({});
        return *level;
    }

    void Tap()
    {
        Engine::PointerEventData press;
        press.position = Engine::Vec2(200.0f, 400.0f);
        clicks->OnPointerDown(press);
        clicks->OnPointerUp(press);
    }

    void Frame()
    {
        ++slowMo->frame;
        RunFrames(1);
        if (_nextStagePending) {
            _nextStagePending = false;
            if (!level->IsComplete() && !level->IsFailed()) {
                level->LoadNextStageItem({});
            }
        }
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    /// Runs frames until `done` holds (checked after each); false after `maxSeconds`.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 10.0f)
    {
        for (int i = 0; i < static_cast<int>(maxSeconds / STEP); ++i) {
            Frame();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    LevelStageItem& Stage(int index) const
    {
        auto* stage = dynamic_cast<LevelStageItem*>(level->GetLevelStageItem(index));
        if (stage == nullptr) {
            throw std::runtime_error("no stage " + std::to_string(index));
        }
        return *stage;
    }
    IEnemyCharacterController& Enemy(int stage, int index) const
    {
        IEnemyCharacterController* enemy = Stage(stage).GetEnemiesController()->GetCharacterItem(index);
        if (enemy == nullptr) {
            throw std::runtime_error("no enemy " + std::to_string(index));
        }
        return *enemy;
    }
    void KillEnemies(int stage) const
    {
        for (int i = 0; i < Stage(stage).GetEnemiesCount(false); ++i) {
            Enemy(stage, i).AddDamage(1.0e6f);
        }
    }
    /// Reports a shot of `damage` at `enemy` to the kill prediction, as the gun reports each
    /// bullet it fires.
    void ShootAt(IEnemyCharacterController& enemy, float damage)
    {
        BulletConfig bulletConfig;
        bulletConfig.SetDamage(damage);
        auto& bullet = GetWorld().CreateObject("Bullet").AddComponent<KnifeBulletItem>();
        bullet.Initialize(bulletConfig);
        ShotInfo shot(0, nullptr, Engine::RaycastHit{}, Engine::Ray{});
        player->OnShotToEnemyItem(bullet, shot, enemy);
    }

    [[nodiscard]] Engine::Vec3 Position() const { return player->GetMoveTransform().Position(); }
    [[nodiscard]] Engine::Vec3 Facing() const { return move->GetRotationTransform().Forward(); }
    [[nodiscard]] bool IsCurrent(int stage) const { return player->GetCurrentLevelStageItem() == &Stage(stage); }

    /// Taps, clears stage 0 and runs until the player has started its way into stage 1.
    void PlayIntoStageOne()
    {
        Tap();
        KillEnemies(0);
        ASSERT_TRUE(RunUntil([&] { return IsCurrent(1) && move->IsMoving(); }));
    }

    std::shared_ptr<PlayerConfig> config;
    TestGameConfigs gameConfigs;

    UIGameClickControls* clicks = nullptr;
    RecordingSlowMo* slowMo = nullptr;
    PlayerCharacterController* player = nullptr;
    PlayerCharacterMoveController* move = nullptr;
    LevelItem* level = nullptr;

private:
    bool _nextStagePending = false;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
