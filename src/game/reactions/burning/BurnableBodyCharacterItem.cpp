/*
 * Runs a body's burn in two stages: the burner's ramp over the renderers, then the burst. Burn
 * hands the second stage to the ramp as its finishing step, so PostBurn follows without a further
 * call from outside.
 */
#include "game/reactions/burning/BurnableBodyCharacterItem.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void BurnableBodyCharacterItem::Burn(Engine::Material* material, std::function<void()> startCallback,
    std::function<void()> finishCallback)
{
    Tools::LogManager::Loggger().Debug("BurnableBodyCharacterItem -> Burn");
    RunRamp(_characterBurner.Get(), &CharacterBurner::Burn, material, std::move(startCallback), PostBurnStep(std::move(finishCallback)));
}

std::function<void()> BurnableBodyCharacterItem::PostBurnStep(std::function<void()> finishCallback)
{
    // The ramp may outlast this body, so the step goes through WhileThere instead of capturing a
    // bare pointer. It is mutable because it moves the callback out, leaving it for one run only.
    return WhileThere(*this, [finishCallback = std::move(finishCallback)](BurnableBodyCharacterItem& live) mutable {
        live.PostBurn(std::move(finishCallback));
    });
}

void BurnableBodyCharacterItem::PostBurn(std::function<void()> /*callback*/)
{
    Burst();
}

void BurnableBodyCharacterItem::Visit(Engine::Archive& archive)
{
    RampedBodyItem::Visit(archive);
    archive.Field("characterBurner", _characterBurner);
}

void BurnableBodyCharacterItem::Validate(Engine::ComponentValidation& validation) const
{
    RampedBodyItem::Validate(validation);
    if (!_characterBurner) {
        validation.Error("/characterBurner", "the body names no burner");
    }
}

} // namespace Quillmont::PulpBlitz::Game
