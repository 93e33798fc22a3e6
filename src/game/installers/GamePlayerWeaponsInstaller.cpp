/*
 * Makes the guns, bullets and weapon skins of a scene available through the container. Two assets
 * read by Visit are bound as existing instances, while the data objects and controllers are
 * created by the container. InstallBindings therefore relies on Visit having filled both
 * references first.
 */
#include "game/installers/GamePlayerWeaponsInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "game/skins/PickupWeaponsController.h"
#include "game/skins/PlayerWeaponsSkinsDataController.h"
#include "game/skins/WeaponSkinUnlockConfigs.h"
#include "game/skins/WeaponSkinUnlockController.h"
#include "game/skins/WeaponSkinUnlockDataController.h"
#include "game/skins/WeaponsSkinsController.h"
#include "game/weapons/bullets/BulletsController.h"

namespace Quillmont::PulpBlitz::Game {

void GamePlayerWeaponsInstaller::InstallBindings(Engine::Di::Container& container)
{
    BindConfigs(container);
    BindData(container);
    BindControllers(container);
}

void GamePlayerWeaponsInstaller::Visit(Engine::Archive& archive)
{
    archive.Field("bulletsConfigs", _bulletsConfigs);
    archive.Field("weaponsSkinsConfigs", _weaponsSkinsConfigs);
}

void GamePlayerWeaponsInstaller::BindConfigs(Engine::Di::Container& container)
{
    // Names the interface and the class explicitly, so this asset is resolved as IBulletsConfigs
    // and not as BulletsConfigs.
    container.Bind<IBulletsConfigs, BulletsConfigs>().FromInstance(_bulletsConfigs.Get());
    container.BindInterfaces<WeaponsSkinsConfigs>().FromInstance(_weaponsSkinsConfigs.Get());
}

void GamePlayerWeaponsInstaller::BindData(Engine::Di::Container& container)
{
    container.BindInterfaces<PlayerWeaponsSkinsDataController>().FromNew();
    // This configuration is created by the container, not loaded as an asset, which is why Visit
    // has no field for it.
    container.BindInterfaces<WeaponSkinUnlockConfigs>().FromNew();
    container.BindInterfaces<WeaponSkinUnlockDataController>().FromNew();
}

void GamePlayerWeaponsInstaller::BindControllers(Engine::Di::Container& container)
{
    container.BindAll<BulletsController>().FromNewComponentOnNewObject();
    // Bound by interfaces only, so consumers must ask for an interface; the bullets controller
    // above can also be resolved by its class.
    container.BindInterfaces<WeaponsSkinsController>().FromNewComponentOnNewObject();
    container.BindInterfaces<WeaponSkinUnlockController>().FromNew();
    container.BindAll<PickupWeaponsController>().FromNew();
}

} // namespace Quillmont::PulpBlitz::Game
