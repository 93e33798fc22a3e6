#pragma once

#include "core/pools/SimplePoolManager.h"
#include "core/singletons/SceneSingleton.h"
#include "engine/asset/Template.h"
#include "game/weapons/bullets/BaseBulletItem.h"
#include "game/weapons/bullets/EBulletId.h"

#include <functional>
#include <map>
#include <memory>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class IBulletConfig;
class IBulletItem;
class IBulletsConfigs;

/// The game scene's one source of bullets: one pool per bullet kind, made on first use from
/// the template named by the kind's configuration (loaded at once), with this object as the
/// pool root. A kind without configuration or template never delivers a bullet (requests stay
/// unanswered). A template load that answers later (`LoadBulletItem` may be made
/// asynchronous) is safe: each request keeps its own callback, requests made meanwhile share
/// the one pool, and nothing is answered once this controller is gone. Injected with
/// `IBulletsConfigs`. Main thread only.
class BulletsController : public Tools::SceneSingleton<BulletsController> {
public:
    using BulletsPool = Tools::SimplePoolManager<BaseBulletItem>;

    void Inject(Engine::Di::Resolver& resolver) override;
    /// Injection: the configurations (which must outlive this controller).
    virtual void Initialize(const IBulletsConfigs& bulletsConfigs);

    /// The pool of `id`, made on first use; `callback` is not called when it cannot be made.
    virtual void GetBulletsPoolManager(EBulletId id, const std::function<void(BulletsPool&)>& callback);
    /// A bullet of `id` from its pool, switched on; not called when the kind cannot be made.
    virtual void GetBulletItem(EBulletId id, const std::function<void(IBulletItem*)>& callback);
    /// Back to its kind's pool, hidden, left under its current parent.
    virtual void EnqueueBulletItem(IBulletItem& bulletItem);
    /// The template of `id`'s bullets; not called when there is none.
    virtual void GetBulletTemplateItem(EBulletId id, const std::function<void(std::shared_ptr<const Engine::Template>)>& callback);
    /// The configuration of `id`, or nullptr.
    [[nodiscard]] virtual const IBulletConfig* GetBulletConfig(EBulletId id) const;

    /// The pool of `id` if it was made (tests and statistics).
    [[nodiscard]] BulletsPool* FindBulletsPoolManager(EBulletId id) const;

protected:
    /// Loads the template at the configuration's asset path now.
    virtual void LoadBulletItem(EBulletId id, const std::function<void(std::shared_ptr<const Engine::Template>)>& callback);

private:
    const IBulletsConfigs* _bulletsConfigs = nullptr;
    std::map<EBulletId, std::unique_ptr<BulletsPool>> _bulletsPoolManagers;
};

} // namespace Quillmont::PulpBlitz::Game
