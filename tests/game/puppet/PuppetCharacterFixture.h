/*
 * Sets up an engine without a display in which tests can spawn puppet characters and a player from
 * JSON content. The fixture's constructor registers the component kinds, builds physics, animation
 * and puppet systems, and writes the animator and player content that later instantiation refers
 * to by name. A derived test passes its chosen part kinds to the template function, writes the
 * returned text as content and instantiates it, then uses the static helpers to reach the animator
 * or a nested object. The small test classes fill roles that need a concrete type, and one of them
 * records calls for later checks.
 */
#pragma once

#include "GameContentFixture.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetComponents.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/puppet/PuppetSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharactersComponents.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/characters/base/BaseCharacterEmotionItem.h"
#include "game/characters/base/CharacterHealthController.h"
#include "game/characters/player/IPlayerCharacterController.h"
#include "game/characters/puppet/BasePuppetCharacterAnimatorController.h"
#include "game/characters/puppet/BasePuppetCharacterController.h"
#include "game/characters/puppet/BasePuppetCharacterMoveController.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A puppet character of no particular kind.
class TestPuppetCharacter final : public BasePuppetCharacterController {};

/// A badge that remembers every face it was asked to show.
class TestEmotionItem final : public BaseCharacterEmotionItem {
public:
    void SetEmotion(ECharacterEmotion emotion) override
    {
        // The base class runs first, so the badge behaves as usual and the recording is an
        // addition. Calls are logged in order and repeats are kept: asking for the same face twice
        // leaves two entries.
        BaseCharacterEmotionItem::SetEmotion(emotion);
        history.push_back(emotion);
    }
    std::vector<ECharacterEmotion> history;
};

/// Stands in for the player: a character of type PLAYER with health.
class TestPlayer final : public BaseCharacterController, public IPlayerCharacterController {
public:
    // Type and id are fixed here, which is why the "Test/Player" content has no characterType
    // field while the puppet template does.
    TestPlayer()
        : BaseCharacterController(ECharacterType::PLAYER, ECharacterId::PLAYER_DEFAULT)
    {
    }
    [[nodiscard]] Engine::SceneObject* GetCameraPoint() const override { return nullptr; }
};

