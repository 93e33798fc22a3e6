/*
 * Hands out and takes back gun items through one pool per skin, made when a skin is first needed.
 * Both spawning and returning go through `GetItemsPoolManager`, which answers from an existing
 * pool or loads the skin's template and builds one. Results arrive by callback, and the steps in
 * between hold handles, so that a controller or root that has gone ends the request quietly. The
 * skin configurations must be injected first, since without them no template can be found.
 */
#include "game/skins/WeaponsSkinsController.h"

#include "core/resources/ResourcesController.h"
#include "engine/di/Container.h"
#include "game/skins/IWeaponSkinConfig.h"
#include "game/skins/IWeaponsSkinsConfigs.h"

namespace Quillmont::PulpBlitz::Game {
namespace {

/// `NONE` stands for the weapon's default skin, which carries the weapon's own number.
EWeaponSkinId WeaponsSkinsResolvedSkin(EWeaponId weaponId, EWeaponSkinId skinId)
{
    // For a weapon whose number is 3, `NONE` becomes the skin numbered 3. This relies on the two
    // enums keeping those numbers aligned.
    return skinId == EWeaponSkinId::NONE ? static_cast<EWeaponSkinId>(weaponId) : skinId;
}

} // namespace

void WeaponsSkinsController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<IWeaponsSkinsConfigs>());
}

void WeaponsSkinsController::Initialize(const IWeaponsSkinsConfigs& weaponsSkinsConfigs)
{
    _weaponsSkinsConfigs = &weaponsSkinsConfigs;
}

void WeaponsSkinsController::SpawnItem(EWeaponId weaponId, EWeaponSkinId skinId, Engine::SceneObject* root, bool enable,
    const std::function<void(IGunWeaponItem*)>& callback)
{
    // The pool may be made after this call has returned: the answer keeps copies and handles.
    const Engine::Ref<Engine::SceneObject> parent(root);
    // An empty handle alone could mean that no root was given or that the root has gone. Only the
    // second case drops the request.
    const bool hasRoot = root != nullptr;
    GetItemsPoolManager(weaponId, WeaponsSkinsResolvedSkin(weaponId, skinId), [parent, hasRoot, enable, callback](ItemsPool& pool) {
        Engine::SceneObject* under = parent.Get();
        if (hasRoot && under == nullptr) {
            // Whoever asked for an item under that root went with it.
            return;
        }
        BaseGunWeaponItem* item = pool.GetItem(under, enable);
        if (callback) {
            callback(item);
        }
    });
}

void WeaponsSkinsController::DespawnItem(IGunWeaponItem& item, bool disable, bool resetRoot)
{
    auto* gun = dynamic_cast<BaseGunWeaponItem*>(&item);
    // Only items derived from `BaseGunWeaponItem` can go back to a pool; another implementation of
    // the interface is left untouched.
    if (gun == nullptr) {
        return;
    }
    const Engine::Ref<BaseGunWeaponItem> returned(gun);
    // The item's own ids choose the pool, so the caller need not remember what it asked for.
    GetItemsPoolManager(gun->WeaponId(), gun->SkinId(),
        [returned, disable, resetRoot](ItemsPool& pool) { pool.EnqueueItem(returned.Get(), disable, resetRoot); });
}

const IWeaponSkinConfig* WeaponsSkinsController::GetSkinConfig(EWeaponId weaponId, EWeaponSkinId skinId) const
{
    const IWeaponSkinsConfigs* catalogue = _weaponsSkinsConfigs != nullptr ? _weaponsSkinsConfigs->GetItemConfig(weaponId) : nullptr;
    // The id is looked up as given: `NONE` is not turned into the default skin here, as it is in
    // `SpawnItem`.
    return catalogue != nullptr ? catalogue->GetItemConfig(skinId) : nullptr;
}

void WeaponsSkinsController::GetItemsPoolManager(EWeaponId weaponId, EWeaponSkinId skinId,
    const std::function<void(ItemsPool&)>& callback)
{
    // The key is the skin id alone. The weapon matters only for finding the template the first
    // time, so one skin id must not serve two weapons.
    if (const auto found = _itemsPoolManagers.find(skinId); found != _itemsPoolManagers.end()) {
        if (callback) {
            callback(*found->second);
        }
        return;
    }
    const Engine::Ref<WeaponsSkinsController> self(this);
    GetTemplateItem(weaponId, skinId, [self, skinId, callback](std::shared_ptr<const Engine::Template> source) {
        WeaponsSkinsController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        // The pool takes over the shared template, which keeps it alive for as long as the pool
        // holds it.
        ItemsPool& pool =
            ItemsPool::FindOrAdd(controller->_itemsPoolManagers, skinId, ItemsPool::BaseItem(std::move(source)), &controller->Owner());
        if (callback) {
            callback(pool);
        }
    });
}

void WeaponsSkinsController::GetTemplateItem(EWeaponId weaponId, EWeaponSkinId skinId,
    const std::function<void(std::shared_ptr<const Engine::Template>)>& callback)
{
    LoadAssetItem(weaponId, skinId, callback);
}

void WeaponsSkinsController::LoadAssetItem(EWeaponId weaponId, EWeaponSkinId skinId,
    const std::function<void(std::shared_ptr<const Engine::Template>)>& callback)
{
    const IWeaponSkinConfig* config = GetSkinConfig(weaponId, skinId);
    if (config == nullptr || config->GetAssetPath().empty()) {
        // The callback is not called and no pool is recorded, so the next request for this skin
        // tries again from the start.
        return;
    }
    std::shared_ptr<const Engine::Template> source =
        Tools::ResourcesController::Instance().LoadAsset<Engine::Template>(config->GetAssetPath());
    // A skin whose template is missing is a content error the store has already reported; the
    // spawn request simply stays unanswered, as for a skin without configuration.
    if (source != nullptr && callback) {
        callback(std::move(source));
    }
}

} // namespace Quillmont::PulpBlitz::Game
