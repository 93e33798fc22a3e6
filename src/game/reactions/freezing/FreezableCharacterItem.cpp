/*
 * Freezes a character in two stages: it is killed, then a freezing body is fetched and frozen in
 * its place. The forms without a body lead through FreezeCharacter to the forms that take one,
 * which hand over to the body itself. Those last forms are virtual, so a subclass can change how
 * the body is frozen and keep the kill, the fetch and the hiding.
 */
#include "game/reactions/freezing/FreezableCharacterItem.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void FreezableCharacterItem::Freeze(Engine::Material* material, std::function<void()> callback)
{
    // The kill does not wait for a body, so it stands whether or not one turns up.
    KillCharacter();
    FreezeCharacter(material, std::move(callback));
}

void FreezableCharacterItem::Freeze(Engine::Material* material, float eForce, const Engine::Vec3& ePosition, float eRadius,
    std::function<void()> callback)
{
    KillCharacter();
    FreezeCharacter(material, eForce, ePosition, eRadius, std::move(callback));
}

void FreezableCharacterItem::FreezeCharacter(Engine::Material* material, std::function<void()> callback)
{
    WithBody<FreezableBodyCharacterItem>(*this, [material = Engine::Ref<Engine::Material>(material), callback = std::move(callback)](
                                                    FreezableCharacterItem& live, FreezableBodyCharacterItem& body) mutable {
        // The hide step takes the start slot and the caller's callback the finish slot. The call
        // goes through the live item, so a subclass's override is the one that runs.
        live.Freeze(body, material.Get(), live.HideCharacterStep(), std::move(callback));
    });
}

void FreezableCharacterItem::FreezeCharacter(Engine::Material* material, float eForce, const Engine::Vec3& ePosition,
    float eRadius, std::function<void()> callback)
{
    WithBody<FreezableBodyCharacterItem>(*this,
        [material = Engine::Ref<Engine::Material>(material), eForce, ePosition, eRadius, callback = std::move(callback)](
            FreezableCharacterItem& live, FreezableBodyCharacterItem& body) mutable {
            live.Freeze(body, material.Get(), eForce, ePosition, eRadius, live.HideCharacterStep(), std::move(callback));
        });
}

void FreezableCharacterItem::Freeze(FreezableBodyCharacterItem& body, Engine::Material* material, std::function<void()> startCallback,
    std::function<void()> finishCallback)
{
    body.Freeze(material, std::move(startCallback), std::move(finishCallback));
}

void FreezableCharacterItem::Freeze(FreezableBodyCharacterItem& body, Engine::Material* material, float eForce,
    const Engine::Vec3& ePosition, float eRadius, std::function<void()> startCallback, std::function<void()> finishCallback)
{
    body.Freeze(material, eForce, ePosition, eRadius, std::move(startCallback), std::move(finishCallback));
}

} // namespace Quillmont::PulpBlitz::Game
