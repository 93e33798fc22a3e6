/*
 * Hands out and takes back bullets through one pool per id. A request first looks for an existing
 * pool; on a miss it finds the configuration, loads the template, builds and stores the pool, and
 * only then runs the callback. This chain finishes before the request returns. Initialize has to
 * come first, because without configurations no new pool can be made.
 */
#include "game/weapons/bullets/BulletsController.h"

#include "core/resources/ResourcesController.h"
#include "engine/di/Container.h"
#include "game/weapons/bullets/IBulletConfig.h"
#include "game/weapons/bullets/IBulletsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

void BulletsController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<IBulletsConfigs>());
}

void BulletsController::Initialize(const IBulletsConfigs& bulletsConfigs)
{
    _bulletsConfigs = &bulletsConfigs;
}

void BulletsController::GetBulletsPoolManager(EBulletId id, const std::function<void(BulletsPool&)>& callback)
{
    if (const auto found = _bulletsPoolManagers.find(id); found != _bulletsPoolManagers.end()) {
        if (callback) {
            callback(*found->second);
        }
        return;
    }
    // `callback` is captured by reference, which holds only while the load answers before this
    // function returns; an override that defers its answer would leave the reference dangling.
    GetBulletTemplateItem(id, [this, id, &callback](std::shared_ptr<const Engine::Template> source) {
        auto pool = std::make_unique<BulletsPool>(BulletsPool::BaseItem(std::move(source)), &Owner());
        // Stays valid after the move below, which transfers ownership and leaves the pool where it
        // is.
        BulletsPool& made = *pool;
        _bulletsPoolManagers.insert_or_assign(id, std::move(pool));
        if (callback) {
            callback(made);
        }
    });
}

void BulletsController::GetBulletItem(EBulletId id, const std::function<void(IBulletItem*)>& callback)
{
    GetBulletsPoolManager(id, [&callback](BulletsPool& pool) {
        BaseBulletItem* bullet = pool.GetItem(true);
        if (callback) {
            callback(bullet);
        }
    });
}

void BulletsController::EnqueueBulletItem(IBulletItem& bulletItem)
{
    // The pools hold BaseBulletItem, so another implementation of the interface is ignored.
    auto* bullet = dynamic_cast<BaseBulletItem*>(&bulletItem);
    if (bullet == nullptr) {
        return;
    }
    // The bullet's own id picks the pool, which is made here if that kind has none yet.
    GetBulletsPoolManager(bullet->GetBulletId(), [bullet](BulletsPool& pool) { pool.EnqueueItem(bullet, true, false); });
}

void BulletsController::GetBulletTemplateItem(EBulletId id,
    const std::function<void(std::shared_ptr<const Engine::Template>)>& callback)
{
    LoadBulletItem(id, callback);
}

const IBulletConfig* BulletsController::GetBulletConfig(EBulletId id) const
{
    return _bulletsConfigs != nullptr ? _bulletsConfigs->GetItemConfig(id) : nullptr;
}

BulletsController::BulletsPool* BulletsController::FindBulletsPoolManager(EBulletId id) const
{
    const auto found = _bulletsPoolManagers.find(id);
    return found != _bulletsPoolManagers.end() ? found->second.get() : nullptr;
}

void BulletsController::LoadBulletItem(EBulletId id,
    const std::function<void(std::shared_ptr<const Engine::Template>)>& callback)
{
    const IBulletConfig* config = GetBulletConfig(id);
    // Failure is silent: the callback is not run and no pool is stored, so the next request tries
    // again.
    if (config == nullptr || config->GetAssetPath().empty()) {
        return;
    }
    std::shared_ptr<const Engine::Template> source =
        Tools::ResourcesController::Instance().LoadAsset<Engine::Template>(config->GetAssetPath());
    if (source != nullptr && callback) {
        callback(std::move(source));
    }
}

} // namespace Quillmont::PulpBlitz::Game
