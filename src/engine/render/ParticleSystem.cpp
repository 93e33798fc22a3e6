/*
 * Advances a pool of billboard particles on the CPU and turns the live ones into camera-facing
 * quads. Each step in `Simulate` ages and moves existing particles, emits new ones over the
 * elapsed part of the loop, refits the bounds and then checks whether the play is over. `Play` and
 * `Stop` only set flags; the end of a play is detected in `Simulate`, which calls `Finish`.
 * Positions and velocities are kept in object or world space according to the `space` setting, so
 * spawning, bounds and drawing must all agree on it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/asset/Archive.h"
#include "engine/render/BuiltinAssets.h"
#include "engine/render/IParticleSystemStoppedReceiver.h"
#include "engine/render/Material.h"
#include "engine/render/RenderCollector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillmont::Engine {

namespace {

// Floor for the loop length, so that a zero or negative duration still lets the loop in `Simulate`
// use up time.
constexpr float MinDuration = 0.01f;

} // namespace

ParticleSystem::ParticleSystem()
    : BaseRenderer(ERendererKind::PARTICLES)
{
}

float ParticleSystem::Random01()
{
    // State 0 means "not seeded yet". Xorshift maps 0 to 0 and non-zero to non-zero, so the seed
    // must not be 0, and the setting is read only at the first draw: later plays carry on the same
    // sequence.
    if (_random == 0) {
        const std::uint32_t seed = _settings.seed != 0 ? _settings.seed : static_cast<std::uint32_t>(InstanceId()) * 2654435761u;
        _random = seed != 0 ? seed : 0x9E3779B9u;
    }
    // xorshift32: fast, repeatable, plenty for particles.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits fit a float exactly, so the result is in [0, 1) and never rounds up to 1.
    return static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::OnEnable()
{
    BaseRenderer::OnEnable();
    // `OnDisable` has ended any emission, so re-enabling starts a new play from time 0 instead of
    // resuming the old one.
    if (_settings.playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable()
{
    BaseRenderer::OnDisable();
    // A hidden system neither keeps old particles for its next showing nor reports a play
    // that was cut short.
    _particles.clear();
    _emitting = false;
    _playing = false;
    _notifyPending = false;
}

void ParticleSystem::Visit(Archive& archive)
{
    BaseRenderer::Visit(archive);
    _settings.Visit(archive);
}

void ParticleSystem::Play()
{
    // Neither the particles nor the random state are reset below. If an earlier play is still
    // waiting for its last particle, the two share one pending notification.
    if (_emitting) {
        return;
    }
    _time = 0.0f;
    _rateCarry = 0.0f;
    _emitting = true;
    _playing = true;
    _notifyPending = true;
}

void ParticleSystem::Stop(bool clear)
{
    _emitting = false;
    if (clear) {
        _particles.clear();
    }
}

void ParticleSystem::Clear()
{
    _particles.clear();
}

// Leaves the play flags alone: particles emitted while idle raise no `onStopped`, but those
// emitted during a play delay its finish until they die.
void ParticleSystem::Emit(int count)
{
    Spawn(count);
}

void ParticleSystem::Update()
{
    const Time& time = Time::Current();
    Simulate(_settings.useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void ParticleSystem::Simulate(float seconds)
{
    const float dt = std::max(seconds, 0.0f) * _settings.simulationSpeed;
    // Existing particles first; the ones born in this step start at age 0.
    const Vec3 gravity = _gravity * _settings.gravityModifier;
    // Clamped so that strong drag or a long step stops a particle rather than reversing it. With
    // drag 2 and dt 0.1, 0.8 of the velocity is kept.
    const float keep = std::clamp(1.0f - _settings.drag * dt, 0.0f, 1.0f);
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // Removal fills the gap with the last particle, so order is not kept. `i` stays put
            // because the particle moved here has not had its step yet.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        ++i;
    }

    if (_emitting) {
        const float duration = std::max(_settings.duration, MinDuration);
        // With duration 5, `_time` 4.9 and dt 0.3, a looping system emits for [4.9, 5), wraps to 0
        // and emits for [0, 0.2). At most 64 pieces are handled per step; the rest of a longer one
        // is dropped.
        float remaining = dt;
        // A long step may cross the end of one or more loops; emit for each piece.
        for (int guard = 0; guard < 64; ++guard) {
            const float end = _time + remaining;
            if (end < duration) {
                EmitDuring(_time, end);
                _time = end;
                break;
            }
            EmitDuring(_time, duration);
            remaining = end - duration;
            if (!_settings.looping) {
                _time = duration;
                _emitting = false;
                break;
            }
            _time = 0.0f;
        }
    }

    // Fitted after emission so that newborn particles count. The box is in simulation space, and
    // goes stale when no particle is left, which `WorldBounds` checks first.
    if (!_particles.empty()) {
        Vec3 lo = _particles.front().position;
        Vec3 hi = lo;
        float largest = 0.0f;
        for (const Particle& p : _particles) {
            lo = glm::min(lo, p.position);
            hi = glm::max(hi, p.position);
            largest = std::max(largest, p.size);
        }
        _bounds = Bounds::FromMinMax(lo, hi);
        _bounds.extents += Vec3(largest);
    }

    if (_notifyPending && !_emitting && _particles.empty()) {
        Finish();
    }
}

void ParticleSystem::EmitDuring(float from, float to)
{
    if (to <= from) {
        return;
    }
    // The fraction carries over between steps, so low rates work at high frame rates. At 10 per
    // second and steps of 0.016 s, each adds 0.16; the seventh reaches 1.12, spawns one and keeps
    // 0.12.
    _rateCarry += _settings.rateOverTime * (to - from);
    const int steady = static_cast<int>(std::floor(_rateCarry));
    _rateCarry -= static_cast<float>(steady);
    int count = steady;
    for (const ParticleBurst& burst : _settings.bursts) {
        for (int k = 0; k < std::max(burst.cycles, 1); ++k) {
            const float at = burst.time + static_cast<float>(k) * burst.interval;
            // The interval is half-open, so a burst on the border of two pieces fires once. Time
            // 1, 3 cycles and interval 0.5 give bursts at 1, 1.5 and 2.
            if (at >= from && at < to) {
                count += burst.count;
            }
        }
    }
    Spawn(count);
}

void ParticleSystem::Spawn(int count)
{
    const auto capacity = static_cast<std::size_t>(std::max(_settings.maxParticles, 0));
    const Transform& transform = GetTransform();
    const bool world = _settings.space == EParticleSpace::WORLD;
    const Mat4& toWorld = transform.LocalToWorld();
    const Quat rotation = transform.Rotation();
    constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
    // Particles beyond the capacity are dropped, not queued for later.
    for (int n = 0; n < count && _particles.size() < capacity; ++n) {
        Vec3 position(0.0f);
        Vec3 direction(0.0f, 0.0f, 1.0f);
        // All three are drawn whatever the shape needs, so every particle takes seven random
        // values and changing the shape does not shift the rest of the sequence.
        const float u = Random01();
        const float v = Random01();
        const float w = Random01();
        switch (_settings.shape) {
        case EParticleShape::POINT:
        case EParticleShape::SPHERE:
        case EParticleShape::HEMISPHERE: {
            // A uniform z with a uniform angle spreads directions evenly over the sphere, without
            // crowding at the poles. For u = 0.25, z is 0.5 and the ring radius about 0.87.
            const float z = 1.0f - 2.0f * u;
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            const float angle = TwoPi * v;
            direction = {ring * std::cos(angle), ring * std::sin(angle), z};
            if (_settings.shape == EParticleShape::HEMISPHERE) {
                direction.z = std::abs(direction.z);
            }
            if (_settings.shape != EParticleShape::POINT) {
                // The cube root fills the volume evenly: w = 0.125 lands at half the radius, which
                // encloses an eighth of the volume.
                position = direction * (_settings.shapeRadius * std::cbrt(w));
            }
            break;
        }
        case EParticleShape::CONE: {
            const float angle = TwoPi * u;
            // The square root fills the disc evenly by area: v = 0.25 lands at half the radius.
            const float along = std::sqrt(v);
            const Vec2 disc(std::cos(angle) * along, std::sin(angle) * along);
            position = Vec3(disc * _settings.shapeRadius, 0.0f);
            // The disc point also sets the tilt, so the centre flies straight and the rim at the
            // full angle. At 25 degrees the rim's slope is 0.47. The clamp keeps the tangent
            // finite.
            const float spread = std::tan(glm::radians(std::clamp(_settings.shapeAngle, 0.0f, 89.0f)));
            direction = glm::normalize(Vec3(disc * spread, 1.0f));
            break;
        }
        }
        Particle p{};
        // Kept above zero because `Collect` divides age by lifetime.
        p.lifetime = std::max(_settings.startLifetime.At(Random01()), 1e-4f);
        const float speed = _settings.startSpeed.At(Random01());
        p.size = _settings.startSize.At(Random01());
        p.rotation = glm::radians(_settings.startRotation.At(Random01()));
        p.color = _settings.startColor;
        p.position = world ? Vec3(toWorld * Vec4(position, 1.0f)) : position;
        // Only the rotation is applied, so the object's scale moves the start position but does
        // not change the speed.
        p.velocity = (world ? rotation * direction : direction) * speed;
        _particles.push_back(p);
    }
}

void ParticleSystem::Finish()
{
    // Both flags are cleared before the event, so a handler that calls `Play` arms a new play that
    // is not wiped here. The stop action still runs after it.
    _notifyPending = false;
    _playing = false;
    onStopped.Invoke();
    SceneObject& owner = Owner();
    switch (_settings.stopAction) {
    case EParticleStopAction::NONE:
        break;
    case EParticleStopAction::DISABLE:
        owner.SetActive(false);
        break;
    case EParticleStopAction::DESTROY:
        owner.GetWorld().Destroy(owner);
        break;
    case EParticleStopAction::CALLBACK: {
        // Receivers may add or remove components; go by handle over a snapshot.
        std::vector<Ref<Component>> receivers;
        for (std::size_t i = 0; i < owner.ComponentCount(); ++i) {
            Component& component = owner.GetComponentAt(i);
            if (dynamic_cast<IParticleSystemStoppedReceiver*>(&component) != nullptr) {
                receivers.emplace_back(&component);
            }
        }
        for (const Ref<Component>& handle : receivers) {
            // `dynamic_cast` passes null through, so this one test also skips a handle that no
            // longer resolves.
            if (auto* receiver = dynamic_cast<IParticleSystemStoppedReceiver*>(handle.Get())) {
                receiver->OnParticleSystemStopped();
            }
        }
        break;
    }
    }
}

Bounds ParticleSystem::WorldBounds() const
{
    if (_particles.empty()) {
        return {GetTransform().Position(), Vec3(0.0f)};
    }
    return _settings.space == EParticleSpace::WORLD ? _bounds : _bounds.Transformed(GetTransform().LocalToWorld());
}

void ParticleSystem::Collect(RenderCollector& collector)
{
    if (_particles.empty()) {
        return;
    }
    const CameraState& camera = collector.Camera();
    const bool world = _settings.space == EParticleSpace::WORLD;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const Material& material = MaterialOf(collector, 0, collector.Builtins().DefaultParticle());
    const bool sort = material.GetShader().Blend() == EBlendMode::ALPHA;

    const std::size_t count = _particles.size();
    // The order and depth buffers are members so that their capacity is reused from frame to
    // frame.
    _drawOrder.resize(count);
    _drawDepth.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        _drawOrder[i] = static_cast<std::uint32_t>(i);
        const Vec3 p = world ? _particles[i].position : Vec3(toWorld * Vec4(_particles[i].position, 1.0f));
        _drawDepth[i] = collector.DepthOf(p);
    }
    // Alpha blending depends on draw order, so the farthest go first. Indices are sorted, leaving
    // the particles themselves in place.
    if (sort) {
        std::sort(_drawOrder.begin(), _drawOrder.end(),
            [&](std::uint32_t a, std::uint32_t b) { return _drawDepth[a] > _drawDepth[b]; });
    }

    auto vertices = collector.AddDynamic(count * 6, material, nullptr, WorldBounds().center);
    static constexpr Vec2 Corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    static constexpr Vec2 Uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Two triangles sharing the diagonal from corner 0 to corner 2, hence six vertices per
    // particle.
    static constexpr int Order[6] = {0, 3, 2, 0, 2, 1};
    std::size_t out = 0;
    for (std::uint32_t index : _drawOrder) {
        const Particle& p = _particles[index];
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Half the edge length, since corners lie at ±1. Size 2 with a multiplier of 0.5 gives
        // 0.5. Only the centre goes through the object's matrix, so its scale does not resize the
        // quads.
        const float half = 0.5f * p.size * _settings.sizeOverLifetime.At(life);
        const Color color = p.color * _settings.colorOverLifetime.Evaluate(life);
        const Vec3 centre = world ? p.position : Vec3(toWorld * Vec4(p.position, 1.0f));
        const float c = std::cos(p.rotation);
        const float s = std::sin(p.rotation);
        for (int k = 0; k < 6; ++k) {
            const Vec2 corner = Corners[Order[k]];
            const Vec2 turned(corner.x * c - corner.y * s, corner.x * s + corner.y * c);
            vertices[out++] = {centre + (camera.right * turned.x + camera.up * turned.y) * half, Uvs[Order[k]], color};
        }
    }
}

} // namespace Quillmont::Engine
