/*
 * Checks how an autoplay skill turns into behaviour: a name is parsed to a skill, the skill yields
 * a set of numbers, and those numbers bound the reaction delays and the aim error. The delays and
 * offsets come from seeded generators that move on with each draw, so a sequence depends on its
 * seed and on how many values were taken before. The tests therefore build a fresh generator for
 * each sequence they compare. Some expectations are exact, while those on spread are statistical
 * with a fixed seed.
 */
#include "app/autoplay/AutoplayAimError.h"
#include "app/autoplay/AutoplayReactionTimer.h"
#include "app/autoplay/AutoplaySkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillmont::Project::Game {
namespace {

// Parsing is case-sensitive and trims nothing: "Expert" and "novice " give no skill rather than a
// near match.
TEST(AutoplaySkill, NamesReadAsTheirSkillAndNothingElseDoes)
{
    const struct {
        std::string name;
        std::optional<EAutoplaySkill> skill;
    } cases[] = {
        {"novice", EAutoplaySkill::NOVICE},
        {"casual", EAutoplaySkill::CASUAL},
        {"expert", EAutoplaySkill::EXPERT},
        {"Expert", std::nullopt},
        {"", std::nullopt},
        {"pro", std::nullopt},
        {"novice ", std::nullopt},
    };
    for (const auto& c : cases) {
        // The quotes in the message make a trailing space or an empty name visible when a case
        // fails.
        EXPECT_EQ(AutoplaySkill::Parse(c.name), c.skill) << "'" << c.name << "'";
    }
}

TEST(AutoplaySkill, TheExpertIsTheOriginalBotAndEachLowerSkillIsSlowerAndLessAccurate)
{
    const AutoplaySkill expert = AutoplaySkill::Of(EAutoplaySkill::EXPERT);
    EXPECT_EQ(expert.reactionMinimumSeconds, AutoplayReactionTimer::MinimumSeconds);
    EXPECT_EQ(expert.reactionMaximumSeconds, AutoplayReactionTimer::MaximumSeconds);
    EXPECT_EQ(expert.throwIntervalSeconds, 0.5) << "the time a throw takes to land";
    EXPECT_EQ(expert.aimErrorWidths, 0.0);

    const AutoplaySkill order[] = {AutoplaySkill::Of(EAutoplaySkill::NOVICE), AutoplaySkill::Of(EAutoplaySkill::CASUAL), expert};
    // Compares neighbours only, novice with casual and casual with expert; the stop at i + 1 keeps
    // order[i + 1] inside the array.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_GT(order[i].reactionMinimumSeconds, order[i + 1].reactionMinimumSeconds) << i;
        EXPECT_GT(order[i].reactionMaximumSeconds, order[i + 1].reactionMaximumSeconds) << i;
        EXPECT_GT(order[i].throwIntervalSeconds, order[i + 1].throwIntervalSeconds) << i;
        EXPECT_GT(order[i].aimErrorWidths, order[i + 1].aimErrorWidths) << i;
    }
    // A newcomer needs about a second to find a new enemy.
    EXPECT_GE(order[0].reactionMinimumSeconds, 0.8);
    EXPECT_LE(order[0].reactionMaximumSeconds, 1.2);
}

TEST(AutoplaySkill, ReactionDelaysStayInTheSkillsRange)
{
    for (const EAutoplaySkill skill : {EAutoplaySkill::NOVICE, EAutoplaySkill::CASUAL, EAutoplaySkill::EXPERT}) {
        const AutoplaySkill settings = AutoplaySkill::Of(skill);
        AutoplayReactionTimer timer(11, settings.reactionMinimumSeconds, settings.reactionMaximumSeconds);
        // Both start beyond any plausible delay, so the first draw replaces them.
        double low = 1.0e9;
        double high = -1.0e9;
        for (int i = 0; i < 1000; ++i) {
            const double delay = timer.NextDelay();
            low = std::min(low, delay);
            high = std::max(high, delay);
        }
        EXPECT_GE(low, settings.reactionMinimumSeconds);
        EXPECT_LE(high, settings.reactionMaximumSeconds);
        const double span = settings.reactionMaximumSeconds - settings.reactionMinimumSeconds;
        // Staying in range is not enough, as a constant delay would pass. For a range of 0.8 to
        // 1.2 the span is 0.4, so the lowest draw must fall below 0.82 and the highest rise above
        // 1.18.
        EXPECT_LT(low, settings.reactionMinimumSeconds + 0.05 * span) << "the whole range is used";
        EXPECT_GT(high, settings.reactionMaximumSeconds - 0.05 * span);
    }
}

