/*
 * Builds a small weapons world for tests: registered components, copied templates, configurations,
 * and the controllers that hand out bullets and guns. The constructor fills the configurations
 * first and then initializes the controllers with them; a test calls `MakeShooter` only if it
 * needs a gun, or `Launch` to fire a bullet without one. Targets record what strikes them, the
 * recording shooter notes its effects and sounds, and `RunUntil` steps frames until a condition
 * holds. Bullet settings exist twice, so edits made through `Config` take effect only after
 * `ApplyConfigs`.
 */
#pragma once

#include "GameContentFixture.h"

#include "core/cameras/CameraItem.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/object/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/skins/IPlayerWeaponsSkinsDataController.h"
#include "game/skins/WeaponsSkinsConfigs.h"
#include "game/skins/WeaponsSkinsController.h"
#include "game/weapons/WeaponsRegistration.h"
#include "game/weapons/bullets/BaseBulletItem.h"
#include "game/weapons/bullets/BulletsConfigs.h"
#include "game/weapons/bullets/BulletsController.h"
#include "game/weapons/bullets/ISolidBulletItem.h"
#include "game/weapons/guns/BaseGunWeaponItem.h"
#include "game/weapons/guns/PlayerGunWeaponController.h"
#include "game/weapons/guns/ShotInfo.h"
#include "game/weapons/hits/IHittableItem.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// What a struck test item does with the bullet.
enum class EHitReaction { SWITCH_OFF, STICK, KEEP };

/// A hittable item that records every strike and then deals with the bullet as told.
class TestHittableItem : public Engine::Component, public virtual IHittableItem {
public:
    // Damage and shot id are copied at the moment of impact, so they stay as they were even if the
    // bullet is reused; `bullet` is a plain pointer that owns nothing.
    struct Strike {
        IBulletItem* bullet = nullptr;
        float damage = 0.0f;
        int shotId = -1;
        std::string overload;
    };

    std::vector<Strike> strikes;
    EHitReaction reaction = EHitReaction::SWITCH_OFF;
    EEffectId effectId = EEffectId::NONE;
    ESoundId soundId = ESoundId::NONE;

    [[nodiscard]] EEffectId HitEffectId() const override { return effectId; }
    [[nodiscard]] ESoundId HitSoundId() const override { return soundId; }
    // The qualified call matters: an unqualified `GetTransform()` would resolve to this override
    // and recurse.
    [[nodiscard]] Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    [[nodiscard]] Engine::Transform& GetTargetTransform() const override { return Component::GetTransform(); }

    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override
    {
        // Recorded before the reaction, so the strike holds the bullet's state from before it is
        // stuck or switched off.
        strikes.push_back({&bulletItem, bulletItem.GetDamage(), shotInfo.GetShotId(), Overload()});
        if (reaction == EHitReaction::STICK) {
            // A bullet that is not solid cannot stick; it falls through to the check below and is
            // switched off, since STICK is not KEEP.
            if (auto* solid = dynamic_cast<ISolidBulletItem*>(&bulletItem)) {
                solid->SetHitTarget(shotInfo);
                return;
            }
        }
        if (reaction != EHitReaction::KEEP) {
            bulletItem.SetActive(false, false);
        }
    }

protected:
    [[nodiscard]] virtual std::string Overload() const { return "general"; }
};

/// A receiver of one bullet kind, to check which component a bullet lands on.
template <class HittableKind, class BulletKind>
class TestKindHittableItem final : public TestHittableItem, public HittableKind {
public:
    explicit TestKindHittableItem(std::string name = "kind")
        : _name(std::move(name))
    {
    }
    using TestHittableItem::SetHit;
    // Does nothing on purpose: a strike through this overload adds no entry to `strikes` and
    // leaves the bullet as it is. Entries come from the general `SetHit`, labelled with `_name`.
    void SetHit(BulletKind& /*bulletItem*/, IShotInfo& /*shotInfo*/) override {}

protected:
    [[nodiscard]] std::string Overload() const override { return _name; }

private:
    std::string _name;
};

