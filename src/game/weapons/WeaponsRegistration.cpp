/*
 * Puts the weapon module's classes into the two engine registries, component classes in one and
 * configuration asset kinds in the other. Both public functions pass each type to a small template
 * that first asks the registry for the type's unqualified name and registers the type only when
 * that name is absent. The registry passed in is the only state involved, so the order of the two
 * calls does not matter.
 */
#include "game/weapons/WeaponsRegistration.h"

#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "game/installers/GamePlayerWeaponsInstaller.h"
#include "game/skins/LevelStagePickupWeaponsController.h"
#include "game/skins/PickupWeaponItem.h"
#include "game/skins/WeaponsSkinsConfigs.h"
#include "game/skins/WeaponsSkinsController.h"
#include "game/weapons/bullets/BulletsConfigs.h"
#include "game/weapons/bullets/BulletsController.h"
#include "game/weapons/bullets/FireballBulletItem.h"
#include "game/weapons/bullets/FreezeBulletItem.h"
#include "game/weapons/bullets/KnifeBulletItem.h"
#include "game/weapons/bullets/SplitterBulletItem.h"
#include "game/weapons/guns/BasePlayerGunWeaponItem.h"
#include "game/weapons/guns/FireballsGunWeaponItem.h"
#include "game/weapons/guns/FreezeballsGunWeaponItem.h"
#include "game/weapons/guns/KnivesGunWeaponItem.h"
#include "game/weapons/guns/PlayerGunWeaponAnimatorController.h"
#include "game/weapons/guns/PlayerGunWeaponController.h"
#include "game/weapons/guns/SplittersGunWeaponItem.h"

namespace Quillmont::PulpBlitz::Game {
namespace {

// The name is derived from `T` itself, so no hand-written string can drift from the class. It
// carries no namespace: a class with the same short name registered earlier causes `T` to be
// skipped.
template <class T>
void RegisterWeaponsComponentOnce(Engine::ComponentRegistry& registry)
{
    if (!registry.Contains(Engine::UnqualifiedTypeName(typeid(T)))) {
        registry.Register<T>();
    }
}

template <class T>
void RegisterWeaponsAssetTypeOnce(Engine::AssetTypeRegistry& registry)
{
    if (!registry.Contains(Engine::UnqualifiedTypeName(typeid(T)))) {
        registry.Register<T>();
    }
}

} // namespace

// Nothing here discovers classes. A new weapon component needs its own line, or content cannot
// name it unless it is registered elsewhere.
void RegisterWeaponsComponents(Engine::ComponentRegistry& registry)
{
    RegisterWeaponsComponentOnce<GamePlayerWeaponsInstaller>(registry);
    RegisterWeaponsComponentOnce<BulletsController>(registry);
    RegisterWeaponsComponentOnce<WeaponsSkinsController>(registry);
    RegisterWeaponsComponentOnce<KnifeBulletItem>(registry);
    RegisterWeaponsComponentOnce<FireballBulletItem>(registry);
    RegisterWeaponsComponentOnce<FreezeBulletItem>(registry);
    RegisterWeaponsComponentOnce<SplitterBulletItem>(registry);
    RegisterWeaponsComponentOnce<GunWeaponAnimatorController>(registry);
    RegisterWeaponsComponentOnce<PlayerGunWeaponAnimatorController>(registry);
    RegisterWeaponsComponentOnce<BaseGunWeaponController>(registry);
    RegisterWeaponsComponentOnce<PlayerGunWeaponController>(registry);
    RegisterWeaponsComponentOnce<KnivesGunWeaponItem>(registry);
    RegisterWeaponsComponentOnce<FireballsGunWeaponItem>(registry);
    RegisterWeaponsComponentOnce<FreezeballsGunWeaponItem>(registry);
    RegisterWeaponsComponentOnce<SplittersGunWeaponItem>(registry);
    RegisterWeaponsComponentOnce<BasePlayerGunWeaponItem>(registry);
    RegisterWeaponsComponentOnce<PickupWeaponItem>(registry);
    RegisterWeaponsComponentOnce<LevelStagePickupWeaponsController>(registry);
}

// Only the catalogues are listed. A single `BulletConfig` is an entry inside `BulletsConfigs`, so
// it is no asset kind of its own.
void RegisterWeaponsAssetTypes(Engine::AssetTypeRegistry& registry)
{
    RegisterWeaponsAssetTypeOnce<BulletsConfigs>(registry);
    RegisterWeaponsAssetTypeOnce<WeaponsSkinsConfigs>(registry);
}

} // namespace Quillmont::PulpBlitz::Game
