#pragma once

#include "GameContentFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/puppet/MuscleCollisionReceiver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/characters/base/CharacterHealthController.h"
#include "game/reactions/hits/ExplosiblePuppetCharacterItem.h"
#include "game/reactions/hits/HittablePuppetCharacterItem.h"
#include "game/reactions/hits/ReactionsComponents.h"
#include "game/weapons/bullets/IForceBulletItem.h"
#include "game/weapons/bullets/ISolidBulletItem.h"
#include "game/weapons/guns/IShotInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A character of no particular kind, built as content.
class ReactionsTestCharacter final : public BaseCharacterController {};

/// A bullet that records what the struck item did with it.
class FakeBullet : public virtual IBulletItem {
public:
    explicit FakeBullet(float damage)
        : damage(damage)
    {
    }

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
    int GetIndex() const override { return 0; }
    EBulletId GetBulletId() const override { return EBulletId{}; }
    const IBulletConfig* GetBulletConfig() const override { return nullptr; }
    float GetDamage() const override { return damage; }
    ESoundId GetShotSoundId() const override { return ESoundId::NONE; }
    void Initialize(const IBulletConfig& /*bulletConfig*/) override {}
    void Fire(std::shared_ptr<IShotInfo> /*shotInfo*/) override {}

    /// Switched off by the item (and nothing switched it back on).
    [[nodiscard]] bool SwitchedOff() const { return setActiveCalls > 0 && !active; }

    float damage;
    bool active = true;
    int setActiveCalls = 0;
};

/// A bullet that pushes (the fireball).
class FakeForceBullet : public FakeBullet, public virtual IForceBulletItem {
public:
    FakeForceBullet(float damage, Engine::Transform& node, float force = 10.0f, float unPin = 5.0f)
        : FakeBullet(damage)
        , force(force)
        , unPin(unPin)
        , _node(&node)
    {
    }

    float GetForce() const override { return force; }
    float GetUnpin() const override { return unPin; }
    Engine::Transform& GetTransform() const override { return *_node; }

    float force;
    float unPin;

private:
    Engine::Transform* _node;
};

/// A bullet that pushes and may stick (the knife).
class FakeKnife : public FakeForceBullet, public virtual ISolidBulletItem {
public:
    using FakeForceBullet::FakeForceBullet;

    void SetHitTarget(IShotInfo& /*shotInfo*/) override { ++stuck; }

    int stuck = 0;
};

class FakeShotInfo : public IShotInfo {
public:
    int GetShotId() const override { return 0; }
    Engine::Transform* FirePoint() const override { return nullptr; }
    const Engine::RaycastHit& GetShotRaycastHit() const override { return _shotHit; }
    const Engine::Ray& GetShotRay() const override { return _shotRay; }
    const std::optional<Engine::RaycastHit>& GetHitRaycastHit() const override { return hit; }
    const std::optional<Engine::Ray>& GetHitRay() const override { return ray; }
    IHittableItem* GetHittableItem() const override { return _item; }
    void SetHittableItem(IHittableItem* hittableItem, const Engine::RaycastHit& raycastHit, const Engine::Ray& hitRay) override
    {
        _item = hittableItem;
        hit = raycastHit;
        ray = hitRay;
    }

    std::optional<Engine::RaycastHit> hit;
    std::optional<Engine::Ray> ray;

private:
    Engine::RaycastHit _shotHit;
    Engine::Ray _shotRay;
    IHittableItem* _item = nullptr;
};

/// One muscle hit as the item handed it on.
struct RecordedMuscleHit {
    int muscleIndex = -1;
    float unPin = 0.0f;
    Engine::Vec3 force{0.0f};
    Engine::Vec3 position{0.0f};
};

