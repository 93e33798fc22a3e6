#pragma once

#include "engine/object/Event.h"
#include "game/reactions/effects/EEffectId.h"
#include "game/weapons/hits/EHittableItemId.h"
#include "game/weapons/hits/ISolidHittableItem.h"
#include "game/weapons/items/BaseInteractiveItem.h"
#include "services/settings/ESoundId.h"

namespace Quillmont::PulpBlitz::Game {

/// An interactive item that bullets strike (the ground, walls, boxes, glass, barrels, shields,
/// trap parts). While it is switched off a bullet is only pooled; while on, a solid bullet (the
/// knife) sticks in it when `setBulletAsChild` allows, every other bullet is pooled, and
/// `onHit` follows.
///
/// Content: those of `BaseInteractiveItem`, plus `hittableItemId` [NONE] (also picks the
/// debris it leaves), `setBulletAsChild` [true], `hitEffectId`, `hitSoundId`. Main thread only.
class BaseHittableItem : public BaseInteractiveItem, public virtual ISolidHittableItem {
public:
    /// Raised with the item after every hit it handled while switched on.
    Engine::Event<BaseHittableItem&> onHit;

    void Visit(Engine::Archive& archive) override;

    /// Also drops the subscribers of `onHit`.
    void Initialize() override;

    [[nodiscard]] Engine::Transform& GetTransform() const override;
    [[nodiscard]] Engine::Transform& GetTargetTransform() const override;
    [[nodiscard]] EEffectId HitEffectId() const override { return _hitEffectId; }
    [[nodiscard]] ESoundId HitSoundId() const override { return _hitSoundId; }
    [[nodiscard]] EHittableItemId HittableItemId() const { return _hittableItemId; }
    [[nodiscard]] bool SetBulletAsChild() const { return _setBulletAsChild; }

    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    /// The knife sticks when `setBulletAsChild` is set, and is pooled otherwise.
    void SetHit(ISolidBulletItem& bulletItem, IShotInfo& shotInfo) override;

protected:
    BaseHittableItem() = default;
    explicit BaseHittableItem(bool setBulletAsChild)
        : _setBulletAsChild(setBulletAsChild)
    {
    }

private:
    EHittableItemId _hittableItemId = EHittableItemId::NONE;
    bool _setBulletAsChild = true;
    EEffectId _hitEffectId = EEffectId::NONE;
    ESoundId _hitSoundId = ESoundId::NONE;
};

} // namespace Quillmont::PulpBlitz::Game
