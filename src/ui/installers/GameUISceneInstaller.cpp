/*
 * Puts the scene's existing UI screens and input controls into the container, so that other code
 * gets these instances by injection. `Visit` ties each reference to a content field, and the bind
 * methods read those references, so the fields must be filled before `InstallBindings` runs.
 * Message screens, controls and level screens are bound unconditionally; the rating and skin
 * screens only when content supplies them.
 */
#include "ui/installers/GameUISceneInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "ui/controls/UIGameClickControls.h"
#include "ui/controls/UIGameSwipeControls.h"
#include "ui/screens/framework/UIMessagePopupScreen.h"
#include "ui/screens/framework/UIMessageScreen.h"
#include "ui/screens/level/UILevelCompleteScreen.h"
#include "ui/screens/level/UILevelFailedScreen.h"
#include "ui/screens/level/UILevelInfoScreen.h"
#include "ui/screens/rating/UIAppRatingScreen.h"
#include "ui/skins/UIPickupWeaponScreen.h"
#include "ui/skins/UIWeaponSkinUnlockScreen.h"
#include "ui/skins/UIWeaponSkinsStoreScreen.h"

namespace Quillmont::PulpBlitz::Game {

void GameUISceneInstaller::InstallBindings(Engine::Di::Container& container)
{
    BindApp(container);
    BindControls(container);
    BindScreens(container);
    BindSkins(container);
}

void GameUISceneInstaller::Visit(Engine::Archive& archive)
{
    // The strings are the names used by scene content: changing one cuts off scenes that use the
    // old name, while the members can be renamed freely.
    archive.Field("messageScreen", _messageScreen);
    archive.Field("messagePopupScreen", _messagePopupScreen);
    archive.Field("gameSwipeControls", _gameSwipeControls);
    archive.Field("gameClickControls", _gameClickControls);
    archive.Field("levelInfoScreen", _levelInfoScreen);
    archive.Field("levelCompleteScreen", _levelCompleteScreen);
    archive.Field("levelFailedScreen", _levelFailedScreen);
    archive.Field("appRatingScreen", _appRatingScreen);
    archive.Field("weaponSkinsStoreScreen", _weaponSkinsStoreScreen);
    archive.Field("weaponSkinUnlockScreen", _weaponSkinUnlockScreen);
    archive.Field("pickupWeaponScreen", _pickupWeaponScreen);
}

void GameUISceneInstaller::BindApp(Engine::Di::Container& container)
{
    // The reference is handed over without a test, so these two fields belong in every scene that
    // uses this installer.
    container.BindAll<UIMessageScreen>().FromInstance(_messageScreen.Get());
    container.BindAll<UIMessagePopupScreen>().FromInstance(_messagePopupScreen.Get());
}

void GameUISceneInstaller::BindControls(Engine::Di::Container& container)
{
    // Two separate components with their own switches: the swipe controls follow the active stage,
    // the click controls do not, so one can be on while the other is off.
    container.BindAll<UIGameSwipeControls>().FromInstance(_gameSwipeControls.Get());
    container.BindAll<UIGameClickControls>().FromInstance(_gameClickControls.Get());
}

void GameUISceneInstaller::BindScreens(Engine::Di::Container& container)
{
    container.BindAll<UILevelInfoScreen>().FromInstance(_levelInfoScreen.Get());
    container.BindAll<UILevelCompleteScreen>().FromInstance(_levelCompleteScreen.Get());
    container.BindAll<UILevelFailedScreen>().FromInstance(_levelFailedScreen.Get());
    // Optional: a scene without the rating screen asks for the review directly.
    if (_appRatingScreen) {
        container.BindAll<UIAppRatingScreen>().FromInstance(_appRatingScreen.Get());
    }
}

void GameUISceneInstaller::BindSkins(Engine::Di::Container& container)
{
    // Each skin screen is tested on its own, so a scene may have the pick-up screen without the
    // store. An absent screen gets no binding here, so code that wants one must cope with finding
    // none.
    if (_weaponSkinsStoreScreen) {
        container.BindAll<UIWeaponSkinsStoreScreen>().FromInstance(_weaponSkinsStoreScreen.Get());
    }
    if (_weaponSkinUnlockScreen) {
        container.BindAll<UIWeaponSkinUnlockScreen>().FromInstance(_weaponSkinUnlockScreen.Get());
    }
    if (_pickupWeaponScreen) {
        container.BindAll<UIPickupWeaponScreen>().FromInstance(_pickupWeaponScreen.Get());
    }
}

} // namespace Quillmont::PulpBlitz::Game