/// The puppet hit item with the puppet replaced by a muscle list and records.
class RecordingPuppetHitItem final : public HittablePuppetCharacterItem {
public:
    std::vector<Engine::Muscle> muscles;
    Engine::EPuppetState state = Engine::EPuppetState::PUPPET;
    std::vector<Engine::EPuppetState> stateChanges;
    std::vector<RecordedMuscleHit> hits;

protected:
    std::span<const Engine::Muscle> GetMuscles() const override { return muscles; }
    Engine::EPuppetState GetPuppetState() const override { return state; }
    void SetPuppetState(Engine::EPuppetState value) override
    {
        state = value;
        stateChanges.push_back(value);
    }
    void DeliverMuscleHit(Engine::MuscleCollisionReceiver& receiver, float unPin, const Engine::Vec3& force,
        const Engine::Vec3& position) override
    {
        hits.push_back({receiver.MuscleIndex(), unPin, force, position});
    }
};

/// The puppet blast item with the puppet replaced by a muscle list and records.
class RecordingPuppetBlastItem final : public ExplosiblePuppetCharacterItem {
public:
    std::vector<Engine::Muscle> muscles;
    std::vector<RecordedMuscleHit> hits;

protected:
    std::span<const Engine::Muscle> GetMuscles() const override { return muscles; }
    void DeliverMuscleHit(int muscleIndex, float unPin, const Engine::Vec3& force, const Engine::Vec3& position) override
    {
        hits.push_back({muscleIndex, unPin, force, position});
    }
};

/// The game's content fixture with the test kinds registered, on an empty content folder.
class ReactionsFixture : public GameContentFixture {
protected:
    ReactionsFixture()
        : GameContentFixture("pb_reactions_tests")
    {
        if (!components.Contains("HittableCharacterItem")) {
            RegisterReactionsComponents(components);
        }
        components.Register<ReactionsTestCharacter>();
        components.Register<RecordingPuppetHitItem>();
        components.Register<RecordingPuppetBlastItem>();
    }

    /// A character with `health` points whose root carries `items` (JSON component entries,
    /// comma separated), initialised and switched on.
    ReactionsTestCharacter& MakeCharacter(float health, const std::string& items, const std::string& name = "Hero")
    {
        Write("Characters/" + name, R"({"type": "Template", "name": ")" + name + R"(", "components": [
            {"type": "ReactionsTestCharacter", "healthController": "#CharacterHealthController"},
            {"type": "CharacterHealthController", "health": )" + std::to_string(health) + "}" +
            (items.empty() ? "" : ", " + items) + "]}");
        auto& character = *Instantiate("Characters/" + name).GetComponent<ReactionsTestCharacter>();
        character.Initialize();
        character.SetActive(true, true);
        return character;
    }

    /// A free, weightless ball of 0.2 m at `position`, optionally a muscle with `index`.
    Engine::SceneObject& MakeBody(const std::string& name, const Engine::Vec3& position, int muscleIndex = -1)
    {
        Engine::SceneObject& object = GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetUseGravity(false);
        object.AddComponent<Engine::SphereCollider>().SetRadius(0.2f);
        if (muscleIndex >= 0) {
            object.AddComponent<Engine::MuscleCollisionReceiver>().Bind(nullptr, muscleIndex);
        }
        return object;
    }

    /// A muscle entry for `object`'s body.
    static Engine::Muscle MuscleOf(Engine::SceneObject& object, int index, Engine::EMuscleGroup group)
    {
        Engine::Muscle muscle;
        muscle.rigidbody = Engine::Ref<Engine::Rigidbody>(object.GetComponent<Engine::Rigidbody>());
        muscle.targetName = object.Name();
        muscle.group = group;
        muscle.index = index;
        return muscle;
    }

    /// The hit record of a shot that struck `object`'s collider at `point`, travelling along
    /// `direction` (not necessarily of unit length).
    static void RecordHit(FakeShotInfo& shot, Engine::SceneObject& object, const Engine::Vec3& point,
        const Engine::Vec3& direction)
    {
        Engine::RaycastHit hit;
        hit.collider = Engine::Ref<Engine::Collider>(object.GetComponent<Engine::Collider>());
        hit.rigidbody = Engine::Ref<Engine::Rigidbody>(object.GetComponent<Engine::Rigidbody>());
        hit.point = point;
        shot.hit = hit;
        shot.ray = Engine::Ray{point - direction, direction};
    }
};

} // namespace Quillmont::PulpBlitz::Game::Testing
