/*
 * Dissolves a character killed by a dissolving bullet. The general SetHit compares the character's
 * state before and after the plain hit, the dissolving overload calls Dissolve, and that starts
 * the ramp with a completion built by DissolveCompletion. The completion sets the final material,
 * hides the character if asked and then tells the caller.
 */
#include "game/reactions/dissolve/HittableDissolveCharacterItem.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/render/BaseRenderer.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/reactions/ramps/CharacterDissolver.h"
#include "game/weapons/bullets/IDissolveBulletItem.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void HittableDissolveCharacterItem::Visit(Engine::Archive& archive)
{
    HittableCharacterItem::Visit(archive);
    archive.Field("renderers", _renderers);
    archive.Field("characterDissolver", _characterDissolver);
}

void HittableDissolveCharacterItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    // Must come before the base hit: afterwards, a character that was already dead looks the same
    // as one this hit killed.
    if (!IsCharacterAlive()) {
        bulletItem.SetActive(false, false);
        return;
    }
    HittableCharacterItem::SetHit(bulletItem, shotInfo);
    // Still alive after the plain hit, so this was only damage and no dissolve follows.
    if (IsCharacterAlive()) {
        return;
    }
    if (auto* dissolving = dynamic_cast<IDissolveBulletItem*>(&bulletItem)) {
        SetHit(*dissolving, shotInfo);
    }
}

void HittableDissolveCharacterItem::SetHit(IDissolveBulletItem& bulletItem, IShotInfo& shotInfo)
{
    Dissolve(bulletItem, shotInfo, nullptr);
}

void HittableDissolveCharacterItem::Dissolve(IDissolveBulletItem& bulletItem, IShotInfo& /*shotInfo*/,
    std::function<void()> callback)
{
    const bool disableAfterDissolve = bulletItem.GetDisableAfterDissolve();
    Tools::LogManager::Loggger().Debug("CharacterDissolveItem -> Dissolve");
    // Built from values read now, so the ending does not need the bullet once the ramp is over.
    std::function<void()> done = DissolveCompletion(bulletItem.GetDissolvedMaterial(), disableAfterDissolve, std::move(callback));
    if (CharacterDissolver* dissolver = _characterDissolver.Get()) {
        dissolver->Dissolve(_renderers, bulletItem.GetDissolveMaterial(), std::move(done));
    } else {
        // With no dissolver there is no ramp to wait for, so the final state is applied at once.
        done();
    }
}

std::function<void()> HittableDissolveCharacterItem::DissolveCompletion(Engine::Material* dissolvedMaterial,
    bool disableAfterDissolve, std::function<void()> callback)
{
    // Refs rather than raw pointers, since the character or the material may be gone when the ramp
    // ends. If the item is gone, nothing runs, the caller's callback included.
    const Engine::Ref<HittableDissolveCharacterItem> self(this);
    const Engine::Ref<Engine::Material> dissolved(dissolvedMaterial);
    return [self, dissolved, disableAfterDissolve, callback = std::move(callback)] {
        HittableDissolveCharacterItem* item = self.Get();
        if (item == nullptr) {
            return;
        }
        if (Engine::Material* material = dissolved.Get()) {
            BaseCharacterMaterialRamp::SetMaterial(item->_renderers, material);
        }
        if (disableAfterDissolve) {
            item->SetVisible(false);
        }
        if (callback) {
            callback();
        }
    };
}

void HittableDissolveCharacterItem::SetVisible(bool value)
{
    if (BaseCharacterController* character = GetCharacterController()) {
        character->SetActive(value, false);
        character->SetVisible(value);
    }
}

CharacterDissolver* HittableDissolveCharacterItem::GetCharacterDissolver() const
{
    return _characterDissolver.Get();
}

} // namespace Quillmont::PulpBlitz::Game
