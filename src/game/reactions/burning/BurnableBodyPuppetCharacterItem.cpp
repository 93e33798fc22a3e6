/*
 * Adds a burn that passes the ragdoll's puppet to the burner, ending in the same PostBurn step as
 * the plain burn.
 */
#include "game/reactions/burning/BurnableBodyPuppetCharacterItem.h"

#include "core/log/LogManager.h"
#include "game/reactions/ramps/PuppetCharacterBurner.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void BurnableBodyPuppetCharacterItem::Burn(Engine::PuppetMaster* puppet, Engine::Material* material,
    std::function<void()> startCallback, std::function<void()> finishCallback)
{
    Tools::LogManager::Loggger().Debug("BurnableBodyPuppetCharacterItem -> Burn");
    auto* burner = dynamic_cast<PuppetCharacterBurner*>(GetCharacterBurner());
    if (burner == nullptr) {
        // Any other burner, or none, takes the inherited burn without the puppet. The header's
        // using declaration keeps that overload visible here.
        Burn(material, std::move(startCallback), std::move(finishCallback));
        return;
    }
    burner->Burn(puppet, GetRenderers(), material, std::move(startCallback), PostBurnStep(std::move(finishCallback)));
}

} // namespace Quillmont::PulpBlitz::Game
