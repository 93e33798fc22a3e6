#pragma once

#include "core/pools/SimplePoolManager.h"
#include "core/singletons/SceneSingleton.h"
#include "engine/asset/Template.h"
#include "engine/di/InterfaceList.h"
#include "engine/object/Subscriptions.h"
#include "game/reactions/effects/BaseEffectItem.h"
#include "game/reactions/effects/EEffectId.h"
#include "game/weapons/guns/IEffectsController.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class EffectsItemsConfigs;
class ILevelItem;
class LevelsController;

/// Plays short effects by id, fire and forget. Each id gets one pool, made on first use from
/// the template its configuration names (loaded at once), with this object as the pool root;
/// an instance goes back to its pool when it switches itself off (its particles ended), and
/// every instance still playing goes back when the levels controller sets a new level. An id
/// without configuration or template plays nothing, and its load is tried again on the next
/// request. Injected with `EffectsItemsConfigs` and the `LevelsController`. Main thread only.
class EffectsController : public Tools::SceneSingleton<EffectsController>, public IEffectsController {
public:
    using Interfaces = Engine::Di::InterfaceList<IEffectsController>;
    using EffectsPool = Tools::SimplePoolManager<BaseEffectItem>;

    void Inject(Engine::Di::Resolver& resolver) override;
    /// Injection: the configurations (which must outlive this controller).
    virtual void Initialize(const EffectsItemsConfigs& effectsItemsConfigs);
    /// Injection: listens to the levels controller's new levels (once however often called).
    void Initialize(LevelsController& levelsController);

    /// Every pool takes back its instances in use, switched off.
    virtual void Restart(bool full);
    /// Nothing for `NONE` or an id that cannot be made; otherwise an instance of `effectId`
    /// placed at the world pose and switched on.
    void PlayEffect(EEffectId effectId, const Engine::Vec3& position, const Engine::Quat& rotation) override;

    /// The pool of `effectId` if it was made.
    [[nodiscard]] virtual EffectsPool* GetPoolManager(EEffectId effectId) const;
    /// Instances in use over all pools (tests and statistics).
    [[nodiscard]] std::size_t GetUsedItemsCount() const;
    /// Instances made over all pools, free or in use (tests and statistics).
    [[nodiscard]] std::size_t GetCreatedItemsCount() const;

protected:
    virtual void OnEffectItemActive(BaseEffectItem& item, bool value);
    /// The pool of `effectId`, made first when its template loads; not called otherwise.
    virtual void GetOrCreatePoolManager(EEffectId effectId, const std::function<void(EffectsPool*)>& callback);
    /// Loads the template of `effectId` now; not called without a configuration.
    virtual void LoadHittableItem(EEffectId effectId,
        const std::function<void(std::shared_ptr<const Engine::Template>)>& callback);
    /// An instance from the pool of `effectId`, switched on, or nullptr without a pool.
    virtual void CreateEffectItem(EEffectId effectId, const std::function<void(BaseEffectItem*)>& callback);
    /// Back to its pool, switched off; without a pool its object is switched off.
    virtual void DisableEffectItem(EEffectId effectId, BaseEffectItem& item);

private:
    void OnLevelItemSet(int levelId, ILevelItem* levelItem);

    const EffectsItemsConfigs* _effectsItemsConfigs = nullptr;
    std::map<EEffectId, std::unique_ptr<EffectsPool>> _poolManagers;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
