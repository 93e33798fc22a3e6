/*
 * Burns a body after it has taken the puppet's pose, leaving the wait to PuppetRampPose.
 */
#include "game/reactions/ramps/PuppetCharacterBurner.h"

#include "game/reactions/bodies/PuppetPoseTransfer.h"
#include "game/reactions/rampedbodies/PuppetRampPose.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void PuppetCharacterBurner::Burn(Engine::PuppetMaster* puppet, std::span<const Engine::Ref<Engine::BaseRenderer>> renderers,
    Engine::Material* material, std::function<void()> startCallback, std::function<void()> finishCallback)
{
    // The template argument is spelled out because `*this` and the member pointer name different
    // classes, so deduction would conflict.
    PuppetRampPose::ThenRamp<CharacterBurner>(*this, puppet, renderers, material, std::move(startCallback), std::move(finishCallback),
        &CharacterBurner::Burn);
}

void PuppetCharacterBurner::CopyBones(const Engine::PuppetMaster& puppet)
{
    PuppetPoseTransfer::CopyBones(Owner(), puppet);
}

} // namespace Quillmont::PulpBlitz::Game
