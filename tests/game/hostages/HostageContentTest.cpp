// The game's hostage templates: puppets that stand still, show their faces on every badge,
// cheer when freed, and have an escape figure for every kind the levels place.
#include "../puppet/PuppetCharacterFixture.h"
#include "ShippedTemplates.h"

#include "engine/asset/Json.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"
#include "game/characters/base/BaseCharacterEmotionItem.h"
#include "game/characters/hostages/HostageCharacterAnimatorController.h"
#include "game/characters/hostages/HostageCharacterController.h"
#include "game/characters/hostages/HostageCharacterMoveController.h"
#include "game/characters/hostages/HostagesEscapeController.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// The fixture joins the puppet test world with the shipped templates. The tests make hostages by
// kind, drive them through their controller calls and read the outcome from the face item, the
// puppet state and the animator.
class HostageContentTest : public PuppetCharacterFixture {
protected:
    // `game` is built from `components` and `assetTypes`, which come from the base class and are
    // therefore constructed before it.
    HostageContentTest()
        : PuppetCharacterFixture("pb_hostage_content_tests")
        , game(components, assetTypes)
    {
    }

    // Instantiates the template and runs one frame before the controller is looked up, then
    // initializes, restarts and activates it in that order. A missing controller throws, because a
    // fatal ASSERT cannot be used in a function that returns a value. The reference belongs to the
    // world and is dead once the hostage's owner is destroyed.
    HostageCharacterController& MakeHostage(const std::string& kind)
    {
        Engine::SceneObject& root = game.Instantiate("Levels/Common/Hostages/" + kind);
        RunFrames(1);
        auto* hostage = root.GetComponent<HostageCharacterController>();
        if (hostage == nullptr) {
            throw std::runtime_error(kind + " is no hostage");
        }
        hostage->Initialize();
        hostage->Restart(true);
        hostage->SetActive(true, false);
        return *hostage;
    }

    // The item found is dereferenced directly, so the hostage must carry at least one emotion item
    // at or below its owner.
    static ECharacterEmotion Face(const HostageCharacterController& hostage)
    {
        return hostage.Owner().GetComponentInChildren<BaseCharacterEmotionItem>(true)->Emotion();
    }

    ShippedTemplates game;
};

// The keys serve twice: as the last part of the template path and as the text searched for in the
// level files. A kind added here must therefore also be placed in some level, or the last test
// fails.
const std::map<std::string, ECharacterId> HostageIdsByKind = {
    {"Woman", ECharacterId::HOSTAGE_WOMAN},
    {"Chef", ECharacterId::HOSTAGE_CHEF},
};

TEST_F(HostageContentTest, EveryHostageIsAPuppetThatShowsItsHitsAndDiesOnce)
{
    for (const auto& [kind, id] : HostageIdsByKind) {
        SCOPED_TRACE(kind);
        HostageCharacterController& hostage = MakeHostage(kind);
        EXPECT_EQ(hostage.CharacterType(), ECharacterType::HOSTAGE);
        EXPECT_EQ(hostage.CharacterId(), id);
        ASSERT_NE(hostage.GetHostageCharacterMoveController(), nullptr);
        ASSERT_NE(hostage.GetHostageCharacterAnimatorController(), nullptr);
        ASSERT_NE(hostage.GetPuppetMaster(), nullptr);
        EXPECT_EQ(hostage.GetPuppetMaster()->Muscles().size(), 11u);
        EXPECT_GE(hostage.GetEmotionItemsCount(), 1u);
        EXPECT_EQ(Face(hostage), ECharacterEmotion::DEFAULT);
        int deaths = 0;
        hostage.onDead.Add([&](IDamageableItem&) { ++deaths; });

        const float health = hostage.GetHealth();
        // The first hit takes 0.5, so the hostage needs more than that for the HIT face and the
        // alive check to mean anything.
        ASSERT_GT(health, 0.5f);
        hostage.AddDamage(0.5f);
        EXPECT_EQ(Face(hostage), ECharacterEmotion::HIT);
        EXPECT_TRUE(hostage.IsAlive());
        // Dealing the full starting health after the first hit overshoots: from 2, 1.5 is left and
        // 2 is dealt.
        hostage.AddDamage(health);
        EXPECT_EQ(Face(hostage), ECharacterEmotion::DEAD) << "a lethal hit ends on the dead face";
        // A hit on a dead hostage must neither bring back the HIT face nor raise `onDead` a second
        // time, which the count of one confirms.
        hostage.AddDamage(1.0f);
        EXPECT_EQ(Face(hostage), ECharacterEmotion::DEAD) << "a corpse keeps its dead face";
        EXPECT_EQ(deaths, 1);
        // The faces above are read without a frame in between, so they change inside `AddDamage`.
        // The puppet gets two frames before its state is read.
        RunFrames(2);
        EXPECT_EQ(hostage.GetPuppetBehaviour()->State(), Engine::EPuppetState::UNPINNED) << "collapsed";

        // No frame runs before the checks, so life, face and puppet state must all be restored
        // inside the call.
        hostage.Reborn();
        EXPECT_TRUE(hostage.IsAlive());
        EXPECT_EQ(Face(hostage), ECharacterEmotion::DEFAULT);
        EXPECT_EQ(hostage.GetPuppetBehaviour()->State(), Engine::EPuppetState::PUPPET);
        GetWorld().Destroy(hostage.Owner());
        RunFrames(1);
    }
}

