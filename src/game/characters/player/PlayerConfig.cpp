/*
 * Loads the player's tuning values, passing each number through a range check that matches its
 * use. Speeds and the jump duration must be above 0, because distances are divided by the speeds
 * and the duration is a tween length.
 */
#include "game/characters/player/PlayerConfig.h"

#include "engine/asset/Archive.h"
#include "game/levels/config/ConfigArchive.h"

namespace Quillmont::PulpBlitz::Game {

void PlayerConfig::Visit(Engine::Archive& archive)
{
    archive.Field("assetPath", _assetPath);
    ReadRangedField(archive, "moveWalkingSpeed", _moveWalkingSpeed, EConfigRange::POSITIVE);
    ReadRangedField(archive, "moveJumpingSpeed", _moveJumpingSpeed, EConfigRange::POSITIVE);
    ReadRangedField(archive, "moveJumpingDuration", _moveJumpingDuration, EConfigRange::POSITIVE);
    // Zero is accepted here, unlike for the speeds: it gives a jump with no height.
    ReadRangedField(archive, "moveJumpingPower", _moveJumpingPower, EConfigRange::NOT_NEGATIVE);
    ReadRangedField(archive, "slowMoFactor", _slowMoFactor, EConfigRange::UNIT);
    ReadRangedField(archive, "slowMoLengthFactor", _slowMoLengthFactor, EConfigRange::NOT_NEGATIVE);
    ReadRangedField(archive, "slowMoPoint", _slowMoPoint, EConfigRange::NOT_NEGATIVE);
}

} // namespace Quillmont::PulpBlitz::Game
