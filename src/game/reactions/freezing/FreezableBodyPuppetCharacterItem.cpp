/*
 * Adds freezes that take a puppet. When the body's freezer is a PuppetCharacterFreezer, the puppet
 * and the renderers go straight to it; with another freezer the inherited Freeze runs and the
 * puppet is left out. Either way the end step comes from SliceStep, so the burst is the same.
 */
#include "game/reactions/freezing/FreezableBodyPuppetCharacterItem.h"

#include "core/log/LogManager.h"
#include "game/reactions/ramps/PuppetCharacterFreezer.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void FreezableBodyPuppetCharacterItem::Freeze(Engine::PuppetMaster* puppet, Engine::Material* material,
    std::function<void()> startCallback, std::function<void()> finishCallback)
{
    Tools::LogManager::Loggger().Debug("FreezableBodyPuppetCharacterItem -> Freeze");
    // The cast also gives nullptr when the body has no freezer at all, so that case takes the
    // fallback too.
    auto* freezer = dynamic_cast<PuppetCharacterFreezer*>(GetCharacterFreezer());
    if (freezer == nullptr) {
        // Without the puppet argument this picks the base class's overload. The return matters,
        // since both callbacks have been moved from by then.
        Freeze(material, std::move(startCallback), std::move(finishCallback));
        return;
    }
    freezer->Freeze(puppet, GetRenderers(), material, std::move(startCallback), SliceStep(std::move(finishCallback)));
}

void FreezableBodyPuppetCharacterItem::Freeze(Engine::PuppetMaster* puppet, Engine::Material* material, float eForce,
    const Engine::Vec3& ePosition, float eRadius, std::function<void()> startCallback, std::function<void()> finishCallback)
{
    Tools::LogManager::Loggger().Debug("FreezableBodyPuppetCharacterItem -> Freeze");
    auto* freezer = dynamic_cast<PuppetCharacterFreezer*>(GetCharacterFreezer());
    if (freezer == nullptr) {
        Freeze(material, eForce, ePosition, eRadius, std::move(startCallback), std::move(finishCallback));
        return;
    }
    // The freezer gets the wrapped burst and not the caller's finish callback, which travels
    // inside the step.
    freezer->Freeze(puppet, GetRenderers(), material, std::move(startCallback),
        SliceStep(eForce, ePosition, eRadius, std::move(finishCallback)));
}

} // namespace Quillmont::PulpBlitz::Game
