#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/reactions/effects/EEffectId.h"
#include "game/weapons/guns/EWeaponId.h"
#include "services/settings/ESoundId.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

class IPlayerCharacterController;
class PickWeaponInteractiveZone;

/// A weapon lying in a level stage: the first time the player character touches its zone while
/// it is active, the player takes its weapon (in the skin chosen for it), its effect and sound
/// play, and the item goes. A weapon of `NONE` gives nothing.
///
/// Content fields: sceneObject (its own object when left out), detectorInteractiveZone,
/// weaponId [NONE], pickEffectId [NONE], pickSoundId [NONE]. Main thread only.
class PickupWeaponItem : public Engine::Component, public ILevelItemComponent {
public:
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value, bool force) override;
    virtual void SetVisible(bool value);

    [[nodiscard]] EWeaponId GetWeaponId() const { return _weaponId; }

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void OnDetectComponent(Engine::Component& component, bool state);
    virtual void OnDetectPlayerItem(IPlayerCharacterController& player, bool state);
    /// Through the scene's effects controller; nothing without one.
    virtual void PlayEffect(EEffectId effectId, const Engine::Vec3& position, const Engine::Quat& rotation);
    virtual void PlaySound(ESoundId soundId);

private:
    [[nodiscard]] Engine::SceneObject& GetSceneObject() const;

    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<PickWeaponInteractiveZone> _detectorInteractiveZone;
    EWeaponId _weaponId = EWeaponId::NONE;
    EEffectId _pickEffectId = EEffectId::NONE;
    ESoundId _pickSoundId = ESoundId::NONE;
    bool _isActive = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
