/*
 * Hands the player a weapon when the detector zone reports the player character. Initialize
 * subscribes to the zone; its event passes through OnDetectComponent, which filters for the
 * player, to OnDetectPlayerItem, which gives the weapon, plays the feedback and switches the item
 * off. The active flag starts false, so nothing can be picked until SetActive(true) has run.
 */
#include "game/skins/PickupWeaponItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/player/IPlayerCharacterController.h"
#include "game/levels/items/zones/PickWeaponInteractiveZone.h"
#include "game/reactions/effects/EffectsController.h"
#include "services/settings/SoundsController.h"

namespace Quillmont::PulpBlitz::Game {

void PickupWeaponItem::Initialize()
{
    if (PickWeaponInteractiveZone* zone = _detectorInteractiveZone.Get()) {
        zone->Initialize();
        _subscriptions.Subscribe(zone->onDetectComponent, this, &PickupWeaponItem::OnDetectComponent);
    }
    Restart(false);
}

void PickupWeaponItem::Restart(bool full)
{
    // A full restart reaches only the zone. The active flag is left alone, so a picked item stays
    // off until SetActive(true).
    if (!full) {
        return;
    }
    if (PickWeaponInteractiveZone* zone = _detectorInteractiveZone.Get()) {
        zone->Restart(full);
    }
}

void PickupWeaponItem::SetActive(bool value, bool /*force*/)
{
    // Set before the zone is switched, so a detection raised during that call would already meet
    // the new state.
    _isActive = value;
    if (PickWeaponInteractiveZone* zone = _detectorInteractiveZone.Get()) {
        zone->SetActive(value, false);
    }
    SetVisible(value);
}

void PickupWeaponItem::SetVisible(bool value)
{
    GetSceneObject().SetActive(value);
}

void PickupWeaponItem::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("sceneObject", _sceneObject);
    archive.Field("detectorInteractiveZone", _detectorInteractiveZone);
    archive.Field("weaponId", _weaponId);
    archive.Field("pickEffectId", _pickEffectId);
    archive.Field("pickSoundId", _pickSoundId);
}

void PickupWeaponItem::OnDetectComponent(Engine::Component& component, bool state)
{
    // The zone reports plain components; those that are not the player give a null cast and are
    // ignored.
    if (auto* player = dynamic_cast<IPlayerCharacterController*>(&component)) {
        OnDetectPlayerItem(*player, state);
    }
}

void PickupWeaponItem::OnDetectPlayerItem(IPlayerCharacterController& player, bool /*state*/)
{
    // The first detection picks, whether the player came in or went out.
    if (!_isActive || _weaponId == EWeaponId::NONE) {
        return;
    }
    player.SetWeaponItem(_weaponId);
    const Engine::Transform& node = GetTransform();
    PlayEffect(_pickEffectId, node.Position(), node.Rotation());
    PlaySound(_pickSoundId);
    // Clears the active flag, so later detections stop at the guard above.
    SetActive(false, false);
}

void PickupWeaponItem::PlayEffect(EEffectId effectId, const Engine::Vec3& position, const Engine::Quat& rotation)
{
    if (EffectsController* effects = EffectsController::Instance()) {
        effects->PlayEffect(effectId, position, rotation);
    }
}

void PickupWeaponItem::PlaySound(ESoundId soundId)
{
    if (SoundsController* sounds = SoundsController::Instance(); sounds != nullptr && soundId != ESoundId::NONE) {
        sounds->Play(soundId);
    }
}

Engine::SceneObject& PickupWeaponItem::GetSceneObject() const
{
    Engine::SceneObject* object = _sceneObject.Get();
    // Falls back to the owner, so visibility can be switched without a sceneObject field.
    return object != nullptr ? *object : Owner();
}

} // namespace Quillmont::PulpBlitz::Game