/// States of the test animator: Idle and Walk (by "move"), Attack (trigger "attack"), and
/// the two get-up states leaving to Idle through the transition "GetUp Out".
inline const char* const TestEnemyAnimator = R"({
    "type": "AnimatorController",
    "parameters": [{"name": "move", "type": "BOOL"}, {"name": "attack", "type": "TRIGGER"}],
    "defaultState": "Idle",
    "states": [
        {"name": "Idle", "tag": "Idle", "transitions": [
            {"to": "Walk", "conditions": [{"parameter": "move"}], "duration": 0},
            {"to": "Attack", "conditions": [{"parameter": "attack"}], "duration": 0}]},
        {"name": "Walk", "tag": "Move", "transitions": [
            {"to": "Idle", "conditions": [{"parameter": "move", "mode": "IF_NOT"}], "duration": 0},
            {"to": "Attack", "conditions": [{"parameter": "attack"}], "duration": 0}]},
        {"name": "Attack", "tag": "Attack", "transitions": [
            {"to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]},
        {"name": "GetUpProne", "tag": "GetUp", "transitions": [
            {"to": "Idle", "name": "GetUp Out", "hasExitTime": true, "exitTime": 0.5, "fixedDuration": true, "duration": 0.2}]},
        {"name": "GetUpSupine", "tag": "GetUp", "transitions": [
            {"to": "Idle", "name": "GetUp Out", "hasExitTime": true, "exitTime": 0.5, "fixedDuration": true, "duration": 0.2}]},
        {"name": "Lying", "tag": "GetUp", "transitions": [
            {"to": "Idle", "hasExitTime": true, "exitTime": 0.5, "fixedDuration": true, "duration": 0.2}]}
    ]
})";

/// A puppet character as content, laid out like the game's enemies: the root stays where it
/// is put (with the start point), the "Character" child walks. `controller`, `move` and
/// `animator` name the kinds of the three parts; `extraFields` and `extraChildren` are spliced
/// into the controller's fields and the walking child's children.
inline std::string PuppetCharacterTemplate(const std::string& controller, const std::string& move,
    const std::string& animator, const std::string& extraFields, const std::string& extraChildren)
{
    // References read "path#Component", with the path starting at the template's root even inside
    // nested objects: the walking child names its own body "Character#Rigidbody", and an empty
    // path means the root itself. Both splice points directly follow an existing entry, so
    // non-empty extra text must begin with a comma, as in `, "field": 1` or `, {"name": "Badge"}`;
    // empty strings add nothing. Muscles name bones under Body, so the two lists must agree. The
    // bones sit at heights 0.5, 0.8 and 1.1, inside the capsule, which spans 0 to 1.2.
    return R"({"type": "Template", "name": "Puppet", "layer": 9,
    "components": [
        {"type": ")" + controller + R"(", "characterType": "ENEMY", "characterItem": "ENEMY_TOMATO",
         "moveController": "Character#)" + move + R"(",
         "animatorController": "Character#)" + animator + R"(",
         "healthController": "#CharacterHealthController",
         "puppetMaster": "Character/Puppet#PuppetMaster", "puppetBehaviour": "Character/Puppet#PuppetBehaviour",
         "puppetStateChecker": "Character/Puppet#PuppetCharacterStateChecker")" + extraFields + R"(},
        {"type": "CharacterHealthController", "health": 2}
    ],
    "children": [
        {"name": "StartPoint"},
        {"name": "Character", "layer": 9, "components": [
            {"type": ")" + move + R"(", "body": "Character#Rigidbody", "movingSpeed": 1,
             "startPoint": "StartPoint", "puppetMaster": "Character/Puppet#PuppetMaster"},
            {"type": ")" + animator + R"(", "animator": "Character/Body#Animator",
             "animatorCallbacksInvoker": "Character/Body#AnimatorCallbacksInvoker", "body": "Character#Rigidbody"},
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "constraints": "FREEZE_ROTATION"},
            {"type": "CapsuleCollider", "center": [0, 0.6, 0], "radius": 0.4, "height": 1.2}
        ], "children": [
            {"name": "Body", "components": [{"type": "Animator", "controller": "Test/EnemyAnimator"}, {"type": "AnimatorCallbacksInvoker"}],
             "children": [{"name": "Hips", "position": [0, 0.5, 0], "children": [
                 {"name": "Spine", "position": [0, 0.3, 0], "children": [{"name": "Head", "position": [0, 0.3, 0]}]}]}]},
            {"name": "Puppet", "components": [
                {"type": "PuppetMaster", "targetRoot": "Character/Body", "muscles": [
                    {"bone": "Hips", "group": "HIPS", "shape": "SPHERE", "size": [0.2]},
                    {"bone": "Spine", "group": "SPINE", "parent": "Hips", "shape": "SPHERE", "size": [0.15]},
                    {"bone": "Head", "group": "HEAD", "parent": "Spine", "shape": "SPHERE", "size": [0.15]}]},
                {"type": "PuppetBehaviour", "animator": "Character/Body#Animator", "getUpProneState": "GetUpProne",
                 "getUpSupineState": "GetUpSupine"},
                {"type": "PuppetCharacterStateChecker", "puppetMaster": "Character/Puppet#PuppetMaster",
                 "puppetBehaviour": "Character/Puppet#PuppetBehaviour"}
            ]})" + extraChildren + R"(
        ]}
    ]
})";
}

