/*
 * Ties the item's active state to its particle system: Awake settles which system to use and
 * listens for its stop, and the stop switches the item off.
 */
#include "game/reactions/effects/ParticlesEffectItem.h"

#include "engine/asset/Archive.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::PulpBlitz::Game {

void ParticlesEffectItem::Visit(Engine::Archive& archive)
{
    BaseEffectItem::Visit(archive);
    archive.Field("particleSystem", _particleSystem);
}

void ParticlesEffectItem::Awake()
{
    if (!_particleSystem) {
        _particleSystem = Engine::Ref<Engine::ParticleSystem>(Owner().GetComponent<Engine::ParticleSystem>());
    }
    // With no system in the content or on the owner nothing is subscribed, so no stop will switch
    // this item off.
    if (Engine::ParticleSystem* particles = _particleSystem.Get()) {
        _subscriptions.Subscribe(particles->onStopped, this, &ParticlesEffectItem::OnParticleSystemComplete);
    }
}

Engine::ParticleSystem* ParticlesEffectItem::GetParticleSystem() const
{
    return _particleSystem.Get();
}

void ParticlesEffectItem::OnParticleSystemComplete()
{
    SetActive(false, false);
}

} // namespace Quillmont::PulpBlitz::Game
