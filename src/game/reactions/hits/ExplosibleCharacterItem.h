#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/weapons/hits/IExplosibleItem.h"

namespace Quillmont::PulpBlitz::Game {

/// Takes a blast (an exploding barrel) on a character: a living character takes the damage,
/// and a blast that kills it also throws its body.
///
/// Content: `characterController`, `rigidbody` (the body the blast throws). Main thread only.
class ExplosibleCharacterItem : public Engine::Component, public IExplosibleItem {
public:
    void Visit(Engine::Archive& archive) override;

    /// Nothing for no damage (or less) or a dead character; otherwise the damage, and
    /// `HitForce` when it killed.
    void Explosion(float force, const Engine::Vec3& position, float radius, float damage) override;
    /// An explosion force on the body.
    virtual void HitForce(float force, const Engine::Vec3& position, float radius);

    [[nodiscard]] BaseCharacterController* GetCharacterController() const;
    void SetCharacterController(BaseCharacterController* characterController);
    void SetRigidbody(Engine::Rigidbody* rigidbody);

private:
    Engine::Ref<BaseCharacterController> _characterController;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
};

} // namespace Quillmont::PulpBlitz::Game