/// Skin choices kept in memory.
class TestSkinsData final : public IPlayerWeaponsSkinsDataController, public Engine::Lifetime {
public:
    // Public so that a test can preset or clear choices without raising the event.
    std::map<EWeaponId, EWeaponSkinId> selected;
    [[nodiscard]] EWeaponSkinId GetSelectedSkin(EWeaponId weaponId) const override
    {
        const auto found = selected.find(weaponId);
        // Without a stored choice the weapon id's number is reused as a skin id, so this relies on
        // each weapon's default skin having the same number as the weapon.
        return found != selected.end() ? found->second : static_cast<EWeaponSkinId>(weaponId);
    }
    void SetSelectedSkin(EWeaponId weaponId, EWeaponSkinId skinId) override
    {
        // Stored before the event, so a listener that asks `GetSelectedSkin` already gets the new
        // skin.
        selected[weaponId] = skinId;
        onSetSelectedSkin.Invoke(weaponId, skinId);
    }
};

/// The player's gun with its feedback written down instead of shown and played.
class RecordingGunWeaponController final : public PlayerGunWeaponController {
public:
    std::vector<EEffectId> effects;
    // Runs parallel to `effects`: entry i is where effect i was played.
    std::vector<Engine::Vec3> effectPositions;
    std::vector<ESoundId> sounds;

protected:
    void PlayEffect(EEffectId effectId, const Engine::Vec3& position, const Engine::Quat& /*rotation*/) override
    {
        effects.push_back(effectId);
        effectPositions.push_back(position);
    }
    void PlaySound(ESoundId soundId) override { sounds.push_back(soundId); }
};

/// A headless game with physics, animation, the bullet and gun item sources over the game's
/// gun and bullet templates (copied from content/), and test configurations: every bullet flies
/// at 25 m/s for 10 s with a 0.15 m sphere on the Default and Item layers. Frames and physics
/// steps of 0.02 s. The shooter stands at the origin, its items root 1.5 m up.
class WeaponsFixture : public GameContentFixture {
protected:
    // Bits 0 and 12 cover the default layers of `Wall` and `Target`. The shooter's layer 8 is left
    // out, so bullets do not collide with the one who fires them.
    static constexpr Engine::LayerMask TestMask = Engine::LayerBit(0) | Engine::LayerBit(12);
    static constexpr int ItemLayer = 12;
    static constexpr int PlayerLayer = 8;

    WeaponsFixture()
        : GameContentFixture("pb_weapons_tests")
    {
        RegisterWeaponsComponents(components);
        RegisterWeaponsAssetTypes(assetTypes);
        // GoogleTest constructs the fixture anew for each test, so the name is registered only if
        // the registry does not hold it yet.
        if (!components.Contains("RecordingGunWeaponController")) {
            components.Register<RecordingGunWeaponController>();
        }
        Copy(std::filesystem::path(PB_CONTENT_DIR) / "Weapons", "Weapons");
        Copy(std::filesystem::path(PB_CONTENT_DIR) / "Bullets", "Bullets");
        // `itemsRoot` refers to the child by name, so the two strings must match. Its height of
        // 1.5 is why tests place targets at y = 1.5 for a level shot.
        Write("Test/Shooter", R"({"type": "Template", "name": "Shooter", "layer": 8,
            "components": [{"type": "RecordingGunWeaponController", "itemsRoot": "WeaponRoot"}],
            "children": [{"name": "WeaponRoot", "position": [0, 1.5, 0], "layer": 8}]})");
        animation = std::make_unique<Engine::AnimationSystem>();

