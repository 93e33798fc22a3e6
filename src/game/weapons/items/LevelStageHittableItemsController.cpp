/*
 * Listens for the breaking of a stage's damageable items and asks the shared debris controller for
 * a replacement at the broken item's pose. The debris comes back through a callback, which places
 * it and records a reference to it. That list feeds the debris count and the clean-up of a full
 * restart.
 */
#include "game/weapons/items/LevelStageHittableItemsController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/reactions/debris/DestroyedItemsController.h"
#include "game/weapons/items/BaseHittableDamageableItem.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {

std::size_t LevelStageHittableItemsController::GetDebrisCount() const
{
    // Debris destroyed elsewhere stays listed until more debris arrives or a full restart, so the
    // list's size may be too high: three entries with one gone count as two.
    return static_cast<std::size_t>(
        std::count_if(_debris.begin(), _debris.end(), [](const Engine::Ref<Engine::SceneObject>& debris) { return debris.IsValid(); }));
}

void LevelStageHittableItemsController::InitializeItems()
{
    BaseGenericLevelStageInteractiveItemsController::InitializeItems();
    ForEachPart(_items, [this](BaseHittableItem& item) {
        // The cast gives null for an item that takes no damage; it gets no subscription and so
        // never leaves debris.
        if (auto* damageable = dynamic_cast<BaseHittableDamageableItem*>(&item)) {
            _subscriptions.Subscribe(damageable->onDead, this, &LevelStageHittableItemsController::OnHittableItemDead);
        }
    });
}

void LevelStageHittableItemsController::RestartItems(bool full)
{
    if (full) {
        for (const Engine::Ref<Engine::SceneObject>& ref : _debris) {
            if (Engine::SceneObject* debris = ref.Get()) {
                debris->GetWorld().Destroy(*debris);
            }
        }
        _debris.clear();
    }
    BaseGenericLevelStageInteractiveItemsController::RestartItems(full);
}

void LevelStageHittableItemsController::OnHittableItemDead(IDamageableItem& item)
{
    // The event hands over only the damage interface, while the pose and the item id come from the
    // hittable side.
    auto* broken = dynamic_cast<BaseHittableItem*>(&item);
    DestroyedItemsController* destroyed = DestroyedItemsController::Instance();
    if (broken == nullptr || destroyed == nullptr) {
        return;
    }
    // The pose at the moment of breaking: the debris may arrive later.
    const Engine::Transform& node = broken->GetTransform();
    const Engine::Vec3 position = node.Position();
    const Engine::Quat rotation = node.Rotation();
    const Engine::Vec3 scale = node.LocalScale();
    Engine::SceneObject* root = GetRootItems();
    // The callback may run after this controller is gone; the debris is then still placed, but not
    // recorded.
    const Engine::Ref<LevelStageHittableItemsController> self(this);
    destroyed->CreateHittableItem(broken->HittableItemId(), root != nullptr ? root : &Owner(),
        [self, position, rotation, scale](Engine::SceneObject& debris) {
            debris.GetTransform().SetPositionAndRotation(position, rotation);
            debris.GetTransform().SetLocalScale(scale);
            if (LevelStageHittableItemsController* controller = self.Get()) {
                // Partial restarts keep the list, so dead entries are pruned here to stop them
                // piling up.
                std::erase_if(controller->_debris, [](const Engine::Ref<Engine::SceneObject>& old) { return !old.IsValid(); });
                controller->_debris.emplace_back(&debris);
            }
        });
}

} // namespace Quillmont::PulpBlitz::Game
