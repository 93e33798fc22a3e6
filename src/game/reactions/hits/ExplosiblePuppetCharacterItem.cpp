/*
 * Replaces the single-body push of the base class with one hit per puppet muscle in range. The
 * base still decides when a blast is lethal and then calls HitForce, which walks the muscles and
 * hands each hit to the puppet behaviour.
 */
#include "game/reactions/hits/ExplosiblePuppetCharacterItem.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/scene/Transform.h"

namespace Quillmont::PulpBlitz::Game {

void ExplosiblePuppetCharacterItem::Visit(Engine::Archive& archive)
{
    ExplosibleCharacterItem::Visit(archive);
    archive.Field("puppet", _puppet);
    archive.Field("puppetBehaviour", _puppetBehaviour);
    archive.Field("unpin", _unpin);
}

void ExplosiblePuppetCharacterItem::HitForce(float force, const Engine::Vec3& position, float radius)
{
    for (const Engine::Muscle& muscle : GetMuscles()) {
        const Engine::Rigidbody* body = muscle.rigidbody.Get();
        if (body == nullptr) {
            continue; // a muscle cut away
        }
        const Engine::Vec3 offset = body->GetTransform().Position() - position;
        const float distance = glm::length(offset);
        // A muscle exactly at the radius is still hit, since only a greater distance is skipped.
        if (distance > radius) {
            continue;
        }
        // A muscle right at the centre has no direction away from it; throw it upwards.
        const Engine::Vec3 direction = distance > 0.0f ? offset / distance : Engine::Vec3(0.0f, 1.0f, 0.0f);
        // Distance sets only the direction, not the strength: with force 200 and an offset of (0,
        // 3, 4), the distance is 5, the direction (0, 0.6, 0.8) and the delivered force (0, 120,
        // 160).
        DeliverMuscleHit(muscle.index, _unpin, direction * force, position);
    }
}

void ExplosiblePuppetCharacterItem::SetPuppet(Engine::PuppetMaster* puppet, Engine::PuppetBehaviour* behaviour)
{
    _puppet = Engine::Ref<Engine::PuppetMaster>(puppet);
    _puppetBehaviour = Engine::Ref<Engine::PuppetBehaviour>(behaviour);
}

std::span<const Engine::Muscle> ExplosiblePuppetCharacterItem::GetMuscles() const
{
    if (const Engine::PuppetMaster* puppet = _puppet.Get()) {
        return puppet->Muscles();
    }
    return {};
}

void ExplosiblePuppetCharacterItem::DeliverMuscleHit(int muscleIndex, float unPin, const Engine::Vec3& force,
    const Engine::Vec3& position)
{
    if (Engine::PuppetBehaviour* behaviour = _puppetBehaviour.Get()) {
        behaviour->OnMuscleHit(muscleIndex, unPin, force, position);
    }
}

} // namespace Quillmont::PulpBlitz::Game
