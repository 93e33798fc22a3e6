#pragma once

#include "ReactionsFixture.h"

#include "game/weapons/bullets/IBurningBulletItem.h"
#include "game/weapons/bullets/IFreezingBulletItem.h"
#include "game/weapons/hits/IBurnableHittableItem.h"
#include "game/weapons/hits/IFreezableHittableItem.h"

namespace Quillmont::PulpBlitz::Game::Testing {

/// The freezeball: its ice material, and a push at the item's centre (which the ice ignores).
class FakeFreezeBullet : public FakeBullet, public virtual IFreezingBulletItem {
public:
    FakeFreezeBullet(float damage, Engine::Material* material)
        : FakeBullet(damage)
        , material(material)
    {
    }
    Engine::Material* GetFreezingMaterial() const override { return material; }
    PostSliceForce GetPostSliceForce(IFreezableHittableItem& item, IShotInfo& /*shotInfo*/) const override
    {
        return {500.0f, item.GetTargetTransform().Position(), 3.0f};
    }
    Engine::Material* material;
};

/// The fireball: its burning material.
class FakeFireBullet : public FakeBullet, public virtual IBurningBulletItem {
public:
    FakeFireBullet(float damage, Engine::Material* material)
        : FakeBullet(damage)
        , material(material)
    {
    }
    Engine::Material* GetEffectMaterial() const override { return material; }
    Engine::Material* material;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
