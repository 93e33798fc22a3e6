#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace Quillmont::Engine {

class PuppetBehaviour;

/// Sits on every muscle body's object (the puppet adds it) and passes hits on that body to
/// the puppet's behaviour. Main thread only.
class MuscleCollisionReceiver : public Component {
public:
    [[nodiscard]] int MuscleIndex() const { return _muscleIndex; }
    [[nodiscard]] PuppetBehaviour* Behaviour() const { return _behaviour.Get(); }
    /// `PuppetBehaviour::OnMuscleHit` with this muscle's index; nothing without a behaviour.
    void Hit(float unPin, const Vec3& force, const Vec3& position);

    void Bind(PuppetBehaviour* behaviour, int muscleIndex);

private:
    Ref<PuppetBehaviour> _behaviour;
    int _muscleIndex = -1;
};

} // namespace Quillmont::Engine
