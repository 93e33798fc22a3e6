#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "game/reactions/rampedbodies/RampedBodyItem.h"
#include "game/reactions/ramps/CharacterFreezer.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

/// A character's freezing body: its renderers turn to ice over the freezer's ramp, then the
/// ice bursts (renderers off, particles on). The freezeball's push is not applied: the ice
/// stands where the character stood.
///
/// Content: those of `RampedBodyItem`, plus characterFreezer. Main thread only.
class FreezableBodyCharacterItem : public RampedBodyItem {
public:
    /// The ramp; `startCallback` as it starts, the burst at its end. `finishCallback` is
    /// handed to the burst, which does not call it.
    virtual void Freeze(Engine::Material* material, std::function<void()> startCallback, std::function<void()> finishCallback);
    virtual void Freeze(Engine::Material* material, float eForce, const Engine::Vec3& ePosition, float eRadius,
        std::function<void()> startCallback, std::function<void()> finishCallback);
    /// The burst.
    virtual void Slice(std::function<void()> callback);
    virtual void Slice(float eForce, const Engine::Vec3& ePosition, float eRadius, std::function<void()> callback);

    [[nodiscard]] CharacterFreezer* GetCharacterFreezer() const { return _characterFreezer.Get(); }

    void Visit(Engine::Archive& archive) override;
    void Validate(Engine::ComponentValidation& validation) const override;

protected:
    /// The burst (`Slice`, or its explosion form) as a step that does nothing once this body
    /// is gone.
    [[nodiscard]] std::function<void()> SliceStep(std::function<void()> finishCallback);
    [[nodiscard]] std::function<void()> SliceStep(float eForce, const Engine::Vec3& ePosition, float eRadius,
        std::function<void()> finishCallback);

private:
    Engine::Ref<CharacterFreezer> _characterFreezer;
};

} // namespace Quillmont::PulpBlitz::Game