TEST(AutoplaySkill, TheExpertRangeGivesTheDelaysTheBotAlwaysDrew)
{
    // Saved runs and the behaviour fingerprint depend on these exact numbers.
    AutoplayReactionTimer defaults(1);
    AutoplayReactionTimer expert(1, AutoplaySkill::Of(EAutoplaySkill::EXPERT).reactionMinimumSeconds,
        AutoplaySkill::Of(EAutoplaySkill::EXPERT).reactionMaximumSeconds);
    for (int i = 0; i < 20; ++i) {
        // Both timers share seed 1 and advance one draw per turn, so a different bound or an extra
        // draw shows at the first index it touches.
        EXPECT_EQ(defaults.NextDelay(), expert.NextDelay()) << i;
    }
}

// Builds a new generator on each call, so two calls with equal arguments start from the same
// state.
std::vector<Engine::Vec2> Offsets(std::uint64_t seed, double widths, float widthPixels, int count)
{
    AutoplayAimError error(seed, widths);
    std::vector<Engine::Vec2> offsets;
    for (int i = 0; i < count; ++i) {
        offsets.push_back(error.NextOffset(widthPixels));
    }
    return offsets;
}

TEST(AutoplayAimError, NoErrorOrNoWidthAimsTrue)
{
    // NaN fails every ordered comparison, so a guard that only asks whether the width is at or
    // below zero would let it through. Spelling out the first pair fixes the element type for the
    // braced ones after it.
    for (const auto& [widths, pixels] : {std::pair{0.0, 50.0f}, {-1.0, 50.0f}, {0.75, 0.0f}, {0.75, -3.0f},
             {0.75, std::numeric_limits<float>::quiet_NaN()}, {0.75, std::numeric_limits<float>::infinity()}}) {
        for (const Engine::Vec2& offset : Offsets(5, widths, pixels, 20)) {
            EXPECT_EQ(offset, Engine::Vec2(0.0f)) << widths << " widths of " << pixels << " px";
        }
    }
}

TEST(AutoplayAimError, TapsSpreadEvenlyOverTheDiscAndRepeatWithTheSeed)
{
    const float width = 40.0f;
    const double widths = 0.75;
    const std::vector<Engine::Vec2> offsets = Offsets(9, widths, width, 4000);
    const float radius = static_cast<float>(widths) * width;
    int innerHalf = 0;
    int right = 0;
    for (const Engine::Vec2& offset : offsets) {
        const float distance = glm::length(offset);
        // The radius is 0.75 * 40 = 30 px; the factor allows 0.003 px for float rounding.
        EXPECT_LE(distance, radius * 1.0001f);
        // Half the radius encloses (15 / 30)² = 0.25 of the area. Drawing the distance evenly
        // instead of the area would put half the taps here.
        innerHalf += distance <= radius * 0.5f ? 1 : 0;
        right += offset.x > 0.0f ? 1 : 0;
    }
    // Even over the area: a quarter of the taps fall inside half the radius, half on each side.
    EXPECT_NEAR(innerHalf / 4000.0, 0.25, 0.03);
    // With 4000 even taps the standard deviation of this share is about 0.008, so 0.03 leaves room
    // for chance but not for a lopsided spread.
    EXPECT_NEAR(right / 4000.0, 0.5, 0.03);
    EXPECT_EQ(offsets, Offsets(9, widths, width, 4000));
    EXPECT_NE(offsets, Offsets(10, widths, width, 4000));
}

} // namespace
} // namespace Quillmont::Project::Game
