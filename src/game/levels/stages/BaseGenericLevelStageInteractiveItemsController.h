#pragma once

#include "engine/asset/Archive.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/levels/items/LevelItemParts.h"
#include "game/levels/stages/BaseLevelStageInteractiveItemsController.h"

#include <type_traits>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// A stage's controller of items of one kind `T`: passes the life cycle to every item in list
/// order. Items destroyed while listed are skipped. Main thread only.
template <class T>
class BaseGenericLevelStageInteractiveItemsController : public BaseLevelStageInteractiveItemsController {
    static_assert(std::is_base_of_v<ILevelItemComponent, T>, "stage items follow the level-item life cycle");

public:
    void Visit(Engine::Archive& archive) override
    {
        BaseLevelStageInteractiveItemsController::Visit(archive);
        archive.Field("items", _items);
    }

    [[nodiscard]] bool HasItems() const override { return !_items.empty(); }

    /// Authoring: the list becomes every `T` among the descendants, inactive ones included
    /// unless only active items are wanted.
    void ParseInstances() override
    {
        std::vector<T*> found;
        Owner().template GetComponentsInChildren<T>(found, !OnlyActiveItems());
        _items.assign(found.begin(), found.end());
    }

    [[nodiscard]] int ItemsCount() const { return static_cast<int>(_items.size()); }
    /// The item at `index`, or nullptr out of range (or destroyed).
    [[nodiscard]] T* GetItem(int index) const
    {
        return index >= 0 && index < ItemsCount() ? _items[static_cast<std::size_t>(index)].Get() : nullptr;
    }

protected:
    void InitializeItems() override { InitializeParts(_items); }
    void RestartItems(bool full) override { RestartParts(_items, full); }
    void SetActiveItems(bool value, bool force) override { SetActiveParts(_items, value, force); }

    std::vector<Engine::Ref<T>> _items;
};

} // namespace Quillmont::PulpBlitz::Game
