#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"

namespace Quillmont::PulpBlitz::Game {

class ILocationConfig;
class LevelsController;

/// Applies each selected location's fog to the scene: on or off, and its colour. The fog's
/// mode and range stay as the scene's render settings authored them. Placed in the game scene
/// and injected with the `LevelsController`. Without a renderer it does nothing.
class FogLocationConfigSetter : public Engine::Component {
public:
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Subscribes `OnLocationConfigSet` (once, also when injected twice).
    virtual void Initialize(LevelsController& levelsController);
    /// Applies the location's fog when a configuration is given.
    virtual void OnLocationConfigSet(int locationId, ILocationConfig* config);
    virtual void SetFogLocationConfig(const ILocationConfig& config);
    /// Switches the scene's fog and sets its colour.
    virtual void SetFogConfigs(bool isEnable, const Engine::Color& color);

private:
    Engine::Ref<LevelsController> _levelsController;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
