/*
 * Builds the push on cut or frozen pieces: a hit at (2, 0.3, 5) on a target centred at height 1.1
 * gives the centre (2, 1.1, 5).
 */
#include "game/weapons/bullets/PostSliceForceOf.h"

#include "engine/scene/Transform.h"

namespace Quillmont::PulpBlitz::Game {

PostSliceForce PostSliceForceOf(float force, const Engine::Transform& target, const IShotInfo& shotInfo,
    const Engine::Vec3& fallback)
{
    const std::optional<Engine::RaycastHit>& hit = shotInfo.GetHitRaycastHit();
    const Engine::Vec3 point = hit.has_value() ? hit->point : fallback;
    return PostSliceForce{force, Engine::Vec3(point.x, target.Position().y, point.z), 1.0f};
}

} // namespace Quillmont::PulpBlitz::Game
