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
    GetBody<BurnableBodyCharacterItem>([self = Engine::Ref<BurnableCharacterItem>(this), material = Engine::Ref<Engine::Material>(material),
                                           callback = std::move(callback)](BurnableBodyCharacterItem* body) mutable {
        BurnableCharacterItem* live = self.Get();
        if (live != nullptr && body != nullptr) {
            live->Burn(body, material.Get(), live->HideCharacterStep(), std::move(callback));
        }
    });
}

void BurnableCharacterItem::Burn(BurnableBodyCharacterItem* body, Engine::Material* material, std::function<void()> startCallback,
    std::function<void()> finishCallback)
{
    if (body != nullptr) {
        body->Burn(material, std::move(startCallback), std::move(finishCallback));
        return;
    }
    if (startCallback) {
        startCallback();
    }
    if (finishCallback) {
        finishCallback();
    }
}

} // namespace Quillmont::PulpBlitz::Game
