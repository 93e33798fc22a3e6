#pragma once

#include "game/reactions/ramps/CharacterFreezer.h"

namespace Quillmont::Engine {
class PuppetMaster;
}

namespace Quillmont::PulpBlitz::Game {

/// The freezer of a ragdoll character's body: the body first takes over the ragdoll's pose and
/// motion of the puppet's next late step, then the ramp runs. Main thread only.
class PuppetCharacterFreezer : public CharacterFreezer {
public:
    using CharacterFreezer::Freeze;
    /// Waits for the pose (none without a puppet), then the plain ramp.
    virtual void Freeze(Engine::PuppetMaster* puppet, std::span<const Engine::Ref<Engine::BaseRenderer>> renderers,
        Engine::Material* material, std::function<void()> startCallback, std::function<void()> finishCallback);
    /// This body at the puppet's pose and motion.
    void CopyBones(const Engine::PuppetMaster& puppet);
};

} // namespace Quillmont::PulpBlitz::Game