        AddBullet(EBulletId::KNIFE_DEFAULT, "Bullets/KnifeDefault");
        AddBullet(EBulletId::FIREBALL_DEFAULT, "Bullets/FireballDefault");
        AddBullet(EBulletId::FREEZEBALL_DEFAULT, "Bullets/FreezeballDefault");
        AddBullet(EBulletId::SPLITTER_DEFAULT, "Bullets/SplitterDefault");
        AddSkin(EWeaponId::KNIFE, EWeaponSkinId::KNIFE_DEFAULT, "Weapons/Knife/KnifeDefault");
        AddSkin(EWeaponId::FIREBALL, EWeaponSkinId::FIREBALL_DEFAULT, "Weapons/Fireball/FireballDefault");
        AddSkin(EWeaponId::FREEZEBALL, EWeaponSkinId::FREEZEBALL_DEFAULT, "Weapons/Freezeball/FreezeballDefault");
        AddSkin(EWeaponId::SPLITTER, EWeaponSkinId::SPLITTER_DEFAULT, "Weapons/Splitter/SplitterDefault");

        bullets = &GetWorld().CreateObject("BulletsController").AddComponent<BulletsController>();
        // Comes after the `AddBullet` calls, so the default bullets are configured by the time the
        // controller starts; the skins controller follows the same order.
        bullets->Initialize(bulletsConfigs);
        skins = &GetWorld().CreateObject("WeaponsSkinsController").AddComponent<WeaponsSkinsController>();
        skins->Initialize(skinsConfigs);
    }
    // Releases the animation system first. Left to member destruction, it would outlive the
    // configurations declared after it.
    ~WeaponsFixture() override { animation.reset(); }

    // Throws `std::out_of_range` for an id that was never passed to `AddBullet`.
    BulletConfig& Config(EBulletId id) { return _bulletConfigs.at(id); }
    /// Applies changes made through `Config` to the configurations the bullets read.
    void ApplyConfigs()
    {
        for (const auto& [id, config] : _bulletConfigs) {
            bulletsConfigs.SetItemConfig(id, config);
        }
    }

    /// The shooter with the knife thrower, switched on.
    RecordingGunWeaponController& MakeShooter()
    {
        shooter = Instantiate("Test/Shooter").GetComponent<RecordingGunWeaponController>();
        // The skin data goes in before the plain `Initialize`, and the controller is switched on
        // last. A skin choice meant for the first weapon must therefore be in `skinsData` before
        // `MakeShooter` is called.
        shooter->Initialize(static_cast<IPlayerWeaponsSkinsDataController&>(skinsData));
        shooter->Initialize();
        shooter->SetActive(true, false);
        return *shooter;
    }
    [[nodiscard]] BaseGunWeaponItem& Gun() const
    {
        // Looked up on every call, so after a switch it gives the new gun. The cast yields null
        // both when no weapon is held and when it is of another type, and both cases throw.
        auto* gun = dynamic_cast<BaseGunWeaponItem*>(shooter->GetCurrentWeaponItem());
        if (gun == nullptr) {
            throw std::runtime_error("no gun");
        }
        return *gun;
    }

    /// A static box with a hittable item of type `Item` on it.
    template <class Item = TestHittableItem>
    Item& Target(const std::string& name, const Engine::Vec3& position, const Engine::Vec3& size, int layer = ItemLayer)
    {
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::BoxCollider>().SetSize(size);
        return object.AddComponent<Item>();
    }
    /// A static box nothing hittable sits on.
    Engine::SceneObject& Wall(const std::string& name, const Engine::Vec3& position, const Engine::Vec3& size, int layer = 0)
    {
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::BoxCollider>().SetSize(size);
        return object;
    }

    /// A ray from `origin` towards `target`.
    static Engine::Ray RayTo(const Engine::Vec3& origin, const Engine::Vec3& target)
    {
        // Normalizing makes distances along the ray metres: from (0, 1.5, -5) to (0, 1.5, 20) the
        // difference (0, 0, 25) becomes (0, 0, 1). The two points must differ, as a zero vector
        // has no direction.
        return Engine::Ray{origin, glm::normalize(target - origin)};
    }

    /// A fired bullet of `id` from the pool, launched along `ray` with shot id `shotId` (no gun).
    BaseBulletItem& Launch(EBulletId id, const Engine::Ray& ray, int shotId = 0)
    {
        BaseBulletItem* launched = nullptr;
        // Expects the pool to answer before the call returns; a missing bullet or one of another
        // type leaves `launched` null.
        bullets->GetBulletItem(id, [&](IBulletItem* bullet) { launched = dynamic_cast<BaseBulletItem*>(bullet); });
        if (launched == nullptr) {
            throw std::runtime_error("no bullet");
        }
        Engine::RaycastHit aim;
        // Stands in for a real raycast: the aim is a bare point 10 m along the ray with no object
        // behind it. A level ray from (0, 1.5, 0) along +z aims at (0, 1.5, 10).
        aim.point = ray.GetPoint(10.0f);
        aim.distance = 10.0f;
        // Reads `bulletsConfigs`, not the editable copies, and needs `id` to be configured. The
        // bullet gets its settings, then its shot, and is switched on last.
        launched->Initialize(*bulletsConfigs.GetItemConfig(id));
        launched->Fire(std::make_shared<ShotInfo>(shotId, nullptr, aim, ray));
        launched->SetActive(true, false);
        return *launched;
    }

    void Frames(int count) { RunFrames(count); }
    /// Frames until `done` holds (checked after each); false after `maxSeconds`.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 5.0f)
    {
        // Counts frames instead of reading a clock: at 0.02 s a step, the default 5 s allows about
        // 250 frames. A limit shorter than one step runs none and returns false without calling
        // `done`.
        for (int i = 0; i < static_cast<int>(maxSeconds / STEP); ++i) {
            RunFrames(1);
            if (done()) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<Engine::AnimationSystem> animation;
    BulletsConfigs bulletsConfigs;
    WeaponsSkinsConfigs skinsConfigs;
    TestSkinsData skinsData;
    // Points to a component on a world object, as do the two pointers below; the fixture must not
    // delete them. `shooter` stays null until `MakeShooter`, and `Gun` dereferences it unchecked.
    BulletsController* bullets = nullptr;
    WeaponsSkinsController* skins = nullptr;
    RecordingGunWeaponController* shooter = nullptr;

protected:
    void AddBullet(EBulletId id, const std::string& path)
    {
        BulletConfig config;
        config.SetItemId(id);
        // At 25 m/s a bullet covers 0.5 m in a 0.02 s step and up to 250 m in its 10 s life, well
        // beyond a target at z = 20.
        config.SetMoveSpeed(25.0f);
        config.SetLifeTime(10.0f);
        config.SetCollisionRadius(0.15f);
        config.SetCollisionLayerMask(TestMask);
        config.SetDamage(1.0f);
        config.SetAssetPath(path);
        // Replaces any earlier entry, so adding the same id again discards edits made through
        // `Config`.
        _bulletConfigs[id] = config;
        bulletsConfigs.SetItemConfig(id, config);
    }
    void AddSkin(EWeaponId weaponId, EWeaponSkinId skinId, const std::string& path)
    {
        WeaponSkinConfig skin;
        skin.SetWeaponId(weaponId);
        skin.SetSkinId(skinId);
        skin.SetAssetPath(path);
        // Each call starts a new catalogue holding one skin. A test that needs several skins for
        // one weapon fills a catalogue itself and sets it once.
        WeaponSkinsConfigs catalogue;
        catalogue.SetItemConfig(skin);
        skinsConfigs.SetItemConfig(weaponId, catalogue);
    }

private:
    // The editable originals behind `Config`; `ApplyConfigs` copies every entry into
    // `bulletsConfigs`.
    std::map<EBulletId, BulletConfig> _bulletConfigs;
};

} // namespace Quillmont::PulpBlitz::Game::Testing
