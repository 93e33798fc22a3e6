#pragma once

namespace Quillmont::Engine {

/// Implemented by components that want to hear when a particle system on the same object has
/// finished: its stop action is `CALLBACK`, emission has ended (or `Stop` was called) and its
/// last particle has died. Called once per play, on the main thread, during `Update`.
class IParticleSystemStoppedReceiver {
public:
    virtual ~IParticleSystemStoppedReceiver() = default;
    virtual void OnParticleSystemStopped() = 0;
};

} // namespace Quillmont::Engine
