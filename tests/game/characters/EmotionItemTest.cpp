/*
 * Checks how a character badge chooses the picture for an emotion, in the plain kind that changes
 * at once and in the animated kind that changes part-way through a timed sequence. MakeBadge()
 * builds a badge in code from known pictures and remembers its renderer, and Shown() reads the
 * name of the displayed picture back from there. The animated tests move time on with RunFrames(),
 * while the last test builds its badge from content files so that sprite names go through an
 * atlas.
 */
#include "CharacterFixture.h"

#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/characters/base/AnimatedCharacterEmotionItem.h"
#include "game/characters/base/CharacterEmotionItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class EmotionItemTest : public CharacterFixture {
protected:
    // One blank image serves every picture, because these tests tell sprites apart by name alone.
    static Engine::Sprite Picture(const std::string& name)
    {
        static const auto atlas = std::make_shared<Engine::UiImage>();
        return Engine::Sprite{atlas, name, {}};
    }

    /// A badge with a sprite renderer and pictures: two for HIT, none for DEAD, one default.
    template <class Badge>
    Badge& MakeBadge()
    {
        // The renderer pointer is replaced on each call, so Shown() follows the badge made last.
        // Initialize() is left to the test.
        Engine::SceneObject& object = GetWorld().CreateObject("Badge");
        renderer = &object.AddComponent<Engine::SpriteRenderer>();
        Badge& badge = object.AddComponent<Badge>();
        badge.SetSpriteRenderer(renderer);
        SpritesDictionary sprites;
        sprites[ECharacterEmotion::DEFAULT] = SpritesArray({Picture("calm")});
        sprites[ECharacterEmotion::HIT] = SpritesArray({Picture("ouch"), Picture("ow")});
        // DEAD has an entry with an empty list, whereas HAPPY has no entry at all; the two cases
        // must both leave the picture alone.
        sprites[ECharacterEmotion::DEAD] = SpritesArray();
        badge.SetSprites(std::move(sprites));
        return badge;
    }

    std::string Shown() const { return renderer->GetSprite().name; }

    Engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(EmotionItemTest, AnEmotionShowsOneOfItsPicturesAndOneWithoutPicturesKeepsTheLastOne)
{
    CharacterEmotionItem& badge = MakeBadge<CharacterEmotionItem>();
    badge.Initialize();
    EXPECT_EQ(badge.Emotion(), ECharacterEmotion::DEFAULT);
    EXPECT_EQ(Shown(), "calm");

    // The fixed seed makes the draws repeatable. With two pictures and 40 fair draws, the odds of
    // one never turning up are 2 in 2^40. Setting the same emotion again must draw again, or only
    // one face would be seen.
    Engine::Random::Seed(7);
    std::set<std::string> faces;
    for (int i = 0; i < 40; ++i) {
        badge.SetEmotion(ECharacterEmotion::HIT);
        faces.insert(Shown());
    }
    EXPECT_EQ(faces, (std::set<std::string>{"ouch", "ow"})) << "repeated hits draw from the whole list";

    const std::string before = Shown();
    badge.SetEmotion(ECharacterEmotion::DEAD);
    EXPECT_EQ(badge.Emotion(), ECharacterEmotion::DEAD);
    EXPECT_EQ(Shown(), before) << "an empty list";
    badge.SetEmotion(ECharacterEmotion::HAPPY);
    EXPECT_EQ(badge.Emotion(), ECharacterEmotion::HAPPY);
    EXPECT_EQ(Shown(), before) << "no entry at all";
}

TEST_F(EmotionItemTest, TheAnimatedBadgeSwapsThePictureAtTheHalfWayPoint)
{
    AnimatedCharacterEmotionItem& badge = MakeBadge<AnimatedCharacterEmotionItem>();
    badge.Initialize();
    EXPECT_EQ(badge.GetTransform().LocalScale(), Engine::Vec3(1.0f)) << "a restart sets the scale at once";
    // A frame is 0.02 s, so 60 frames are 1.2 s, enough for the change started by Initialize() to
    // end before the timed part begins.
    RunFrames(60);
    ASSERT_EQ(badge.Emotion(), ECharacterEmotion::DEFAULT);
    ASSERT_EQ(Shown(), "calm");

    badge.SetEmotion(ECharacterEmotion::HIT);
    RunFrames(20); // 0.4 s
    EXPECT_EQ(badge.Emotion(), ECharacterEmotion::DEFAULT) << "the emotion changes only half-way";
    EXPECT_EQ(Shown(), "calm");
    // The badge shrinks towards the swap, so shortly before the half-way point it is already below
    // a fifth of its size.
    EXPECT_LT(badge.GetTransform().LocalScale().x, 0.2f);

    // 26 frames in all, just past the half-way point at 0.5 s. HIT has two pictures and either may
    // be drawn, so the check is only that "calm" is gone.
    RunFrames(6); // 0.52 s
    EXPECT_EQ(badge.Emotion(), ECharacterEmotion::HIT);
    EXPECT_NE(Shown(), "calm");

    RunFrames(25); // 1.02 s
    EXPECT_FALSE(badge.GetChangeSequence().IsActive());
    EXPECT_NEAR(badge.GetTransform().LocalScale().x, 1.0f, 1e-5f);
}

TEST_F(EmotionItemTest, ANewChangeKillsTheRunningOneWithoutFinishingIt)
{
    AnimatedCharacterEmotionItem& badge = MakeBadge<AnimatedCharacterEmotionItem>();
    badge.Initialize();
    RunFrames(60);
    badge.SetEmotion(ECharacterEmotion::HIT);
    // 10 frames are 0.2 s, well before the half-way point, so HIT has not been applied when the
    // next change replaces it.
    RunFrames(10);
    badge.SetEmotion(ECharacterEmotion::DEAD);
    RunFrames(60);
    EXPECT_EQ(badge.Emotion(), ECharacterEmotion::DEAD) << "the killed change never applied HIT at its end";
    EXPECT_EQ(Shown(), "calm") << "DEAD has no pictures, and HIT never showed";
}

TEST_F(EmotionItemTest, SpriteNamesAreLookedUpInTheBadgesAtlas)
{
    Write("Sprites/Faces", R"({"type": "SpriteAtlas", "sprites": [
        {"name": "calm", "size": [16, 16], "shapes": [{"type": "circle", "center": [8, 8], "radius": 6, "fill": "#ffd030"}]},
        {"name": "ouch", "size": [16, 16], "shapes": [{"type": "circle", "center": [8, 8], "radius": 6, "fill": "#ff3030"}]}]})");
    Write("Badges/Face", R"({
        "type": "Template", "name": "Face",
        "components": [
            {"type": "SpriteRenderer"},
            {"type": "CharacterEmotionItem", "spriteRenderer": "#SpriteRenderer", "atlas": "Sprites/Faces",
             "sprites": {"DEFAULT": {"sprites": ["calm"]}, "HIT": {"sprites": ["ouch"]}}}
        ]
    })");
    Engine::SceneObject& object = Instantiate("Badges/Face");
    // MakeBadge() is not used here, so the renderer that Shown() reads has to be set by hand.
    renderer = object.GetComponent<Engine::SpriteRenderer>();
    auto& badge = *object.GetComponent<CharacterEmotionItem>();
    badge.SetEmotion(ECharacterEmotion::HIT);
    EXPECT_EQ(Shown(), "ouch");
    // The name could match without any lookup, so the sprite is also checked to be a usable one.
    EXPECT_TRUE(renderer->GetSprite().IsValid());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
