/*
 * Effects are made on demand. PlayEffect asks for an item by id, which finds or builds that id's
 * pool and may load its template first, and the result comes back through nested callbacks that
 * end in placing the item and switching it on. The way back starts from the item's onActive event:
 * when it reports false, the item is queued into the pool of the id stored on it. Both paths share
 * the pool map. The configurations have to be injected before the first play, since no pool can be
 * built without them.
 */
#include "game/reactions/effects/EffectsController.h"

#include "core/resources/ResourcesController.h"
#include "engine/di/Container.h"
#include "game/levels/controller/LevelsController.h"
#include "game/reactions/effects/EffectsItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

void EffectsController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<EffectsItemsConfigs>());
    Initialize(resolver.Get<LevelsController>());
}

void EffectsController::Initialize(const EffectsItemsConfigs& effectsItemsConfigs)
{
    _effectsItemsConfigs = &effectsItemsConfigs;
}

void EffectsController::Initialize(LevelsController& levelsController)
{
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &EffectsController::OnLevelItemSet);
}

void EffectsController::OnLevelItemSet(int /*levelId*/, ILevelItem* /*levelItem*/)
{
    Restart(true);
}

void EffectsController::Restart(bool /*full*/)
{
    for (auto& [id, pool] : _poolManagers) {
        // The pools themselves stay in the map, so a later play of the same id needs no new load.
        pool->ClearUsedItems(true, false);
    }
}

void EffectsController::PlayEffect(EEffectId effectId, const Engine::Vec3& position, const Engine::Quat& rotation)
{
    if (effectId == EEffectId::NONE) {
        return;
    }
    CreateEffectItem(effectId, [this, effectId, position, rotation](BaseEffectItem* item) {
        if (item == nullptr) {
            return;
        }
        // The pool is the requested id's whatever the template says, so the instance must find
        // its way back to it.
        item->SetEffectId(effectId);
        // The listener goes in before SetActive, so a switch-off raised from within that call
        // already finds its way to the pool.
        item->Initialize(position, rotation);
        _subscriptions.Subscribe(item->onActive, this, &EffectsController::OnEffectItemActive);
        item->SetActive(true, false);
    });
}

void EffectsController::OnEffectItemActive(BaseEffectItem& item, bool value)
{
    // Only a switch-off matters here. The item is returned by the id PlayEffect stored on it.
    if (!value) {
        DisableEffectItem(item.EffectId(), item);
    }
}

EffectsController::EffectsPool* EffectsController::GetPoolManager(EEffectId effectId) const
{
    const auto found = _poolManagers.find(effectId);
    return found != _poolManagers.end() ? found->second.get() : nullptr;
}

std::size_t EffectsController::GetUsedItemsCount() const
{
    std::size_t count = 0;
    for (const auto& [id, pool] : _poolManagers) {
        count += pool->GetUsedItemsCount();
    }
    return count;
}

std::size_t EffectsController::GetCreatedItemsCount() const
{
    std::size_t count = 0;
    for (const auto& [id, pool] : _poolManagers) {
        count += pool->GetUsedItemsCount() + pool->GetFreeItemsCount();
    }
    return count;
}

// A known pool answers at once without a look at the configurations. A load that yields no
// template leaves the map as it was and hands the callback nullptr, so the next request tries
// again; without a configuration the callback does not run at all.
void EffectsController::GetOrCreatePoolManager(EEffectId effectId, const std::function<void(EffectsPool*)>& callback)
{
    if (EffectsPool* pool = GetPoolManager(effectId)) {
        if (callback) {
            callback(pool);
        }
        return;
    }
    LoadHittableItem(effectId, [this, effectId, callback](std::shared_ptr<const Engine::Template> source) {
        EffectsPool* pool = nullptr;
        if (source != nullptr) {
            pool = &EffectsPool::FindOrAdd(_poolManagers, effectId, EffectsPool::BaseItem(std::move(source)), &Owner());
        }
        if (callback) {
            callback(pool);
        }
    });
}

void EffectsController::LoadHittableItem(EEffectId effectId,
    const std::function<void(std::shared_ptr<const Engine::Template>)>& callback)
{
    const EffectItemConfig* config = _effectsItemsConfigs != nullptr ? _effectsItemsConfigs->GetItemConfig(effectId) : nullptr;
    if (config == nullptr) {
        return;
    }
    std::shared_ptr<const Engine::Template> source = Tools::ResourcesController::Instance().LoadAsset<Engine::Template>(config);
    if (callback) {
        callback(std::move(source));
    }
}

void EffectsController::CreateEffectItem(EEffectId effectId, const std::function<void(BaseEffectItem*)>& callback)
{
    GetOrCreatePoolManager(effectId, [callback](EffectsPool* pool) {
        // A missing pool is passed on as a null item, which PlayEffect's callback drops.
        BaseEffectItem* item = pool != nullptr ? pool->GetItem(true) : nullptr;
        if (callback) {
            callback(item);
        }
    });
}

void EffectsController::DisableEffectItem(EEffectId effectId, BaseEffectItem& item)
{
    if (EffectsPool* pool = GetPoolManager(effectId)) {
        pool->EnqueueItem(&item, true, false);
        return;
    }
    item.Owner().SetActive(false);
}

} // namespace Quillmont::PulpBlitz::Game
