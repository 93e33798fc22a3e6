#pragma once

#include "../puppet/PuppetCharacterFixture.h"

#include "game/characters/enemies/EnemyCharacterAnimatorController.h"
#include "game/characters/enemies/EnemyCharacterController.h"
#include "game/characters/enemies/EnemyCharacterMoveController.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/levels/items/zones/BaseInteractiveZone.h"
#include "core/animation/AnimatorCallbacksInvoker.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// An enemy built like the game's: attack zone 1 m in front at chest height, a face badge
/// that records its faces, health 2, damage 1, speed 1.
class EnemyFixture : public PuppetCharacterFixture {
protected:
    explicit EnemyFixture(const std::string& scratchName)
        : PuppetCharacterFixture(scratchName)
    {
        // The two raw strings are spliced into the shared puppet template, the first as further
        // controller fields and the second as further child objects. Both start with a comma
        // because they continue a list that is already open.
        Write("Test/Enemy",
            PuppetCharacterTemplate("EnemyCharacterController", "EnemyCharacterMoveController", "EnemyCharacterAnimatorController",
                R"(, "playerInteractiveZone": "Character/AttackZone#EnemyInteractiveZone", "damage": 1,
                   "emotionItem": "Character/Emotion#TestEmotionItem")",
                R"(,
            {"name": "AttackZone", "layer": 13, "position": [0, 0.6, 1.0],
             "components": [{"type": "EnemyInteractiveZone"}, {"type": "SphereCollider", "isTrigger": true, "radius": 0.5}]},
            {"name": "Emotion", "position": [0, 1.6, 0], "components": [{"type": "TestEmotionItem"}]})"));
        Write("Test/Point", R"({"type": "Template", "name": "Point"})");
    }

    /// Copies the shipped enemies with what their templates reference (characters, items,
    /// effects) and the named configurations ("SlicingCharactersItemsConfigs"), so a test
    /// loads them from the scratch folder as the game loads them.
    void CopyShippedEnemies(std::initializer_list<std::string_view> configs)
    {
        const std::filesystem::path content(PB_CONTENT_DIR);
        Copy(content / "Characters", "Characters");
        Copy(content / "Levels" / "Common", "Levels/Common");
        Copy(content / "Items", "Items");
        Copy(content / "Effects", "Effects");
        for (std::string_view config : configs) {
            const std::string file = std::string(config) + ".json";
            Copy(content / "Configs" / file, "Configs/" + file);
        }
    }

    /// An enemy standing at `position` facing +z, initialised (not switched on).
    EnemyCharacterController& MakeEnemy(const Engine::Vec3& position = Engine::Vec3(0.0f))
    {
        // The order matters: position first, then a frame for the components to come up, and only
        // then Initialize.
        Engine::SceneObject& root = Instantiate("Test/Enemy");
        root.GetTransform().SetPosition(position);
        RunFrames(1);
        auto& enemy = *root.GetComponent<EnemyCharacterController>();
        enemy.Initialize();
        // The callback holds `this`, so the enemy must not die after the fixture is gone.
        enemy.onDead.Add([this](IDamageableItem& item) { dead.push_back(&item); });
        return enemy;
    }
    Engine::SceneObject& MakePoint(const Engine::Vec3& position)
    {
        Engine::SceneObject& point = Instantiate("Test/Point");
        point.GetTransform().SetPosition(position);
        return point;
    }

    static EnemyCharacterMoveController& Move(const EnemyCharacterController& enemy)
    {
        return *dynamic_cast<EnemyCharacterMoveController*>(enemy.GetMoveController());
    }
    static Engine::Rigidbody& Body(const EnemyCharacterController& enemy) { return *enemy.GetMoveRigidbody(); }
    static TestEmotionItem& Face(const EnemyCharacterController& enemy)
    {
        return *dynamic_cast<TestEmotionItem*>(enemy.GetEmotionItem());
    }
    /// A clip event of the enemy's animation, as the animator would deliver it.
    static void ClipEvent(const EnemyCharacterController& enemy, const char* name)
    {
        // Calls the invoker directly, so the enemy has reacted by the time this returns and no
        // frame is needed.
        AnimatorOf(enemy).Owner().GetComponent<Tools::AnimatorCallbacksInvoker>()->InvokeStringCallback(name);
    }

    // In order of death, one entry per onDead call. The pointers own nothing and dangle once an
    // enemy is destroyed, so clear the list between cases.
    std::vector<IDamageableItem*> dead;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
