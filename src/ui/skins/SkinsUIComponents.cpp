/*
 * Registers the skin store and unlock component classes by type, so that content can name them.
 * Each goes through a helper that looks in the registry first, which makes repeated calls
 * harmless.
 */
#include "ui/skins/SkinsUIComponents.h"

#include "engine/asset/ComponentRegistry.h"
#include "ui/skins/UIWeaponSkinStoreItem.h"
#include "ui/skins/UIWeaponSkinUnlockRewardsPanel.h"
#include "ui/skins/UIWeaponSkinUnlockScreen.h"
#include "ui/skins/UIWeaponSkinsStoreButtonPanel.h"
#include "ui/skins/UIWeaponSkinsStoreScreen.h"
#include "ui/skins/UIWeaponSkinsStoreTab.h"
#include "ui/skins/UIWeaponSkinsStoreTabButton.h"

namespace Quillmont::PulpBlitz::Game {
namespace {

// The lookup uses the type name without its namespace. A class of the same short name from another
// namespace therefore counts as present, and T is then skipped without any notice.
template <class T>
void RegisterSkinsUIComponentOnce(Engine::ComponentRegistry& registry)
{
    if (!registry.Contains(Engine::UnqualifiedTypeName(typeid(T)))) {
        registry.Register<T>();
    }
}

} // namespace

// A further component of these screens needs its own line here, along with its header.
void RegisterSkinsUIComponents(Engine::ComponentRegistry& registry)
{
    RegisterSkinsUIComponentOnce<UIWeaponSkinStoreItem>(registry);
    RegisterSkinsUIComponentOnce<UIWeaponSkinsStoreTab>(registry);
    RegisterSkinsUIComponentOnce<UIWeaponSkinsStoreTabButton>(registry);
    RegisterSkinsUIComponentOnce<UIWeaponSkinsStoreScreen>(registry);
    RegisterSkinsUIComponentOnce<UIWeaponSkinsStoreButtonPanel>(registry);
    RegisterSkinsUIComponentOnce<UIWeaponSkinUnlockScreen>(registry);
    RegisterSkinsUIComponentOnce<UIWeaponSkinUnlockRewardsPanel>(registry);
}

} // namespace Quillmont::PulpBlitz::Game
