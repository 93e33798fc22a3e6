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
    RunRamp(material, std::move(startCallback),
        [self = Engine::Ref<FreezableBodyCharacterItem>(this), finishCallback = std::move(finishCallback)]() mutable {
            if (FreezableBodyCharacterItem* live = self.Get()) {
                live->Slice(std::move(finishCallback));
            }
        });
}

void FreezableBodyCharacterItem::Freeze(Engine::Material* material, float eForce, const Engine::Vec3& ePosition, float eRadius,
    std::function<void()> startCallback, std::function<void()> finishCallback)
{
    Tools::LogManager::Loggger().Debug("FreezableBodyCharacterItem -> Freeze");
    RunRamp(material, std::move(startCallback),
        [self = Engine::Ref<FreezableBodyCharacterItem>(this), eForce, ePosition, eRadius,
            finishCallback = std::move(finishCallback)]() mutable {
            if (FreezableBodyCharacterItem* live = self.Get()) {
                live->Slice(eForce, ePosition, eRadius, std::move(finishCallback));
            }
        });
}

void FreezableBodyCharacterItem::RunRamp(Engine::Material* material, std::function<void()> startCallback, std::function<void()> finish)
{
    if (CharacterFreezer* freezer = _characterFreezer.Get()) {
        freezer->Freeze(GetRenderers(), material, std::move(startCallback), std::move(finish));
        return;
    }
    if (startCallback) {
        startCallback();
    }
    finish();
}

void FreezableBodyCharacterItem::Slice(std::function<void()> /*callback*/)
{
    Burst();
}

void FreezableBodyCharacterItem::Slice(float /*eForce*/, const Engine::Vec3& /*ePosition*/, float /*eRadius*/,
    std::function<void()> callback)
{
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
        validation.Error("/characterFreezer", "the body names no freezer");
    }
}

} // namespace Quillmont::PulpBlitz::Game
