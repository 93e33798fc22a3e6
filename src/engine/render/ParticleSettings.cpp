#include "engine/render/ParticleSettings.h"

#include "engine/render/RenderArchive.h"

namespace Quillmont::Engine {

void ParticleBurst::Visit(Archive& archive)
{
    archive.Field("time", time);
    archive.Field("count", count);
    archive.Field("cycles", cycles);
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
    archive.Field("maxParticles", maxParticles);
    archive.Field("simulationSpeed", simulationSpeed);
    archive.Field("useUnscaledTime", useUnscaledTime);
    archive.Field("rateOverTime", rateOverTime);
    archive.Field("bursts", bursts);
    archive.Field("shape", shape);
    archive.Field("shapeRadius", shapeRadius);
    archive.Field("shapeAngle", shapeAngle);
    archive.Field("colorOverLifetime", colorOverLifetime);
    archive.Field("sizeOverLifetime", sizeOverLifetime);
    archive.Field("stopAction", stopAction);
    archive.Field("seed", seed);
}

} // namespace Quillmont::Engine
