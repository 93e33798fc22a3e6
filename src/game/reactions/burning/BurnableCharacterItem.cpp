/*
 * Kills the character, then burns a spawned body in its place. BurnCharacter obtains the body and
 * passes it to the Burn overload taking one, which derived classes override to start it
 * differently.
 */
#include "game/reactions/burning/BurnableCharacterItem.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void BurnableCharacterItem::Burn(Engine::Material* material, std::function<void()> callback)
{
    KillCharacter();
    BurnCharacter(material, std::move(callback));
}

void BurnableCharacterItem::BurnCharacter(Engine::Material* material, std::function<void()> callback)
{
    // The body can arrive frames later, so the material is held by Ref and looked up again only
    // when the burn starts.
    WithBody<BurnableBodyCharacterItem>(*this, [material = Engine::Ref<Engine::Material>(material), callback = std::move(callback)](
                                                   BurnableCharacterItem& live, BurnableBodyCharacterItem& body) mutable {
        live.Burn(&body, material.Get(), live.HideCharacterStep(), std::move(callback));
    });
}

void BurnableCharacterItem::Burn(BurnableBodyCharacterItem* body, Engine::Material* material, std::function<void()> startCallback,
    std::function<void()> finishCallback)
{
    if (body != nullptr) {
        body->Burn(material, std::move(startCallback), std::move(finishCallback));
        return;
    }
    // Without a body both callbacks still run, start before finish, so a caller waiting on either
    // is not left hanging.
    if (startCallback) {
        startCallback();
    }
    if (finishCallback) {
        finishCallback();
    }
}

} // namespace Quillmont::PulpBlitz::Game