TEST_F(HostageContentTest, AFreedHostageCheersInPlaceAndATargetOnlyTurnsIt)
{
    HostageCharacterController& hostage = MakeHostage("Chef");
    const Engine::Vec3 standing = hostage.GetMoveTransform().Position();
    Engine::SceneObject& point = GetWorld().CreateObject("Point");
    // The point lies along positive x from the origin. A unit forward vector with x above 0.99 is
    // within about 8 degrees of that axis.
    point.GetTransform().SetPosition(Engine::Vec3(4.0f, 0.0f, 0.0f));
    hostage.SetTargetPoint(&point);
    EXPECT_EQ(hostage.GetHostageCharacterMoveController()->GetCurrentMoveVector(), Engine::Vec3(0.0f));
    EXPECT_GT(hostage.GetHostageCharacterMoveController()->GetRotationTransform().Forward().x, 0.99f) << "faces the point";
    hostage.SetAsVictory();
    // Sixty frames let even a slow drift add up past the 0.01 allowed below.
    RunFrames(60);
    EXPECT_EQ(Face(hostage), ECharacterEmotion::HAPPY);
    EXPECT_TRUE(hostage.GetAnimatorController()->GetAnimator()->GetBool(HostageCharacterAnimatorController::VictoryId));
    EXPECT_LT(glm::distance(hostage.GetMoveTransform().Position(), standing), 0.01f) << "a hostage never walks";
    hostage.Restart(true);
    EXPECT_FALSE(hostage.GetAnimatorController()->GetAnimator()->GetBool(HostageCharacterAnimatorController::VictoryId));
    EXPECT_EQ(Face(hostage), ECharacterEmotion::DEFAULT);
}

/// Every hostage kind placed in a shipped level has an escape figure in the game scene.
TEST_F(HostageContentTest, EveryHostageKindInTheLevelsHasAnEscapeFigure)
{
    const std::filesystem::path root(PB_CONTENT_DIR);
    // A set, so a kind placed many times still counts once when compared with the table's size.
    std::set<std::string> placed;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Levels")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const auto& [kind, id] : HostageIdsByKind) {
            // The level is searched as plain text. Both quotes belong to the search, so "Chef"
            // would not match a longer name that merely starts with it.
            if (text.find("\"Levels/Common/Hostages/" + kind + "\"") != std::string::npos) {
                placed.insert(kind);
            }
        }
    }
    EXPECT_EQ(placed.size(), HostageIdsByKind.size()) << "every kind is played somewhere";

    Engine::SceneObject& source = game.Instantiate("Levels/Common/Hostages/EscapeSource");
    const auto* escape = source.GetComponent<HostagesEscapeController>();
    ASSERT_NE(escape, nullptr);
    for (const std::string& kind : placed) {
        EXPECT_TRUE(escape->HasCharacterItem(HostageIdsByKind.at(kind))) << kind;
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
