/*
 * Asks the particle system for a callback when it stops and passes each such callback on as an
 * event, so that other objects can react to the end of an effect.
 */
#include "ui/helpers/ParticleSystemInvoker.h"

#include "engine/asset/Archive.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::Tools {

void ParticleSystemInvoker::Awake()
{
    // A reference that is already set wins; the lookup on the owner only fills an empty one.
    if (!_particleSystem) {
        _particleSystem = Owner().GetComponent<Engine::ParticleSystem>();
    }
    if (Engine::ParticleSystem* particles = _particleSystem.Get()) {
        particles->SetStopAction(Engine::EParticleStopAction::CALLBACK);
    }
}

void ParticleSystemInvoker::Visit(Engine::Archive& archive)
{
    archive.Field("particleSystem", _particleSystem);
}

void ParticleSystemInvoker::OnParticleSystemStopped()
{
    if (onStopped.HasSubscribers()) {
        onStopped.Invoke();
    }
}

} // namespace Quillmont::Tools
