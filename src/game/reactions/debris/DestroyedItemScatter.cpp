/*
 * Pushes the pieces of a debris object apart once, in Start, with the values read by Visit.
 */
#include "game/reactions/debris/DestroyedItemScatter.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

void DestroyedItemScatter::Visit(Engine::Archive& archive)
{
    archive.Field("force", _force);
    archive.Field("radius", _radius);
    archive.Field("depth", _depth);
}

void DestroyedItemScatter::Start()
{
    std::vector<Engine::Rigidbody*> bodies;
    Owner().GetComponentsInChildren(bodies);
    // The offset runs along the y axis however the node is turned: height 1 with depth 0.3 gives a
    // centre at 0.7.
    const Engine::Vec3 centre = GetTransform().Position() - Engine::Vec3(0.0f, _depth, 0.0f);
    for (Engine::Rigidbody* body : bodies) {
        body->AddExplosionForce(_force, centre, _radius, 0.0f, Engine::EForceMode::VELOCITY_CHANGE);
    }
}

} // namespace Quillmont::PulpBlitz::Game
