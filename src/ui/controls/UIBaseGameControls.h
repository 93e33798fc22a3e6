#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::Engine {
class Camera;
namespace Di {
class Resolver;
}
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class ILevelItem;
class ILevelStageItem;
class LevelsController;

/// What the game's input components share: the mapping of window pixels to viewport
/// coordinates of the UI camera (x 0 … 1 left to right, y 0 … 1 bottom to top; points
/// outside the camera's rectangle give values outside 0 … 1, passed on unchanged), the
/// on/off switch (a component switched off gets no pointer events), and listening to every
/// level's stages as they become active.
///
/// The component sits on the game UI's screen-filling input surface: an object with a
/// raycast-target graphic under the screens, so that an open screen on top takes the touches.
/// Injected with the `LevelsController`. Main thread only.
class UIBaseGameControls : public Engine::Component, public ILevelItemComponent {
public:
    /// Resolves the levels controller and passes it to `Initialize`.
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Listens to the levels controller's `onLevelItemSet` (once).
    virtual void Initialize(LevelsController& levelsController);
    using ILevelItemComponent::Initialize;

    /// The last value given to `SetActive`; false at creation.
    [[nodiscard]] bool IsActive() const override { return _isActive; }

    /// Fetches the UI camera from the camera manager.
    void Start() override;

    /// A new level instance: listens to its stage changes (once).
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    /// Play of the level switched; nothing here.
    virtual void OnLevelItemActive(ILevelItem& levelItem, bool value);
    /// The level made `stage` current: listens to its activation (once).
    virtual void OnLevelStageSet(ILevelItem& levelItem, ILevelStageItem* stage);
    /// A stage switched on or off; nothing here.
    virtual void OnLevelStageActive(ILevelStageItem& stage, bool value);

    /// `screen` (window pixels, origin bottom-left) in viewport coordinates of the UI camera;
    /// without one, of the whole window.
    [[nodiscard]] Engine::Vec2 ScreenToViewport(const Engine::Vec2& screen) const;
    /// The UI camera, or nullptr before `Start` or when the scene has none.
    [[nodiscard]] Engine::Camera* GetUICamera() const;
    void SetUICamera(Engine::Camera* camera);

protected:
    /// Stores `value` and switches the component on or off.
    void StoreActive(bool value);

private:
    Engine::Ref<Engine::Camera> _uiCamera;
    bool _isActive = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
