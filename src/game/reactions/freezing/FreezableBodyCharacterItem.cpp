/*
 * Freezing runs in two parts: the freezer's ramp, then an end step that bursts the body through
 * Slice. The two Freeze forms differ only in that end step, which carries the explosion values as
 * far as Slice, where they are dropped. Both forms depend on the freezer named in the content.
 */
#include "game/reactions/freezing/FreezableBodyCharacterItem.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void FreezableBodyCharacterItem::Freeze(Engine::Material* material, std::function<void()> startCallback,
    std::function<void()> finishCallback)
{
    Tools::LogManager::Loggger().Debug("FreezableBodyCharacterItem -> Freeze");
    RunRamp(_characterFreezer.Get(), &CharacterFreezer::Freeze, material, std::move(startCallback),
        SliceStep(std::move(finishCallback)));
}

void FreezableBodyCharacterItem::Freeze(Engine::Material* material, float eForce, const Engine::Vec3& ePosition, float eRadius,
    std::function<void()> startCallback, std::function<void()> finishCallback)
{
    Tools::LogManager::Loggger().Debug("FreezableBodyCharacterItem -> Freeze");
    RunRamp(_characterFreezer.Get(), &CharacterFreezer::Freeze, material, std::move(startCallback),
        SliceStep(eForce, ePosition, eRadius, std::move(finishCallback)));
}

std::function<void()> FreezableBodyCharacterItem::SliceStep(std::function<void()> finishCallback)
{
    // The ramp ends after the call that started it, so the step goes through WhileThere, which
    // hands the lambda a live body. The callback is moved out when the step runs, so a step is
    // good for one run.
    return WhileThere(*this, [finishCallback = std::move(finishCallback)](FreezableBodyCharacterItem& live) mutable {
        live.Slice(std::move(finishCallback));
    });
}

std::function<void()> FreezableBodyCharacterItem::SliceStep(float eForce, const Engine::Vec3& ePosition, float eRadius,
    std::function<void()> finishCallback)
{
    // The force, position and radius are captured by value, because the caller's ePosition may be
    // gone by the time the step runs.
    return WhileThere(*this,
        [eForce, ePosition, eRadius, finishCallback = std::move(finishCallback)](FreezableBodyCharacterItem& live) mutable {
            live.Slice(eForce, ePosition, eRadius, std::move(finishCallback));
        });
}

void FreezableBodyCharacterItem::Slice(std::function<void()> /*callback*/)
{
    Burst();
}

void FreezableBodyCharacterItem::Slice(float /*eForce*/, const Engine::Vec3& /*ePosition*/, float /*eRadius*/,
    std::function<void()> callback)
{
    // Goes through the virtual short form, so a subclass that overrides only that one changes both
    // bursts.
    Slice(std::move(callback));
}

void FreezableBodyCharacterItem::Visit(Engine::Archive& archive)
{
    RampedBodyItem::Visit(archive);
    archive.Field("characterFreezer", _characterFreezer);
}

void FreezableBodyCharacterItem::Validate(Engine::ComponentValidation& validation) const
{
    RampedBodyItem::Validate(validation);
    if (!_characterFreezer) {
        // Freeze has no other source for a freezer, so a body without one is reported while its
        // content is validated.
        validation.Error("/characterFreezer", "the body names no freezer");
    }
}

} // namespace Quillmont::PulpBlitz::Game
