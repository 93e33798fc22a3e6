#pragma once

#include "engine/object/Ref.h"
#include "game/reactions/rampedbodies/RampedBodyItem.h"
#include "game/reactions/ramps/CharacterBurner.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

/// A character's burning body: its renderers char away over the burner's ramp, then it
/// bursts (renderers off, particles on).
///
/// Content: those of `RampedBodyItem`, plus characterBurner. Main thread only.
class BurnableBodyCharacterItem : public RampedBodyItem {
public:
    /// The ramp; `startCallback` as it starts, `PostBurn` at its end.
    virtual void Burn(Engine::Material* material, std::function<void()> startCallback, std::function<void()> finishCallback);
    /// The burst; `callback` is not called.
    virtual void PostBurn(std::function<void()> callback);

    [[nodiscard]] CharacterBurner* GetCharacterBurner() const { return _characterBurner.Get(); }

    void Visit(Engine::Archive& archive) override;
    void Validate(Engine::ComponentValidation& validation) const override;

protected:
    /// The step that runs `PostBurn(finishCallback)` while this body is there.
    [[nodiscard]] std::function<void()> PostBurnStep(std::function<void()> finishCallback);

private:
    Engine::Ref<CharacterBurner> _characterBurner;
};

} // namespace Quillmont::PulpBlitz::Game
