/*
 * Checks the player's parts apart from the stage flow: how the player template is put together,
 * how its configuration treats bad values, and whether the game's own configuration loads. The
 * first test builds the player through the fixture and looks at its components; the second feeds
 * one field at a time through a read archive; the third goes through the asset store. None of them
 * starts a level.
 */
#include "PlayerFixture.h"

#include "engine/animation/Animator.h"
#include "engine/asset/Archive.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/base/CharacterHealthController.h"
#include "game/characters/player/PlayerCharacterAnimatorController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class PlayerPartsTest : public PlayerFixture {};

TEST_F(PlayerPartsTest, TheContentPlayerIsWiredAsThePlayer)
{
    MakePlayer();
    EXPECT_EQ(player->CharacterType(), ECharacterType::PLAYER);
    EXPECT_EQ(player->CharacterId(), ECharacterId::PLAYER_DEFAULT);
    ASSERT_NE(player->GetCameraPoint(), nullptr);
    EXPECT_EQ(player->GetCameraPoint()->Name(), "CameraPoint");
    ASSERT_NE(player->GetHealthController(), nullptr);
    EXPECT_TRUE(player->IsAlive());
    ASSERT_NE(player->GetMoveRigidbody(), nullptr);
    EXPECT_TRUE(player->GetMoveRigidbody()->IsKinematic());
    EXPECT_EQ(move->GetRotationTransform().Owner().Name(), "Body");

    PlayerCharacterAnimatorController* animation = player->GetPlayerCharacterAnimatorController();
    ASSERT_NE(animation, nullptr);
    Engine::Animator* animator = animation->GetAnimator();
    ASSERT_NE(animator, nullptr);
    // Both states are switched on first, so that finding them off after Restart proves the restart
    // cleared them. The flag is read once by VictoryId and once by name, which ties the id to the
    // animator's "victory" parameter.
    animation->SetVictoryState(true);
    animation->SetDefeatState(true);
    EXPECT_TRUE(animator->GetBool(PlayerCharacterAnimatorController::VictoryId));
    player->Restart(true);
    EXPECT_FALSE(animator->GetBool("victory"));
    EXPECT_FALSE(animator->GetBool("defeat"));

    // A kinematic body is not driven by its velocity, so it is made dynamic first. It then moves
    // at 3 m/s for two frames, and the "move" flag must still stay off.
    player->GetMoveRigidbody()->SetIsKinematic(false);
    player->GetMoveRigidbody()->SetVelocity(Engine::Vec3(0, 0, 3));
    RunFrames(2);
    EXPECT_FALSE(animator->GetBool("move")) << "the player's walking is not read from its body";
}

TEST_F(PlayerPartsTest, TheConfigurationKeepsItsDefaultsForValuesThatCannotWork)
{
    struct Case {
        const char* field;
        float value;
        bool accepted;
    };
    // The limits differ by field: a speed or duration of 0 is refused, since a move's length can
    // be distance over speed, while a jumping power of 0 is a valid flat jump. A slow motion
    // factor of 1.5 is refused because it would speed time up.
    const Case cases[] = {
        {"moveWalkingSpeed", 0.0f, false},
        {"moveWalkingSpeed", -2.0f, false},
        {"moveWalkingSpeed", 5.0f, true},
        {"moveJumpingSpeed", 0.0f, false},
        {"moveJumpingDuration", 0.0f, false},
        {"moveJumpingPower", -1.0f, false},
        {"moveJumpingPower", 0.0f, true},
        {"slowMoFactor", 1.5f, false},
        {"slowMoFactor", 0.2f, true},
        {"slowMoLengthFactor", -4.0f, false},
        {"slowMoPoint", -0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.value));
        PlayerConfig defaults;
        PlayerConfig read;
        // Only the field under test is present, so any error belongs to it and the other fields
        // keep their defaults.
        const nlohmann::json json = {{"type", "PlayerConfig"}, {c.field, c.value}};
        Engine::ReadArchive archive(json, "content/Characters/Player/PlayerConfig.json");
        read.Visit(archive);
        // Maps the field name to its getter; a name that matches none of the tests falls through
        // to slowMoPoint, so a new field in the table needs its own line here.
        const auto value = [&](const PlayerConfig& config) {
            const std::string field = c.field;
            if (field == "moveWalkingSpeed") return config.GetMoveWalkingSpeed();
            if (field == "moveJumpingSpeed") return config.GetMoveJumpingSpeed();
            if (field == "moveJumpingDuration") return config.GetMoveJumpingDuration();
            if (field == "moveJumpingPower") return config.GetMoveJumpingPower();
            if (field == "slowMoFactor") return config.GetSlowMoFactor();
            if (field == "slowMoLengthFactor") return config.GetSlowMoLengthFactor();
            return config.GetSlowMoPoint();
        };
        const std::vector<Engine::ContentError> errors = archive.TakeErrors();
        if (c.accepted) {
            EXPECT_TRUE(errors.empty());
            EXPECT_FLOAT_EQ(value(read), c.value);
        } else {
            // Exactly one error is expected, and it has to name the file and the field, as in
            // "PlayerConfig.json: /moveWalkingSpeed". The size is asserted first because errors[0]
            // is read next.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].ToString().find(std::string("content/Characters/Player/PlayerConfig.json: /") + c.field), std::string::npos)
                << errors[0].ToString();
            // Compared with an untouched PlayerConfig rather than with fixed numbers, so the
            // defaults can be changed without changing the test.
            EXPECT_FLOAT_EQ(value(read), value(defaults));
        }
    }
}

TEST_F(PlayerPartsTest, TheContentConfigurationLoadsWithoutErrors)
{
    std::vector<Engine::ContentError> errors;
    // The cast gives null both when nothing was loaded and when the asset has another type.
    auto asset = std::dynamic_pointer_cast<PlayerConfig>(store->LoadAsset("Characters/Player/PlayerConfig", &errors));
    ASSERT_NE(asset, nullptr);
    // Each error is reported on its own, so one run lists them all.
    for (const Engine::ContentError& error : errors) {
        ADD_FAILURE() << error.ToString();
    }
    EXPECT_EQ(asset->GetAssetPath(), "Characters/Player/PlayerConfig");
    EXPECT_GT(asset->GetMoveWalkingSpeed(), 0.0f);
    EXPECT_LT(asset->GetSlowMoFactor(), 1.0f) << "the shipped tuning makes the jump's slow motion visible";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
