/*
 * Passes both delays through one helper that lets a read value reach its member only after a range
 * check.
 */
#include "game/levels/config/GameConfigs.h"

#include "game/levels/config/ConfigArchive.h"

#include <cmath>

namespace Quillmont::PulpBlitz::Game {

namespace {
// A wait cannot be negative; keeping the default beats a loop that never waits.
void ReadDelay(Engine::Archive& archive, std::string_view key, float& value)
{
    // Works on a copy, so a rejected -1 for the levels delay leaves the default 2 in place.
    float read = value;
    archive.Field(key, read);
    // NaN equals nothing, so it gets past this early return and is caught below.
    if (!archive.IsReading() || read == value) {
        return;
    }
    if (!std::isfinite(read) || read < 0.0f) {
        archive.ErrorAt(key, "a delay is zero or more seconds, not " + std::to_string(read));
        return;
    }
    value = read;
}
} // namespace

void GameConfigs::Visit(Engine::Archive& archive)
{
    ReportUnknownFields(archive, {"type", "levelsChangeDelay", "stagesChangeDelay"}, "GameConfigs");
    ReadDelay(archive, "levelsChangeDelay", _levelsChangeDelay);
    ReadDelay(archive, "stagesChangeDelay", _stagesChangeDelay);
}

} // namespace Quillmont::PulpBlitz::Game
