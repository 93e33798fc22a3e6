/*
 * Reads or writes a sound's id and its clip list through one archive routine.
 */
#include "services/settings/SoundConfig.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void SoundConfig::Visit(Engine::Archive& archive)
{
    archive.Field("soundId", _soundId);
    archive.Field("audioClips", _audioClips);
}

} // namespace Quillmont::PulpBlitz::Game
