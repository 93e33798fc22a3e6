#pragma once

#include "game/weapons/bullets/IBulletConfig.h"

#include <string>

namespace Quillmont::Engine {
class Archive;
}

namespace Quillmont::PulpBlitz::Game {

/// One bullet kind's tuning, an entry of `BulletsConfigs`:
///
///     {"itemId": "KNIFE_DEFAULT", "moveSpeed": 25, "maxLifeTime": 10, "collisionRadius": 0.15,
///      "collisionLayerMask": [0, 12, 14, 15], "damage": 1, "hitEffectId": "HIT_KNIFE_DEFAULT",
///      "shotSoundId": "WEAPON_KNIFE_SHOT", "hitSoundId": "WEAPON_KNIFE_HIT",
///      "assetPath": "Bullets/KnifeDefault"}
///
/// Every value may be left out: speed 1, life 10 s, radius 0.25, all layers, damage 1, no
/// effect or sounds, no template. The layer mask is a list of layer numbers or one 32-bit
/// number. A speed, life time or radius below 0 is reported and the default kept.
class BulletConfig : public IBulletConfig {
public:
    [[nodiscard]] const std::string& GetAssetPath() const override { return _assetPath; }
    [[nodiscard]] EBulletId GetItemId() const override { return _itemId; }
    [[nodiscard]] float GetMoveSpeed() const override { return _moveSpeed; }
    [[nodiscard]] float GetLifeTime() const override { return _maxLifeTime; }
    [[nodiscard]] float GetCollisionRadius() const override { return _collisionRadius; }
    [[nodiscard]] Engine::LayerMask GetCollisionLayerMask() const override { return _collisionLayerMask; }
    [[nodiscard]] float GetDamage() const override { return _damage; }
    [[nodiscard]] EEffectId HitEffectId() const override { return _hitEffectId; }
    [[nodiscard]] ESoundId GetShotSoundId() const override { return _shotSoundId; }
    [[nodiscard]] ESoundId HitSoundId() const override { return _hitSoundId; }

    // For configurations built in code (tests, tools).
    void SetItemId(EBulletId id) { _itemId = id; }
    void SetMoveSpeed(float metresPerSecond) { _moveSpeed = metresPerSecond; }
    void SetLifeTime(float seconds) { _maxLifeTime = seconds; }
    void SetCollisionRadius(float metres) { _collisionRadius = metres; }
    void SetCollisionLayerMask(Engine::LayerMask mask) { _collisionLayerMask = mask; }
    void SetDamage(float damage) { _damage = damage; }
    void SetHitEffectId(EEffectId id) { _hitEffectId = id; }
    void SetShotSoundId(ESoundId id) { _shotSoundId = id; }
    void SetHitSoundId(ESoundId id) { _hitSoundId = id; }
    void SetAssetPath(std::string path) { _assetPath = std::move(path); }

    void Visit(Engine::Archive& archive);

private:
    EBulletId _itemId = EBulletId::NONE;
    float _moveSpeed = 1.0f;
    float _maxLifeTime = 10.0f;
    float _collisionRadius = 0.25f;
    Engine::LayerMask _collisionLayerMask = Engine::ALL_LAYERS;
    float _damage = 1.0f;
    EEffectId _hitEffectId = EEffectId::NONE;
    ESoundId _shotSoundId = ESoundId::NONE;
    ESoundId _hitSoundId = ESoundId::NONE;
    std::string _assetPath;
};

} // namespace Quillmont::PulpBlitz::Game
