#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/reactions/effects/EEffectId.h"
#include "game/weapons/hits/ISolidHittableItem.h"
#include "services/settings/ESoundId.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

class IBulletItem;
class ISolidBulletItem;

/// What a bullet striking a character does to it: the bullet's damage goes to the character
/// (a negative damage takes all its health), a solid bullet (the knife) stays stuck in a
/// character that survives, and every other bullet is switched off, back to its pool.
///
/// Content: `transform` (the item's node; its own when left out), `characterController`,
/// `hitEffectId`, `hitSoundId`. Main thread only.
class HittableCharacterItem : public Engine::Component, public virtual ISolidHittableItem {
public:
    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] Engine::Transform& GetTransform() const override;
    /// The character's move node; the item's own without a character.
    [[nodiscard]] Engine::Transform& GetTargetTransform() const override;
    [[nodiscard]] EEffectId HitEffectId() const override { return _hitEffectId; }
    [[nodiscard]] ESoundId HitSoundId() const override { return _hitSoundId; }

    /// Damage while alive; then the bullet sticks (solid, character still alive) or is switched
    /// off (anything else, or no character).
    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    /// The bullet's damage, a negative one replaced by the character's current health.
    virtual void AddDamage(IBulletItem& bulletItem);
    /// Leaves the bullet stuck in the character.
    void SetHit(ISolidBulletItem& bulletItem, IShotInfo& shotInfo) override;

    [[nodiscard]] BaseCharacterController* GetCharacterController() const;
    void SetCharacterController(BaseCharacterController* characterController);
    void SetHitEffectId(EEffectId value) { _hitEffectId = value; }
    void SetHitSoundId(ESoundId value) { _hitSoundId = value; }

protected:
    /// The character exists and is alive.
    [[nodiscard]] bool IsCharacterAlive() const;
    /// The hit of the reaction items (freeze, burn): a bullet striking a dead character is only
    /// switched off; otherwise the plain hit. True when this very hit killed the character.
    bool KillingHit(IBulletItem& bulletItem, IShotInfo& shotInfo);

private:
    Engine::Ref<Engine::SceneObject> _transform;
    Engine::Ref<BaseCharacterController> _characterController;
    EEffectId _hitEffectId = EEffectId::NONE;
    ESoundId _hitSoundId = ESoundId::NONE;
};

} // namespace Quillmont::PulpBlitz::Game