/// A headless game engine with physics on the project's layers, animation and the puppet
/// system, and the character kinds (the game's own and the test ones) registered.
class PuppetCharacterFixture : public GameContentFixture {
protected:
    explicit PuppetCharacterFixture(const std::string& scratchName)
        : GameContentFixture(scratchName)
    {
        // The base fixture may already have filled the registry. One kind from each group stands
        // for the whole group, so a group is registered only when its representative is absent.
        if (!components.Contains("EnemyCharacterController")) {
            RegisterCharactersComponents(components);
        }
        if (!components.Contains("PuppetMaster")) {
            Engine::RegisterPuppetComponents(components);
        }
        // Without an argument the kind is registered under its class name, which is how "type":
        // "TestPlayer" in the content below finds it.
        components.Register<TestPuppetCharacter>();
        components.Register<TestEmotionItem>();
        components.Register<TestPlayer>();
        // The two base classes get names of their own, so a template can use their plain behaviour
        // by passing "TestPuppetMoveController" and "TestPuppetAnimatorController" as its move and
        // animator kinds.
        components.Register<BasePuppetCharacterMoveController>("TestPuppetMoveController");
        components.Register<BasePuppetCharacterAnimatorController>("TestPuppetAnimatorController");
        std::vector<std::string> errors;
        // The world made by the base fixture is destroyed first. Assigning directly would build
        // the new world while the old one was still alive.
        physics.reset();
        physics = std::make_unique<Engine::PhysicsWorld>(
            Engine::PhysicsLayers::LoadFile(std::filesystem::path(PB_CONTENT_DIR) / "Physics" / "Layers.json", errors));
        // Problems with the layer file are collected as text, so they appear as a test failure
        // here and not later as odd collisions.
        EXPECT_TRUE(errors.empty());
        _animation = std::make_unique<Engine::AnimationSystem>();
        _puppets = std::make_unique<Engine::PuppetSystem>();
        // The name must match the "controller" value of the Animator in the puppet template, and
        // the content has to be written before a puppet is instantiated.
        Write("Test/EnemyAnimator", TestEnemyAnimator);
        Write("Test/Player", R"({"type": "Template", "name": "Player", "layer": 8,
            "components": [
                {"type": "TestPlayer", "healthController": "#CharacterHealthController"},
                {"type": "CharacterHealthController", "health": 5},
                {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                {"type": "SphereCollider", "radius": 0.3}
            ]})");
    }
    ~PuppetCharacterFixture() override
    {
        // The puppet system was created after the animation system and goes before it. Both are
        // gone before the base class destructor starts on what it owns, including the physics
        // world.
        _puppets.reset();
        _animation.reset();
    }

    /// The test player, initialised and switched on, at `position`.
    TestPlayer& MakePlayer(const Engine::Vec3& position)
    {
        Engine::SceneObject& object = Instantiate("Test/Player");
        // The position is set before Initialize(), so the player is already in its final place
        // when it is initialised and switched on. The component is dereferenced without a check
        // because "Test/Player" lists it. Each call creates another player, and the returned
        // reference is valid only while that scene object exists.
        object.GetTransform().SetPosition(position);
        auto& player = *object.GetComponent<TestPlayer>();
        player.Initialize();
        player.SetActive(true, false);
        return player;
    }

    static Engine::Animator& AnimatorOf(const BaseCharacterController& character)
    {
        // Requires a character with an animator controller that has its animator, such as one from
        // PuppetCharacterTemplate. The content of the test player names no animator controller, so
        // it does not qualify.
        return *character.GetAnimatorController()->GetAnimator();
    }
    static Engine::SceneObject& Child(const Engine::SceneObject& root, const std::string& path)
    {
        Engine::SceneObject* found = root.Find(path);
        // A mistyped path ends the test with the path in the message, where a null result would
        // crash at its first use. Throwing also lets the helper return a reference; an ASSERT_
        // macro would need a function returning void.
        if (found == nullptr) {
            throw std::runtime_error("no child " + path);
        }
        return *found;
    }

private:
    std::unique_ptr<Engine::AnimationSystem> _animation;
    std::unique_ptr<Engine::PuppetSystem> _puppets;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
