/*
 * Adds a blood mark on the ground to a particle effect. Initialize places the particles at the
 * hit, casts a ray straight down for the ground and moves the splat object there through SetSplat.
 */
#include "game/reactions/effects/BloodSplatEffectItem.h"

#include "engine/asset/Archive.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <array>

namespace Quillmont::PulpBlitz::Game {

void BloodSplatEffectItem::Visit(Engine::Archive& archive)
{
    ParticlesEffectItem::Visit(archive);
    archive.Field("splatTransform", _splatTransform);
    archive.Field("groundLayerMask", _groundLayerMask);
    archive.Field("groundMaxDistance", _groundMaxDistance);
    archive.Field("yGroundOffset", _yGroundOffset);
}

void BloodSplatEffectItem::Initialize(const Engine::Vec3& position, const Engine::Quat& rotation)
{
    // The effect is placed first: if the splat sits below its node, moving the node later would
    // drag the mark along.
    ParticlesEffectItem::Initialize(position, rotation);
    const std::optional<Engine::Vec3> ground = GetGroundPosition(position);
    // Ground at height 0 with an offset of 0.02 puts the splat at 0.02. With no ground found, a
    // hit at 1.5 and a maximum distance of 2 put it at -0.5.
    const Engine::Vec3 splat =
        ground ? *ground + Engine::Vec3(0.0f, _yGroundOffset, 0.0f) : position - Engine::Vec3(0.0f, _groundMaxDistance, 0.0f);
    // A fixed rotation, so the mark does not turn with the effect.
    SetSplat(splat, Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

std::optional<Engine::Vec3> BloodSplatEffectItem::GetGroundPosition(const Engine::Vec3& hitPosition) const
{
    // Without a current physics world there is nothing to cast against, which counts as no ground.
    Engine::PhysicsWorld* physics = Engine::PhysicsWorld::TryCurrent();
    if (physics == nullptr) {
        return std::nullopt;
    }
    // One buffer for every splat: a splat must not allocate in play.
    static std::array<Engine::RaycastHit, 16> hits;
    const int count = physics->RaycastNonAlloc(Engine::Ray{hitPosition, Engine::Vec3(0.0f, -1.0f, 0.0f)}, hits,
        _groundMaxDistance, _groundLayerMask);
    if (count <= 0) {
        return std::nullopt;
    }
    return hits[0].point;
}

void BloodSplatEffectItem::SetSplat(const Engine::Vec3& position, const Engine::Quat& rotation)
{
    if (Engine::SceneObject* splat = _splatTransform.Get()) {
        splat->GetTransform().SetPositionAndRotation(position, rotation);
    }
}

} // namespace Quillmont::PulpBlitz::Game
