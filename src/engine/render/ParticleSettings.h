#pragma once

#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"
#include "engine/render/ColorGradient.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillmont::Engine {

class Archive;

/// A value picked uniformly from [min, max] for each particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    [[nodiscard]] float At(float t) const { return min + (max - min) * t; }
};

/// `count` particles at `time` seconds into each loop, repeated `cycles` times `interval` apart.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
    void Visit(Archive& archive);
};

/// Where particles start and which way they fly (object space; the emitter's axis is +Z).
enum class EParticleShape { POINT, SPHERE, HEMISPHERE, CONE };
/// Whether live particles follow the emitter when it moves.
enum class EParticleSpace { LOCAL, WORLD };
/// What happens once a play has finished (emission over, last particle dead).
enum class EParticleStopAction { NONE, DISABLE, DESTROY, CALLBACK };

template <>
struct EnumTraits<EParticleShape> {
    static constexpr std::array entries{std::pair{EParticleShape::POINT, std::string_view("POINT")},
        std::pair{EParticleShape::SPHERE, std::string_view("SPHERE")},
        std::pair{EParticleShape::HEMISPHERE, std::string_view("HEMISPHERE")},
        std::pair{EParticleShape::CONE, std::string_view("CONE")}};
};
template <>
struct EnumTraits<EParticleSpace> {
    static constexpr std::array entries{std::pair{EParticleSpace::LOCAL, std::string_view("LOCAL")},
        std::pair{EParticleSpace::WORLD, std::string_view("WORLD")}};
};
template <>
struct EnumTraits<EParticleStopAction> {
    static constexpr std::array entries{std::pair{EParticleStopAction::NONE, std::string_view("NONE")},
        std::pair{EParticleStopAction::DISABLE, std::string_view("DISABLE")},
        std::pair{EParticleStopAction::DESTROY, std::string_view("DESTROY")},
        std::pair{EParticleStopAction::CALLBACK, std::string_view("CALLBACK")}};
};

/// Everything a particle system is authored with. Times in seconds (scaled game time unless
/// `useUnscaledTime`), speeds in metres per second, sizes in metres, angles in degrees.
struct ParticleSettings {
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{5.0f, 5.0f};
    FloatRange startSpeed{5.0f, 5.0f};
    FloatRange startSize{1.0f, 1.0f};
    /// Rotation of each billboard about the view axis.
    FloatRange startRotation{0.0f, 0.0f};
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Multiplies `ParticleSystem::Gravity()`.
    float gravityModifier = 0.0f;
    /// Fraction of velocity lost per second.
    float drag = 0.0f;
    EParticleSpace space = EParticleSpace::LOCAL;
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;

    /// Particles per second while emitting.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    EParticleShape shape = EParticleShape::CONE;
    float shapeRadius = 1.0f;
    /// Cone half-angle.
    float shapeAngle = 25.0f;

    /// Multiplies the start colour over each particle's life; empty keeps it.
    ColorGradient colorOverLifetime;
    /// Size multiplier at birth (`min`) and at death (`max`), linear between; either may be the
    /// larger. Content: [birth, death] or one number for both.
    FloatRange sizeOverLifetime{1.0f, 1.0f};

    EParticleStopAction stopAction = EParticleStopAction::NONE;
    /// Random seed; 0 derives one from the system's instance id.
    std::uint32_t seed = 0;

    /// The fields as content names them (the names above; ranges as a number or [min, max]).
    void Visit(Archive& archive);
};

} // namespace Quillmont::Engine
