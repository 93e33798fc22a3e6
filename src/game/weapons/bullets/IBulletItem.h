#pragma once

#include "engine/object/Event.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/weapons/bullets/EBulletId.h"
#include "game/weapons/hits/IHitEffectContainerItem.h"
#include "services/settings/ESoundId.h"

#include <memory>

namespace Quillmont::PulpBlitz::Game {

class IBulletConfig;
class IShotInfo;

/// A thrown knife or ball in flight. It stops at the first thing it touches and hands the hit
/// to the struck item (`IHittableItem::SetHit`); an item then switches it off (back to its
/// pool through its weapon) or lets it stick. Main thread only.
class IBulletItem : public virtual IHitEffectContainerItem, public virtual ILevelItemComponent {
public:
    /// Raised once when the bullet strikes something, hittable or not.
    Engine::Event<IBulletItem&, IShotInfo&> onCollisionHit;
    /// Raised when the bullet's life time ran out in flight.
    Engine::Event<IBulletItem&> onLifeTimeIsOver;
    /// Raised by `SetActive`.
    Engine::Event<IBulletItem&, bool> onActive;

    /// The shot id of its shot record, or -1 without one.
    [[nodiscard]] virtual int GetIndex() const = 0;
    [[nodiscard]] virtual EBulletId GetBulletId() const = 0;
    [[nodiscard]] virtual const IBulletConfig* GetBulletConfig() const = 0;
    /// Damage per hit. A negative value kills outright: a character's hit item turns it into
    /// the character's current health.
    [[nodiscard]] virtual float GetDamage() const = 0;
    [[nodiscard]] virtual ESoundId GetShotSoundId() const = 0;
    virtual void Initialize(const IBulletConfig& bulletConfig) = 0;
    using ILevelItemComponent::Initialize;
    /// Starts flying along the record's shot ray; the bullet keeps the record.
    virtual void Fire(std::shared_ptr<IShotInfo> shotInfo) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
