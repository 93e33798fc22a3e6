#pragma once

#include "engine/puppet/Muscle.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"
#include "game/reactions/hits/ExplosibleCharacterItem.h"

#include <span>

namespace Quillmont::PulpBlitz::Game {

/// Takes a blast on an active-ragdoll character: as `ExplosibleCharacterItem`, but a lethal
/// blast shoves every muscle within its radius (inclusive) straight away from its centre,
/// each with the full force and `unpin` of pin loss.
///
/// Content, besides `ExplosibleCharacterItem`'s: `puppet` (the `PuppetMaster`),
/// `puppetBehaviour`, `unpin` [100]. Main thread only.
class ExplosiblePuppetCharacterItem : public ExplosibleCharacterItem {
public:
    void Visit(Engine::Archive& archive) override;

    void HitForce(float force, const Engine::Vec3& position, float radius) override;

    void SetPuppet(Engine::PuppetMaster* puppet, Engine::PuppetBehaviour* behaviour);
    void SetUnpin(float value) { _unpin = value; }

protected:
    // The puppet as the item sees it; without a puppet there are no muscles, without a
    // behaviour hits go nowhere.
    [[nodiscard]] virtual std::span<const Engine::Muscle> GetMuscles() const;
    virtual void DeliverMuscleHit(int muscleIndex, float unPin, const Engine::Vec3& force, const Engine::Vec3& position);

private:
    Engine::Ref<Engine::PuppetMaster> _puppet;
    Engine::Ref<Engine::PuppetBehaviour> _puppetBehaviour;
    float _unpin = 100.0f;
};

} // namespace Quillmont::PulpBlitz::Game
