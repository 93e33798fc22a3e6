#include "engine/render/ParticleSettings.h"

#include "engine/render/RenderArchive.h"

#include <spdlog/spdlog.h>

namespace Quillmont::Engine {

namespace {

// Birth and death multipliers, not a range to pick from: particles may shrink as well as grow,
// so the two ends come in either order ("[1, 0.3]"), or as one number for both.
void VisitSizeOverLifetime(Archive& archive, FloatRange& value)
{
    constexpr std::string_view key = "sizeOverLifetime";
    if (archive.IsReading()) {
        if (!archive.Has(key)) {
            return;
        }
        if (archive.Node()->at(std::string(key)).is_number()) {
            float both = value.min;
            archive.Field(key, both);
            value = {both, both};
            return;
        }
        Vec2 ends(value.min, value.max);
        archive.Field(key, ends);
        value = {ends.x, ends.y};
        return;
    }
    if (value.min == value.max) {
        float both = value.min;
        archive.Field(key, both);
    } else {
        Vec2 ends(value.min, value.max);
        archive.Field(key, ends);
    }
}

// Every frame spawns and steps each particle: counts beyond these would stall a frame, or a
// load, long before anything showed. The game's own effects use a few dozen.
constexpr int MaxParticles = 10000;
constexpr int MaxBurstCycles = 1000;
constexpr float MaxRateOverTime = 100000.0f;

/// Reports `key` and puts `fallback` back when a value read from a file lies outside
/// [`low`, `high`].
template <class T>
void KeepWithin(Archive& archive, std::string_view key, T& value, T low, T high, T fallback)
{
    if (archive.IsReading() && archive.Has(key) && !(value >= low && value <= high)) {
        archive.ErrorAt(key, fmt::format("must be from {} to {}", low, high));
        value = fallback;
    }
}

} // namespace

void ParticleBurst::Visit(Archive& archive)
{
    archive.Field("time", time);
    archive.Field("count", count);
    archive.Field("cycles", cycles);
    archive.Field("interval", interval);
    const ParticleBurst defaults;
    KeepWithin(archive, "count", count, 0, MaxParticles, defaults.count);
    KeepWithin(archive, "cycles", cycles, 1, MaxBurstCycles, defaults.cycles);
}

void ParticleSettings::Visit(Archive& archive)
{
    archive.Field("duration", duration);
    archive.Field("looping", looping);
    archive.Field("playOnAwake", playOnAwake);
    archive.Field("startLifetime", startLifetime);
    archive.Field("startSpeed", startSpeed);
    archive.Field("startSize", startSize);
    archive.Field("startRotation", startRotation);
    archive.Field("startColor", startColor);
    archive.Field("gravityModifier", gravityModifier);
    archive.Field("drag", drag);
    archive.Field("space", space);
    archive.Field("maxParticles", maxParticles);
    archive.Field("simulationSpeed", simulationSpeed);
    archive.Field("useUnscaledTime", useUnscaledTime);
    archive.Field("rateOverTime", rateOverTime);
    archive.Field("bursts", bursts);
    archive.Field("shape", shape);
    archive.Field("shapeRadius", shapeRadius);
    archive.Field("shapeAngle", shapeAngle);
    archive.Field("colorOverLifetime", colorOverLifetime);
    VisitSizeOverLifetime(archive, sizeOverLifetime);
    archive.Field("stopAction", stopAction);
    archive.Field("seed", seed);
    const ParticleSettings defaults;
    KeepWithin(archive, "maxParticles", maxParticles, 0, MaxParticles, defaults.maxParticles);
    KeepWithin(archive, "rateOverTime", rateOverTime, 0.0f, MaxRateOverTime, defaults.rateOverTime);
}

} // namespace Quillmont::Engine
