/*
 * Starts a dissolve after the puppet's next late step, or at once without a puppet.
 * `_pendingPuppet` and `_pendingToken` describe the one waiting handler and are set and cleared
 * together.
 */
#include "game/reactions/ramps/PuppetCharacterDissolver.h"

#include "engine/puppet/PuppetMaster.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void PuppetCharacterDissolver::Dissolve(Engine::PuppetMaster* puppet,
    std::span<const Engine::Ref<Engine::BaseRenderer>> renderers, Engine::Material* material, std::function<void()> callback)
{
    // A newer call replaces one still waiting, whose callback then never runs. A ramp already
    // running is stopped later, by RampAndRelease.
    CancelPending();
    if (puppet == nullptr) {
        Dissolve(renderers, material, std::move(callback));
        return;
    }
    const Engine::Ref<Engine::Material> kept(material);
    _pendingPuppet = Engine::Ref<Engine::PuppetMaster>(puppet);
    _pendingToken = puppet->onPostLateStep.Add(this,
        [this, list = RampRenderers(renderers.begin(), renderers.end()), kept, callback = std::move(callback)] {
            // Runs once: the handler leaves the list before the dissolve starts. Leaving may
            // free this closure, so what it holds is copied out first.
            const RampRenderers renderers = list;
            const Engine::Ref<Engine::Material> material = kept;
            std::function<void()> done = callback;
            CancelPending();
            Dissolve(renderers, material.Get(), std::move(done));
        });
}

void PuppetCharacterDissolver::OnDestroy()
{
    // The waiting handler captures a plain `this`, so it must leave the puppet's list before this
    // component goes.
    CancelPending();
    CharacterDissolver::OnDestroy();
}

void PuppetCharacterDissolver::CancelPending()
{
    // Token 0 stands for no handler, which makes repeated calls harmless.
    if (Engine::PuppetMaster* puppet = _pendingPuppet.Get(); puppet != nullptr && _pendingToken != 0) {
        puppet->onPostLateStep.Remove(_pendingToken);
    }
    _pendingPuppet = {};
    _pendingToken = 0;
}

} // namespace Quillmont::PulpBlitz::Game
