#include "app/autoplay/AutoplaySkill.h"

namespace Quillmont::Project::Game {

namespace {

struct NamedSkill {
    std::string_view name;
    EAutoplaySkill skill;
    AutoplaySkill settings;
};

// A newcomer takes about a second to find a new enemy and often taps well off its middle, wide
// of the body; a casual player is quicker and closer; the expert is the bot's original play:
// quick reactions and every tap on the body's centre.
constexpr NamedSkill Skills[] = {
    {"novice", EAutoplaySkill::NOVICE, {0.8, 1.2, 0.8, 0.75}},
    {"casual", EAutoplaySkill::CASUAL, {0.45, 0.7, 0.6, 0.4}},
    {"expert", EAutoplaySkill::EXPERT, {0.2, 0.45, 0.5, 0.0}},
};

} // namespace

AutoplaySkill AutoplaySkill::Of(EAutoplaySkill skill)
{
    for (const NamedSkill& named : Skills) {
        if (named.skill == skill) {
            return named.settings;
        }
    }
    return {};
}

std::optional<EAutoplaySkill> AutoplaySkill::Parse(std::string_view name)
{
    for (const NamedSkill& named : Skills) {
        if (named.name == name) {
            return named.skill;
        }
    }
    return std::nullopt;
}

} // namespace Quillmont::Project::Game
