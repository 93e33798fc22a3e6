/*
 * Overrides the last step of the base's freeze, where the body is already there: a puppet body is
 * also given the character's puppet, and another body is frozen as the base does it. Killing,
 * fetching the body and hiding the character stay with the base class.
 */
#include "game/reactions/freezing/FreezablePuppetCharacterItem.h"

#include "engine/asset/Archive.h"
#include "game/reactions/freezing/FreezableBodyPuppetCharacterItem.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void FreezablePuppetCharacterItem::Freeze(FreezableBodyCharacterItem& body, Engine::Material* material,
    std::function<void()> startCallback, std::function<void()> finishCallback)
{
    // The configurations accept plain and puppet bodies alike, so the kind of body is known only
    // at run time.
    if (auto* puppetBody = dynamic_cast<FreezableBodyPuppetCharacterItem*>(&body)) {
        puppetBody->Freeze(_puppet.Get(), material, std::move(startCallback), std::move(finishCallback));
        return;
    }
    // The qualified name is needed: a plain call with these arguments would come back to this
    // override and recurse without end.
    FreezableCharacterItem::Freeze(body, material, std::move(startCallback), std::move(finishCallback));
}

void FreezablePuppetCharacterItem::Freeze(FreezableBodyCharacterItem& body, Engine::Material* material, float eForce,
    const Engine::Vec3& ePosition, float eRadius, std::function<void()> startCallback, std::function<void()> finishCallback)
{
    if (auto* puppetBody = dynamic_cast<FreezableBodyPuppetCharacterItem*>(&body)) {
        puppetBody->Freeze(_puppet.Get(), material, eForce, ePosition, eRadius, std::move(startCallback), std::move(finishCallback));
        return;
    }
    FreezableCharacterItem::Freeze(body, material, eForce, ePosition, eRadius, std::move(startCallback), std::move(finishCallback));
}

void FreezablePuppetCharacterItem::Visit(Engine::Archive& archive)
{
    FreezableCharacterItem::Visit(archive);
    archive.Field("puppet", _puppet);
}

} // namespace Quillmont::PulpBlitz::Game
