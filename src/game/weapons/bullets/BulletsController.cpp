/*
 * Answers bullet requests through callbacks: a request goes to the pool of its id, and only when
 * there is none does it load the template and make the pool. Taking and returning a bullet both
 * pass through GetBulletsPoolManager, so a return can make a pool too. Initialize has to come
 * before the first load, since GetBulletConfig gives nullptr until then.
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
        // Calling an empty std::function throws, so a request without a callback just ends here.
        if (callback) {
            callback(*found->second);
        }
        return;
    }
    // The template may arrive after this call has returned (and after this controller has
    // gone), so the answer holds its own copy of the request and a handle to the controller.
    const Engine::Ref<BulletsController> self(this);
    GetBulletTemplateItem(id, [self, id, callback](std::shared_ptr<const Engine::Template> source) {
        BulletsController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        // Looked up again rather than simply added: with two requests for one id waiting on a
        // load, the first answer makes the pool and the second must get that same pool.
        BulletsPool& pool =
            BulletsPool::FindOrAdd(controller->_bulletsPoolManagers, id, BulletsPool::BaseItem(std::move(source)), &controller->Owner());
        if (callback) {
            callback(pool);
        }
    });
}

void BulletsController::GetBulletItem(EBulletId id, const std::function<void(IBulletItem*)>& callback)
{
    GetBulletsPoolManager(id, [callback](BulletsPool& pool) {
        BaseBulletItem* bullet = pool.GetItem(true);
        if (callback) {
            callback(bullet);
        }
    });
}

void BulletsController::EnqueueBulletItem(IBulletItem& bulletItem)
{
    auto* bullet = dynamic_cast<BaseBulletItem*>(&bulletItem);
    // The pools hold BaseBulletItem only, so another kind of IBulletItem is left as it is.
    if (bullet == nullptr) {
        return;
    }
    const Engine::Ref<BaseBulletItem> returned(bullet);
    GetBulletsPoolManager(bullet->GetBulletId(), [returned](BulletsPool& pool) { pool.EnqueueItem(returned.Get(), true, false); });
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
    std::shared_ptr<const Engine::Template> source =
        Tools::ResourcesController::Instance().LoadAsset<Engine::Template>(GetBulletConfig(id));
    // A failed load is not remembered: no pool is made, and the next request for the id tries to
    // load again.
    if (source != nullptr && callback) {
        callback(std::move(source));
    }
}

} // namespace Quillmont::PulpBlitz::Game
