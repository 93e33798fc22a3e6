#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelZoneItem.h"
#include "game/reactions/ramps/BaseCharacterMaterialRamp.h"

#include <functional>
#include <span>
#include <utility>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// What a freezing body and a burning body share: a stand-in for a dead character whose
/// renderers take a ramped material and then burst, the renderers going off and the particle
/// object (hidden in the template) coming on.
///
/// Content: sceneObject (the body's root; its own object when left out), transform (its own
/// node when left out), renderers (those the ramp runs on), particles. Main thread only.
class RampedBodyItem : public Engine::Component, public ILevelZoneItem {
public:
    /// Shows or hides the body's root.
    void SetVisible(bool value) override;
    /// The particles on, every renderer off.
    void Burst();

    [[nodiscard]] const RampRenderers& GetRenderers() const { return _renderers; }
    [[nodiscard]] Engine::SceneObject* GetParticles() const { return _particles.Get(); }
    [[nodiscard]] Engine::SceneObject& GetSceneObject() const;

    void Visit(Engine::Archive& archive) override;
    /// A body without renderers would show no ice or fire; one without particles no burst.
    void Validate(Engine::ComponentValidation& validation) const override;

protected:
    /// `Burst`, as a step that does nothing once this body is gone.
    [[nodiscard]] std::function<void()> BurstStep();

    /// `action(body)` as a step that does nothing once `body` is gone.
    template <class TBody, class TAction>
    [[nodiscard]] static std::function<void()> WhileThere(TBody& body, TAction action)
    {
        return [self = Engine::Ref<TBody>(&body), action = std::move(action)]() mutable {
            if (TBody* live = self.Get()) {
                action(*live);
            }
        };
    }

    /// `entry` of `ramp` on this body's renderers; with no ramp the start and `finish` at once.
    template <class TRamp>
    void RunRamp(TRamp* ramp,
        void (TRamp::*entry)(std::span<const Engine::Ref<Engine::BaseRenderer>>, Engine::Material*, std::function<void()>,
            std::function<void()>),
        Engine::Material* material, std::function<void()> startCallback, std::function<void()> finish)
    {
        if (ramp != nullptr) {
            (ramp->*entry)(_renderers, material, std::move(startCallback), std::move(finish));
            return;
        }
        if (startCallback) {
            startCallback();
        }
        finish();
    }

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::SceneObject> _transform;
    RampRenderers _renderers;
    Engine::Ref<Engine::SceneObject> _particles;
};

} // namespace Quillmont::PulpBlitz::Game
