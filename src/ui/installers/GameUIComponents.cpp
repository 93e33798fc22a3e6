/*
 * Adds the game UI's component classes to the engine's registry, one templated call per class.
 * Each call first looks for its class name in the registry and registers only when it is absent,
 * so the whole list can run again, or after another list that overlaps it.
 */
#include "ui/installers/GameUIComponents.h"

#include "engine/asset/ComponentRegistry.h"
#include "ui/layout/UIAdsBannerArea.h"
#include "ui/layout/UIAdsBannerBackPanel.h"
#include "ui/layout/UICanvasCameraSetter.h"
#include "ui/layout/UISafeAreaAdsBannerCalculator.h"
#include "ui/layout/UISafeAreaNotchCalculator.h"
#include "ui/layout/UISafeAreaPanel.h"
#include "ui/skins/UIPickupWeaponItem.h"
#include "ui/skins/UIPickupWeaponScreen.h"
#include "ui/skins/UIWeaponSkinStoreItem.h"
#include "ui/skins/UIWeaponSkinUnlockRewardsPanel.h"
#include "ui/skins/UIWeaponSkinUnlockScreen.h"
#include "ui/skins/UIWeaponSkinsStoreButtonPanel.h"
#include "ui/skins/UIWeaponSkinsStoreScreen.h"
#include "ui/skins/UIWeaponSkinsStoreTab.h"
#include "ui/skins/UIWeaponSkinsStoreTabButton.h"
#include "ui/topbar/UIGameTopBarPanel.h"
#include "ui/topbar/UIGameTopBarSettingsButtonsPanel.h"
#include "ui/topbar/UIGameTopBarSettingsPanel.h"
#include "ui/topbar/UISoundsButton.h"
#include "ui/topbar/UIToggler.h"
#include "ui/topbar/UIVibrationButton.h"

namespace Quillmont::PulpBlitz::Game {
namespace {

// The lookup key comes from the static type, so no component is created for the test. It is the
// class name without its namespace: two classes of the same name in different namespaces share one
// key, and once that key is present the second class is skipped without a message. Keep component
// names unique across namespaces.
template <class T>
void RegisterGameUIComponentOnce(Engine::ComponentRegistry& registry)
{
    if (!registry.Contains(Engine::UnqualifiedTypeName(typeid(T)))) {
        registry.Register<T>();
    }
}

} // namespace

// Each call checks only its own name, so the calls do not depend on one another's order. The class
// must be spelled out because it cannot be deduced from the registry argument, and its header must
// be included above, since `typeid` needs the complete type. A new component therefore takes two
// edits here: an include and a call.
void RegisterGameUIComponents(Engine::ComponentRegistry& registry)
{
    RegisterGameUIComponentOnce<UIWeaponSkinStoreItem>(registry);
    RegisterGameUIComponentOnce<UIWeaponSkinsStoreTab>(registry);
    RegisterGameUIComponentOnce<UIWeaponSkinsStoreTabButton>(registry);
    RegisterGameUIComponentOnce<UIWeaponSkinsStoreScreen>(registry);
    RegisterGameUIComponentOnce<UIWeaponSkinsStoreButtonPanel>(registry);
    RegisterGameUIComponentOnce<UIWeaponSkinUnlockScreen>(registry);
    RegisterGameUIComponentOnce<UIWeaponSkinUnlockRewardsPanel>(registry);
    RegisterGameUIComponentOnce<UIGameTopBarPanel>(registry);
    RegisterGameUIComponentOnce<UIGameTopBarSettingsPanel>(registry);
    RegisterGameUIComponentOnce<UIGameTopBarSettingsButtonsPanel>(registry);
    RegisterGameUIComponentOnce<UISoundsButton>(registry);
    RegisterGameUIComponentOnce<UIVibrationButton>(registry);
    RegisterGameUIComponentOnce<UIToggler>(registry);
    RegisterGameUIComponentOnce<UISafeAreaPanel>(registry);
    RegisterGameUIComponentOnce<UISafeAreaNotchCalculator>(registry);
    RegisterGameUIComponentOnce<UICanvasCameraSetter>(registry);
    RegisterGameUIComponentOnce<UISafeAreaAdsBannerCalculator>(registry);
    RegisterGameUIComponentOnce<UIAdsBannerArea>(registry);
    RegisterGameUIComponentOnce<UIAdsBannerBackPanel>(registry);
    RegisterGameUIComponentOnce<UIPickupWeaponScreen>(registry);
    RegisterGameUIComponentOnce<UIPickupWeaponItem>(registry);
}

} // namespace Quillmont::PulpBlitz::Game
