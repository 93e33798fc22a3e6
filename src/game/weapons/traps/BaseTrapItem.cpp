/*
 * Joins a button and a mechanism, both optional, through their events: a click starts the
 * mechanism, and its completion may rearm the button. Initialising the trap makes both
 * connections, and its restarts and active switch are passed on to the two parts. With no
 * mechanism set, a click still plays the sound, but nothing reports completion, so the button is
 * not rearmed from here.
 */
#include "game/weapons/traps/BaseTrapItem.h"

#include "engine/asset/Archive.h"
#include "game/weapons/traps/BaseTrapButtonItem.h"
#include "game/weapons/traps/BaseTrapMechanismItem.h"
#include "services/settings/SoundsController.h"

namespace Quillmont::PulpBlitz::Game {

void BaseTrapItem::Visit(Engine::Archive& archive)
{
    BaseHittableItem::Visit(archive);
    archive.Field("buttonItem", _buttonItem);
    archive.Field("mechanismItem", _mechanismItem);
    archive.Field("canReuse", _canReuse);
    archive.Field("soundId", _soundId);
}

void BaseTrapItem::Initialize()
{
    if (BaseTrapButtonItem* button = _buttonItem.Get()) {
        button->Initialize();
        _subscriptions.Subscribe(button->onClick, this, &BaseTrapItem::OnButtonClick);
    }
    if (BaseTrapMechanismItem* mechanism = _mechanismItem.Get()) {
        mechanism->Initialize();
        // Must follow the mechanism's `Initialize()`, which clears the subscribers of
        // `onCompleteAction`; subscribed earlier, the trap would never hear of the end.
        _subscriptions.Subscribe(mechanism->onCompleteAction, this, &BaseTrapItem::OnMechanismCompleteAction);
    }
    BaseHittableItem::Initialize();
}

void BaseTrapItem::Restart(bool full)
{
    BaseHittableItem::Restart(full);
    // A partial restart leaves the parts alone, so a running action goes on and a used button
    // stays used.
    if (!full) {
        return;
    }
    if (BaseTrapButtonItem* button = _buttonItem.Get()) {
        button->Restart(true);
    }
    if (BaseTrapMechanismItem* mechanism = _mechanismItem.Get()) {
        mechanism->Restart(true);
    }
}

void BaseTrapItem::SetActive(bool value, bool force)
{
    BaseHittableItem::SetActive(value, force);
    if (BaseTrapButtonItem* button = _buttonItem.Get()) {
        // Also sets the button's usable state: switching the trap on rearms a used button.
        button->SetActive(value, false);
    }
    if (BaseTrapMechanismItem* mechanism = _mechanismItem.Get()) {
        mechanism->SetActive(value, false);
    }
}

BaseTrapButtonItem* BaseTrapItem::GetButtonItem() const
{
    return _buttonItem.Get();
}

BaseTrapMechanismItem* BaseTrapItem::GetMechanismItem() const
{
    return _mechanismItem.Get();
}

void BaseTrapItem::OnButtonClick()
{
    if (BaseTrapMechanismItem* mechanism = _mechanismItem.Get()) {
        mechanism->StartAction();
    }
    PlayActivateSound();
}

void BaseTrapItem::OnMechanismCompleteAction()
{
    if (!_canReuse) {
        return;
    }
    if (BaseTrapButtonItem* button = _buttonItem.Get()) {
        // Switching the button on again, though it may already be on, is what makes it usable.
        button->SetActive(true, false);
    }
}

void BaseTrapItem::PlayActivateSound()
{
    if (_soundId == ESoundId::NONE) {
        return;
    }
    if (SoundsController* sounds = SoundsController::Instance()) {
        sounds->Play(_soundId);
    }
}

} // namespace Quillmont::PulpBlitz::Game
