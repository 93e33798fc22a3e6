#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "game/reactions/ramps/CharacterDissolver.h"

namespace Quillmont::Engine {
class PuppetMaster;
}

namespace Quillmont::PulpBlitz::Game {

/// The dissolver of a ragdoll character: the dissolve starts at the puppet's next late step,
/// once the ragdoll has settled its pose for the frame. No pose is copied: the renderers are
/// the character's own and already follow the ragdoll. A second request before that step
/// replaces the first. Main thread only.
class PuppetCharacterDissolver : public CharacterDissolver {
public:
    using CharacterDissolver::Dissolve;
    /// Without a puppet the plain dissolve at once.
    virtual void Dissolve(Engine::PuppetMaster* puppet, std::span<const Engine::Ref<Engine::BaseRenderer>> renderers,
        Engine::Material* material, std::function<void()> callback);

    void OnDestroy() override;

private:
    void CancelPending();

    Engine::Ref<Engine::PuppetMaster> _pendingPuppet;
    Engine::EventToken _pendingToken = 0;
};

} // namespace Quillmont::PulpBlitz::Game
