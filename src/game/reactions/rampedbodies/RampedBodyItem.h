#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelZoneItem.h"
#include "game/reactions/ramps/BaseCharacterMaterialRamp.h"

#include <functional>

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

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::SceneObject> _transform;
    RampRenderers _renderers;
    Engine::Ref<Engine::SceneObject> _particles;
};

} // namespace Quillmont::PulpBlitz::Game
