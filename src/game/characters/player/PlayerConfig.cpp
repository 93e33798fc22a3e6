/*
 * Carries the player's tuning between an archive and the config's fields, for reading and writing
 * alike, with `RangedField` guarding each float so that a bad number in the content never replaces
 * a usable one.
 */
#include "game/characters/player/PlayerConfig.h"

#include "engine/asset/Archive.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

namespace Quillmont::PulpBlitz::Game {
namespace {

enum class ERange { POSITIVE, NOT_NEGATIVE, UNIT };

/// Reads `key` into `value`; a value out of `range` is reported and the previous value kept.
void RangedField(Engine::Archive& archive, std::string_view key, float& value, ERange range)
{
    // The copy starts as the current value: when writing, that is what goes out, and when reading,
    // a key that is left out leaves the default in place.
    float read = value;
    archive.Field(key, read);
    if (!archive.IsReading()) {
        return;
    }
    // Tested apart from the range because infinity would pass "above 0" and "0 or more".
    bool ok = std::isfinite(read);
    const char* expected = "a number";
    switch (range) {
    case ERange::POSITIVE:
        ok = ok && read > 0.0f;
        expected = "above 0";
        break;
    case ERange::NOT_NEGATIVE:
        ok = ok && read >= 0.0f;
        expected = "0 or more";
        break;
    case ERange::UNIT:
        ok = ok && read >= 0.0f && read <= 1.0f;
        expected = "within 0 … 1";
        break;
    }
    if (ok) {
        value = read;
        return;
    }
    // Only the rejected field is affected. A `slowMoFactor` of 1.5 over the default 1 reports
    // "must be within 0 … 1; keeping 1".
    archive.ErrorAt(key, fmt::format("must be {}; keeping {:g}", expected, value));
}

} // namespace

void PlayerConfig::Visit(Engine::Archive& archive)
{
    archive.Field("assetPath", _assetPath);
    RangedField(archive, "moveWalkingSpeed", _moveWalkingSpeed, ERange::POSITIVE);
    RangedField(archive, "moveJumpingSpeed", _moveJumpingSpeed, ERange::POSITIVE);
    RangedField(archive, "moveJumpingDuration", _moveJumpingDuration, ERange::POSITIVE);
    RangedField(archive, "moveJumpingPower", _moveJumpingPower, ERange::NOT_NEGATIVE);
    RangedField(archive, "slowMoFactor", _slowMoFactor, ERange::UNIT);
    RangedField(archive, "slowMoLengthFactor", _slowMoLengthFactor, ERange::NOT_NEGATIVE);
    RangedField(archive, "slowMoPoint", _slowMoPoint, ERange::NOT_NEGATIVE);
}

} // namespace Quillmont::PulpBlitz::Game
