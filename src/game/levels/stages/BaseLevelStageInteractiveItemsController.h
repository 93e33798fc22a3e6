#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/levels/stages/ILevelStageInteractiveItemsController.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// The common part of a stage's item controllers. The items are not switched with their
/// stage: every restart gives them `_activeStateByDefault`, so hittable items, traps and
/// pick-ups are live from the moment the level is initialised. Main thread only.
class BaseLevelStageInteractiveItemsController : public Engine::Component, public ILevelStageInteractiveItemsController {
public:
    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// `InitializeItems()`, then `Restart(false)`.
    void Initialize() override;
    /// `full` restarts the items fully; then the items get the default activity.
    void Restart(bool full) override;
    void SetActive(bool value, bool force) override;

    /// Authoring: collects the controller's items from its descendants.
    virtual void ParseInstances() = 0;

protected:
    virtual void InitializeItems() = 0;
    virtual void RestartItems(bool full) = 0;
    virtual void SetActiveItems(bool value, bool force) = 0;

    /// Authoring: collect only items whose objects are active.
    [[nodiscard]] bool OnlyActiveItems() const { return _onlyActiveItems; }
    /// The activity every restart gives the items from now on.
    void SetActiveStateByDefault(bool value) { _activeStateByDefault = value; }
    /// Content field `rootItems`: where a controller puts the objects it makes in play (the
    /// hittable items' debris), or nullptr.
    [[nodiscard]] Engine::SceneObject* GetRootItems() const { return _rootItems.Get(); }

private:
    bool _activeStateByDefault = true;
    bool _onlyActiveItems = false;
    Engine::Ref<Engine::SceneObject> _rootItems;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
