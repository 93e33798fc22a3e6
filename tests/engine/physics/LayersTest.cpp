/*
 * Covers the layer table that decides which physics layers collide, first as data and then in a
 * running simulation. The PhysicsLayersTest cases load the game's own file and deliberately bad
 * JSON, and expect errors to be collected in a vector while the usable entries still take effect.
 * LayerMatrixTest hands a table to the physics world and watches balls rest on the ground or fall
 * through it as their layers change.
 */
#include "PhysicsFixture.h"

#include "engine/physics/PhysicsLayers.h"

#include <algorithm>

namespace Quillmont::Engine {
namespace {

using Testing::EBody;
using Testing::PhysicsFixture;

// Matches a part of the message, so a test can pin the file and JSON pointer without repeating the
// whole text.
bool Mentions(const std::vector<std::string>& errors, const std::string& text)
{
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
}

TEST(PhysicsLayersTest, TheGamesLayerFileLoadsCleanly)
{
    std::vector<std::string> errors;
    const PhysicsLayers layers = PhysicsLayers::LoadFile(PB_CONTENT_DIR "/Physics/Layers.json", errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    for (const char* name : {"Default", "Player", "Enemy", "Hostage", "Bullet", "Item", "Zone", "Ragdoll", "Ground", "UI"}) {
        EXPECT_GE(layers.NameToLayer(name), 0) << name;
    }
    const int bullet = layers.NameToLayer("Bullet");
    const int ui = layers.NameToLayer("UI");
    EXPECT_FALSE(layers.Collides(bullet, bullet));
    EXPECT_TRUE(layers.Collides(layers.NameToLayer("Ragdoll"), layers.NameToLayer("Ground")));
    // An empty mask means that UI collides with no layer, itself included.
    EXPECT_EQ(layers.CollisionMask(ui), 0u);
    EXPECT_EQ(layers.GetMask({"Player", "Enemy"}), LayerBit(layers.NameToLayer("Player")) | LayerBit(layers.NameToLayer("Enemy")));
}

TEST(PhysicsLayersTest, BadEntriesAreReportedWithFileAndPointerAndTheRestStillApplies)
{
    std::vector<std::string> errors;
    // Pointers in the messages count from zero: /layers/1 is the second entry, whose index 40 is
    // outside 0..31, and /ignoredPairs/0/1 is the second name of the first pair.
    const PhysicsLayers layers = PhysicsLayers::Parse(R"({
        "layers": [{"index": 8, "name": "Player"}, {"index": 40, "name": "Far"}, {"index": 9, "name": "Player"}, "x"],
        "ignoredPairs": [["Player", "Nope"], ["Player", "Player"], ["Player"]],
        "collidesWithNothing": 3
    })", "content/Physics/Broken.json", errors);
    EXPECT_TRUE(Mentions(errors, "content/Physics/Broken.json: /layers/1/index: expected an integer in 0..31"));
    EXPECT_TRUE(Mentions(errors, "content/Physics/Broken.json: /layers/2/name: 'Player' already names layer 8"));
    EXPECT_TRUE(Mentions(errors, "/layers/3:"));
    EXPECT_TRUE(Mentions(errors, "/ignoredPairs/0/1: unknown layer 'Nope'"));
    EXPECT_TRUE(Mentions(errors, "/ignoredPairs/2: expected two layer names"));
    EXPECT_TRUE(Mentions(errors, "/collidesWithNothing: expected an array"));
    // The first entry to use a name keeps it; the later claim by index 9 is reported and dropped.
    EXPECT_EQ(layers.NameToLayer("Player"), 8);
    // The pair of Player with Player switches off collisions within layer 8. Layer 0 appears in no
    // pair, so the two still collide.
    EXPECT_FALSE(layers.Collides(8, 8)) << "the good pair still applies";
    EXPECT_TRUE(layers.Collides(8, 0));

    errors.clear();
    // Text that does not parse still yields a usable table: Default is layer 0, and layers no file
    // mentioned, such as 3 and 17, collide.
    const PhysicsLayers fallback = PhysicsLayers::Parse("{ not json", "content/Physics/Broken.json", errors);
    EXPECT_TRUE(Mentions(errors, "content/Physics/Broken.json: broken JSON: parse error at line 1"));
    EXPECT_EQ(fallback.NameToLayer("Default"), 0);
    EXPECT_TRUE(fallback.Collides(3, 17));
    errors.clear();
    // 1e400 is too large for a double, so the parser itself fails and the 0..31 check on the index
    // is never reached.
    PhysicsLayers::Parse(R"({"layers": [{"index": 1e400, "name": "Far"}]})", "content/Physics/Broken.json", errors);
    EXPECT_TRUE(Mentions(errors, "content/Physics/Broken.json: broken JSON: number overflow parsing '1e400'"));
    errors.clear();
    PhysicsLayers::Parse("[1, 2]", "content/Physics/Broken.json", errors);
    EXPECT_TRUE(Mentions(errors, "content/Physics/Broken.json: not a JSON object"));
    errors.clear();
    PhysicsLayers::LoadFile(PB_CONTENT_DIR "/Physics/Missing.json", errors);
    EXPECT_TRUE(Mentions(errors, "Missing.json: cannot be read"));
}

class LayerMatrixTest : public PhysicsFixture {
protected:
    static constexpr int PLAYER = 8;
    static constexpr int GHOST = 9;

    // The base constructor has already created the physics world, so the table can be set here.
    // PLAYER and GHOST ignore each other, and the ground is on PLAYER.
    LayerMatrixTest()
    {
        PhysicsLayers layers;
        layers.SetCollides(PLAYER, GHOST, false);
        Physics().SetLayers(layers);
        Ground().SetLayer(PLAYER);
    }
};

TEST_F(LayerMatrixTest, BodiesOnLayersThatIgnoreEachOtherPassThroughAndLayerChangesApplyAtTheNextStep)
{
    SceneObject& solid = Ball("Solid", Vec3(0.0f, 1.0f, 0.0f), 0.5f);
    SceneObject& ghost = Ball("Ghost", Vec3(3.0f, 1.0f, 0.0f), 0.5f);
    ghost.SetLayer(GHOST);
    // 60 steps are 1.2 s, in which free fall covers about 7 m: the ghost ends near y = -6, far
    // past the -2 limit.
    RunSteps(60);
    EXPECT_NEAR(solid.GetTransform().Position().y, 0.5f, 0.01f);
    EXPECT_LT(ghost.GetTransform().Position().y, -2.0f) << "fell through the ground";

    // The ball is already resting on the ground, so the change has to release an existing contact
    // and not just filter new ones.
    solid.SetLayer(GHOST);
    // 30 steps are 0.6 s, or about 1.8 m of fall, which takes the centre from 0.5 to well below 0.
    RunSteps(30);
    EXPECT_LT(solid.GetTransform().Position().y, 0.0f) << "now it falls through too";
}

} // namespace
} // namespace Quillmont::Engine
