/*
 * Hands out gun items from one pool per skin and takes them back. A spawn resolves the skin and
 * looks for its pool; on first use the pool is built from the template that the skin's asset path
 * names. Each step passes its result on through a callback that runs before the call returns, and
 * a step that fails does not call on. Initialize has to come first, because without the catalogues
 * no new pool can be made.
 */
#include "game/skins/WeaponsSkinsController.h"

#include "core/resources/ResourcesController.h"
#include "engine/di/Container.h"
#include "game/skins/IWeaponsSkinsConfigs.h"
#include "game/skins/WeaponSkinsConfigs.h"

namespace Quillmont::PulpBlitz::Game {
namespace {

/// `NONE` stands for the weapon's default skin, which carries the weapon's own number.
EWeaponSkinId WeaponsSkinsResolvedSkin(EWeaponId weaponId, EWeaponSkinId skinId)
{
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
    // NONE is resolved before the lookup, so a request for NONE and one for the default skin share
    // a pool.
    GetItemsPoolManager(weaponId, WeaponsSkinsResolvedSkin(weaponId, skinId), [&](ItemsPool& pool) {
        BaseGunWeaponItem* item = pool.GetItem(root, enable);
        if (callback) {
            callback(item);
        }
    });
}

void WeaponsSkinsController::DespawnItem(IGunWeaponItem& item, bool disable, bool resetRoot)
{
    // The pools hold BaseGunWeaponItem objects, so any other implementation of the interface has
    // no pool here and is left as it is.
    auto* gun = dynamic_cast<BaseGunWeaponItem*>(&item);
    if (gun == nullptr) {
        return;
    }
    GetItemsPoolManager(gun->WeaponId(), gun->SkinId(), [&](ItemsPool& pool) { pool.EnqueueItem(gun, disable, resetRoot); });
}

const WeaponSkinConfig* WeaponsSkinsController::GetSkinConfig(EWeaponId weaponId, EWeaponSkinId skinId) const
{
    const WeaponSkinsConfigs* catalogue = _weaponsSkinsConfigs != nullptr ? _weaponsSkinsConfigs->GetItemConfig(weaponId) : nullptr;
    return catalogue != nullptr ? catalogue->GetItemConfig(skinId) : nullptr;
}

void WeaponsSkinsController::GetItemsPoolManager(EWeaponId weaponId, EWeaponSkinId skinId,
    const std::function<void(ItemsPool&)>& callback)
{
    // Pools are keyed by skin alone; the weapon matters only when a template still has to be
    // found.
    if (const auto found = _itemsPoolManagers.find(skinId); found != _itemsPoolManagers.end()) {
        if (callback) {
            callback(*found->second);
        }
        return;
    }
    GetTemplateItem(weaponId, skinId, [&](std::shared_ptr<const Engine::Template> source) {
        auto pool = std::make_unique<ItemsPool>(ItemsPool::BaseItem(std::move(source)), &Owner());
        // Taken before the pointer moves into the map. The pool itself stays where it is on the
        // heap, so this reference remains valid while `pool` becomes null.
        ItemsPool& made = *pool;
        _itemsPoolManagers.insert_or_assign(skinId, std::move(pool));
        if (callback) {
            callback(made);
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
    const WeaponSkinConfig* config = GetSkinConfig(weaponId, skinId);
    if (config == nullptr || config->GetAssetPath().empty()) {
        // No pool is recorded on this path, so a later request for the skin tries again.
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
