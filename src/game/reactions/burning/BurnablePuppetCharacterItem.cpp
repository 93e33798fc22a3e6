/*
 * Lets a character with a puppet burn in its ragdoll pose, by overriding just the step that starts
 * the spawned body's burn.
 */
#include "game/reactions/burning/BurnablePuppetCharacterItem.h"

#include "engine/asset/Archive.h"
#include "game/reactions/burning/BurnableBodyPuppetCharacterItem.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void BurnablePuppetCharacterItem::Burn(BurnableBodyCharacterItem* body, Engine::Material* material,
    std::function<void()> startCallback, std::function<void()> finishCallback)
{
    // The cast also yields null for a null body, so the base call below handles both a plain body
    // and a missing one.
    if (auto* puppetBody = dynamic_cast<BurnableBodyPuppetCharacterItem*>(body)) {
        puppetBody->Burn(_puppet.Get(), material, std::move(startCallback), std::move(finishCallback));
        return;
    }
    BurnableCharacterItem::Burn(body, material, std::move(startCallback), std::move(finishCallback));
}

void BurnablePuppetCharacterItem::Visit(Engine::Archive& archive)
{
    BurnableCharacterItem::Visit(archive);
    archive.Field("puppet", _puppet);
}

} // namespace Quillmont::PulpBlitz::Game
