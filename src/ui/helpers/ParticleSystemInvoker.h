#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/render/IParticleSystemStoppedReceiver.h"
#include "engine/scene/Component.h"

namespace Quillmont::Engine {
class ParticleSystem;
}

namespace Quillmont::Tools {

/// Raises `onStopped` when the particle system beside it has stopped and its last particle
/// died.
class ParticleSystemInvoker : public Engine::Component, public Engine::IParticleSystemStoppedReceiver {
public:
    Engine::Event<> onStopped;

    void Awake() override;
    void Visit(Engine::Archive& archive) override;
    void OnParticleSystemStopped() override;

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

} // namespace Quillmont::Tools
