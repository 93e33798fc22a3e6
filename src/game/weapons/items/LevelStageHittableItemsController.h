#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/levels/stages/BaseGenericLevelStageInteractiveItemsController.h"
#include "game/weapons/items/BaseHittableItem.h"

#include <vector>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

class IDamageableItem;

/// A stage's hittable items (ground pieces, boxes, glass, barrels): drives their life cycle
/// and puts debris in place of every one that breaks, under `rootItems` (its own object when
/// left out), at the broken item's world pose and local scale. A full restart removes the
/// debris it made, since the items it stood for are whole again.
///
/// Content: those of the stage item lists (`items`, `rootItems`, `activeStateByDefault`). Main
/// thread only.
class LevelStageHittableItemsController : public BaseGenericLevelStageInteractiveItemsController<BaseHittableItem> {
public:
    /// Debris objects made since the last full restart that still exist (tests and statistics).
    [[nodiscard]] std::size_t GetDebrisCount() const;

protected:
    /// Every item's `Initialize()`, then the breaking of each damageable one is listened to.
    void InitializeItems() override;
    /// A full restart also removes the debris made so far.
    void RestartItems(bool full) override;

private:
    void OnHittableItemDead(IDamageableItem& item);

    Engine::Subscriptions _subscriptions;
    std::vector<Engine::Ref<Engine::SceneObject>> _debris;
};

} // namespace Quillmont::PulpBlitz::Game
