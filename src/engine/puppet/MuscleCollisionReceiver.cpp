/*
 * Passes a hit on one muscle body to the bound puppet behaviour, adding the index stored by
 * `Bind`; without a behaviour the hit is dropped.
 */
#include "engine/puppet/MuscleCollisionReceiver.h"

#include "engine/puppet/PuppetBehaviour.h"

namespace Quillmont::Engine {

void MuscleCollisionReceiver::Hit(float unPin, const Vec3& force, const Vec3& position)
{
    if (PuppetBehaviour* behaviour = _behaviour.Get()) {
        behaviour->OnMuscleHit(_muscleIndex, unPin, force, position);
    }
}

void MuscleCollisionReceiver::Bind(PuppetBehaviour* behaviour, int muscleIndex)
{
    _behaviour = Ref<PuppetBehaviour>(behaviour);
    _muscleIndex = muscleIndex;
}

} // namespace Quillmont::Engine
