/*
 * Checks when an explosion moves a body and how its force reaches the muscles of a puppet. The
 * damage decides: the body is pushed only if that very blast killed the character. Simple
 * characters are judged by their rigid body's velocity one frame later, while puppets use a
 * recording item that stores each shove, so force, position and pin loss can be compared without
 * simulating the result.
 */
#include "ReactionsFixture.h"

#include "game/reactions/hits/ExplosibleCharacterItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class ExplosionTest : public ReactionsFixture {};

TEST_F(ExplosionTest, OnlyALethalBlastThrowsTheBody)
{
    struct Case {
        const char* name;
        bool deadBefore;
        float damage;
        float healthAfter; // of 3
        bool thrown;
    };
    // NaN compares false with every number: a check for `damage <= 0` would not catch it, while
    // requiring `damage > 0` does.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"no damage does nothing to a living character", false, 0.0f, 3.0f, false},
        {"negative damage does nothing", false, -4.0f, 3.0f, false},
        {"damage that is not a number does nothing", false, nan, 3.0f, false},
        {"a blast it survives hurts but does not throw", false, 1.0f, 2.0f, false},
        {"a lethal blast throws", false, 3.0f, 0.0f, true},
        {"a dead character is left alone", true, 3.0f, 0.0f, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReactionsTestCharacter& character = MakeCharacter(3.0f,
            R"({"type": "ExplosibleCharacterItem", "characterController": "#ReactionsTestCharacter", "rigidbody": "#Rigidbody"},
               {"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.5})",
            "Hero" + std::to_string(n));
        // Characters stand 10 units apart. With the blast centre 1 unit to the -x side, the
        // nearest older body is 9 away, beyond the radius of 5. `n` is increased here, after the
        // name above has used it.
        character.GetTransform().SetPosition(Engine::Vec3(10.0f * static_cast<float>(n++), 0.0f, 0.0f));
        if (c.deadBefore) {
            character.AddDamage(10.0f);
        }
        // With the centre on the -x side, a throw must show as positive x velocity.
        const Engine::Vec3 centre = character.GetTransform().Position() - Engine::Vec3(1.0f, 0.0f, 0.0f);
        auto& item = *character.Owner().GetComponent<ExplosibleCharacterItem>();
        RunFrames(2); // the body takes part in a physics step before the blast

        static_cast<IExplosibleItem&>(item).Explosion(200.0f, centre, 5.0f, c.damage);
        RunFrames(1);

        EXPECT_FLOAT_EQ(character.GetHealth(), c.healthAfter);
        const Engine::Vec3 velocity = character.Owner().GetComponent<Engine::Rigidbody>()->Velocity();
        if (c.thrown) {
            EXPECT_GT(velocity.x, 0.1f) << "away from the centre";
        } else {
            // Exact zero can be expected because the template turns gravity off.
            EXPECT_EQ(velocity, Engine::Vec3(0.0f));
        }
    }
}

TEST_F(ExplosionTest, ALethalBlastShovesEveryMuscleWithinItsRadiusAwayFromItsCentre)
{
    ReactionsTestCharacter& character =
        MakeCharacter(1.0f, R"({"type": "RecordingPuppetBlastItem", "characterController": "#ReactionsTestCharacter"})");
    auto& item = *character.Owner().GetComponent<RecordingPuppetBlastItem>();
    const Engine::Vec3 centre(1.0f, 0.0f, 0.0f);
    // The distances are 0.5 for near, 2.0 for edge, 2.5 for far, 0.5 for cut and 0 for middle.
    // With a radius of 2 just far is out of range, and edge shows that the limit itself counts as
    // inside.
    Engine::SceneObject& near = MakeBody("Near", centre + Engine::Vec3(0.0f, 0.5f, 0.0f));
    Engine::SceneObject& edge = MakeBody("Edge", centre + Engine::Vec3(0.0f, 0.0f, -2.0f));
    Engine::SceneObject& far = MakeBody("Far", centre + Engine::Vec3(2.5f, 0.0f, 0.0f));
    Engine::SceneObject& cut = MakeBody("Cut", centre + Engine::Vec3(0.5f, 0.0f, 0.0f));
    Engine::SceneObject& middle = MakeBody("Middle", centre);
    item.muscles = {MuscleOf(near, 0, Engine::EMuscleGroup::HIPS), MuscleOf(edge, 1, Engine::EMuscleGroup::HEAD),
        MuscleOf(far, 2, Engine::EMuscleGroup::ARM), MuscleOf(cut, 3, Engine::EMuscleGroup::HAND),
        MuscleOf(middle, 4, Engine::EMuscleGroup::SPINE)};
    // Destroyed after the muscle list was built, so the list still has an entry for a body that is
    // gone. At 0.5 it would be in range, so its absence from the hits comes from the destruction
    // alone.
    GetWorld().DestroyImmediate(cut);

    static_cast<IExplosibleItem&>(item).Explosion(30.0f, centre, 2.0f, 1.0f);

    ASSERT_EQ(item.hits.size(), 3u) << "near, the one exactly at the radius and the one at the centre";
    EXPECT_EQ(item.hits[0].muscleIndex, 0);
    EXPECT_NEAR(glm::length(item.hits[0].force - Engine::Vec3(0.0f, 30.0f, 0.0f)), 0.0f, 1e-4f) << "full force, no falloff";
    EXPECT_EQ(item.hits[1].muscleIndex, 1);
    // This muscle is four times farther away than the first, yet gets the same 30.
    EXPECT_NEAR(glm::length(item.hits[1].force - Engine::Vec3(0.0f, 0.0f, -30.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(item.hits[2].muscleIndex, 4);
    EXPECT_TRUE(std::isfinite(item.hits[2].force.x) && std::isfinite(item.hits[2].force.y)) << "no direction is no NaN";
    // The offset from the centre is zero here, so plainly normalising it would divide by zero. The
    // full 30 is still expected, but the direction is left open.
    EXPECT_NEAR(glm::length(item.hits[2].force), 30.0f, 1e-4f);
    for (const RecordedMuscleHit& hit : item.hits) {
        EXPECT_EQ(hit.position, centre) << "the blast centre, not the muscle";
        EXPECT_FLOAT_EQ(hit.unPin, 100.0f) << "the default pin loss";
    }
}

TEST_F(ExplosionTest, APuppetBlastItSurvivesShovesNoMuscle)
{
    ReactionsTestCharacter& character = MakeCharacter(3.0f,
        R"({"type": "RecordingPuppetBlastItem", "characterController": "#ReactionsTestCharacter", "unpin": 40})");
    auto& item = *character.Owner().GetComponent<RecordingPuppetBlastItem>();
    Engine::SceneObject& hips = MakeBody("Hips", Engine::Vec3(0.0f, 1.0f, 0.0f));
    item.muscles = {MuscleOf(hips, 0, Engine::EMuscleGroup::HIPS)};

    // The hips are 1 unit away, well within the radius of 5, so the empty list comes from survival
    // and not from range: 3 - 1 leaves 2 health.
    static_cast<IExplosibleItem&>(item).Explosion(30.0f, Engine::Vec3(0.0f), 5.0f, 1.0f);
    EXPECT_TRUE(item.hits.empty());
    EXPECT_FLOAT_EQ(character.GetHealth(), 2.0f);

    static_cast<IExplosibleItem&>(item).Explosion(30.0f, Engine::Vec3(0.0f), 5.0f, 2.0f);
    // The second blast takes the remaining 2 health. One hit in total confirms that the first
    // blast added none, and its 40 comes from "unpin" in the template instead of the default 100.
    ASSERT_EQ(item.hits.size(), 1u);
    EXPECT_FLOAT_EQ(item.hits[0].unPin, 40.0f);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
