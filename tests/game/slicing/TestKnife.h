#pragma once

#include "engine/scene/Component.h"
#include "game/weapons/bullets/ISliceableBulletItem.h"
#include "game/weapons/bullets/ISolidBulletItem.h"

#include <memory>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A knife as the game's are: a component (so a cut that ends later can find it again), cutting
/// along `plane`, its shot `index`, pushing the pieces with `push`.
class TestKnife final : public Engine::Component, public virtual ISliceableBulletItem, public virtual ISolidBulletItem {
public:
    bool IsActive() const override { return active; }
    void Initialize() override {}
    void Restart(bool /*full*/) override {}
    void SetActive(bool value, bool /*force*/) override
    {
        active = value;
        ++setActiveCalls;
    }
    EEffectId HitEffectId() const override { return EEffectId::HIT_DEFAULT; }
    ESoundId HitSoundId() const override { return ESoundId::NONE; }
    int GetIndex() const override { return index; }
    EBulletId GetBulletId() const override { return EBulletId{}; }
    const IBulletConfig* GetBulletConfig() const override { return nullptr; }
    float GetDamage() const override { return damage; }
    ESoundId GetShotSoundId() const override { return ESoundId::NONE; }
    void Initialize(const IBulletConfig& /*bulletConfig*/) override {}
    void Fire(std::shared_ptr<IShotInfo> /*shotInfo*/) override {}
    void SetHitTarget(IShotInfo& /*shotInfo*/) override { ++stuck; }
    Engine::Plane GetPlane() const override { return plane; }
    PostSliceForce GetPostSliceForce(ISliceableHittableItem& /*item*/, IShotInfo& /*shotInfo*/) const override { return push; }

    bool active = true;
    int setActiveCalls = 0;
    int stuck = 0;
    int index = 1;
    float damage = -1.0f;
    Engine::Plane plane;
    PostSliceForce push;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
