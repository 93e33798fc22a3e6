#pragma once

#include "engine/mesh/Bounds.h"
#include "engine/object/Event.h"
#include "engine/render/BaseRenderer.h"
#include "engine/render/ParticleSettings.h"

#include <cstdint>
#include <vector>

namespace Quillmont::Engine {

/// CPU-simulated billboard particles: bursts and a steady rate, lifetime, speed, gravity, drag,
/// colour and size over life. Simulated in `Update` in scaled time (frozen at time scale 0),
/// also when headless, so game logic waiting for it behaves the same without a window. Drawn
/// as camera-facing quads with the default soft-dot particle material unless slot 0 is set.
///
/// A play ends when emission is over (a non-looping system reached its duration, or `Stop`)
/// and the last particle has died; then, once per play, `onStopped` is raised and the stop
/// action runs (`CALLBACK` calls `OnParticleSystemStopped` on every component of this object
/// implementing `IParticleSystemStoppedReceiver`).
class ParticleSystem : public BaseRenderer {
public:
    ParticleSystem();

    [[nodiscard]] ParticleSettings& Settings() { return _settings; }
    [[nodiscard]] const ParticleSettings& Settings() const { return _settings; }
    void SetSettings(const ParticleSettings& settings) { _settings = settings; }
    [[nodiscard]] EParticleStopAction StopAction() const { return _settings.stopAction; }
    void SetStopAction(EParticleStopAction action) { _settings.stopAction = action; }

    /// Starts a play from time 0. Does nothing while already emitting; after `Stop` it starts
    /// a new play (live particles carry on).
    void Play();
    /// Ends emission; `clear` also removes the live particles. The play then finishes (and
    /// notifies) at the next update once no particle is left.
    void Stop(bool clear = false);
    /// Removes the live particles, leaving emission as it is.
    void Clear();
    /// Emits `count` particles now, outside of any play's emission.
    void Emit(int count);

    /// Emitting or with live particles from the current play.
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    [[nodiscard]] bool IsAlive() const { return _emitting || !_particles.empty(); }
    [[nodiscard]] std::size_t ParticleCount() const { return _particles.size(); }
    /// Seconds into the current loop.
    [[nodiscard]] float PlayTime() const { return _time; }

    /// Raised once per play when it finishes.
    Event<> onStopped;

    /// Gravity particles fall with (times their modifier); default (0, -9.81, 0).
    [[nodiscard]] static Vec3 Gravity() { return _gravity; }
    static void SetGravity(const Vec3& gravity) { _gravity = gravity; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Content fields: those of `BaseRenderer` and of `ParticleSettings`.
    void Visit(Archive& archive) override;

    [[nodiscard]] Bounds WorldBounds() const override;
    void Collect(RenderCollector& collector) override;

    /// Advances the system by `seconds` (what `Update` does with the frame's delta).
    void Simulate(float seconds);

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        Color color;
    };

    void EmitDuring(float from, float to);
    void Spawn(int count);
    [[nodiscard]] float Random01();
    void Finish();

    static inline Vec3 _gravity{0.0f, -9.81f, 0.0f};

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::vector<std::uint32_t> _drawOrder;
    std::vector<float> _drawDepth;
    Bounds _bounds;
    float _time = 0.0f;
    float _rateCarry = 0.0f;
    std::uint32_t _random = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _notifyPending = false;
};

} // namespace Quillmont::Engine
