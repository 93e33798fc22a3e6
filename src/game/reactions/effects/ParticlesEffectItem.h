#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/reactions/effects/BaseEffectItem.h"

namespace Quillmont::Engine {
class ParticleSystem;
}

namespace Quillmont::PulpBlitz::Game {

/// An effect that lasts as long as its particles: when the particle system has finished its
/// play (emission over, last particle gone) the item switches itself off, which returns it to
/// its pool. A system that never finishes (looping) keeps the item in use until the next level.
///
/// Content: those of `BaseEffectItem`, plus `particleSystem` (its own object's when left out).
/// Main thread only.
class ParticlesEffectItem : public BaseEffectItem {
public:
    void Visit(Engine::Archive& archive) override;
    /// Starts listening to the particle system.
    void Awake() override;

    [[nodiscard]] Engine::ParticleSystem* GetParticleSystem() const;

protected:
    /// The particles have finished: `SetActive(false, false)`.
    virtual void OnParticleSystemComplete();

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
