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
        // An absent key leaves the value as it was, and the at() below would throw on it.
        if (!archive.Has(key)) {
            return;
        }
        // The form is tested first because the two need different target types: 0.5 becomes {0.5,
        // 0.5}.
        if (archive.Node()->at(std::string(key)).is_number()) {
            float both = value.min;
            archive.Field(key, both);
            value = {both, both};
            return;
        }
        Vec2 ends(value.min, value.max);
        archive.Field(key, ends);
        // Taken as written, unsorted: [1, 0.3] gives min 1 and max 0.3, so a particle shrinks to
        // 0.3 of its size.
        value = {ends.x, ends.y};
        return;
    }
    // Equal ends are written as one number, which reads back to the same pair; {1, 0.3} is written
    // as two.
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

} // namespace

void ParticleBurst::Visit(Archive& archive)
{
    archive.Field("time", time);
    archive.FieldWithin("count", count, 0, MaxParticles);
    archive.FieldWithin("cycles", cycles, 1, MaxBurstCycles);
    archive.Field("interval", interval);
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
    archive.FieldWithin("maxParticles", maxParticles, 0, MaxParticles);
    archive.Field("simulationSpeed", simulationSpeed);
    archive.Field("useUnscaledTime", useUnscaledTime);
    archive.FieldWithin("rateOverTime", rateOverTime, 0.0f, MaxRateOverTime);
    archive.Field("bursts", bursts);
    archive.Field("shape", shape);
    archive.Field("shapeRadius", shapeRadius);
    archive.Field("shapeAngle", shapeAngle);
    archive.Field("colorOverLifetime", colorOverLifetime);
    VisitSizeOverLifetime(archive, sizeOverLifetime);
    archive.Field("stopAction", stopAction);
    archive.Field("seed", seed);
}

} // namespace Quillmont::Engine
