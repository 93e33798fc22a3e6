#pragma once

#include "engine/di/Installer.h"
#include "engine/object/Ref.h"

namespace Quillmont::PulpBlitz::Game {

class UIGameClickControls;
class UIGameSwipeControls;
class UILevelCompleteScreen;
class UILevelFailedScreen;
class UIAppRatingScreen;
class UILevelInfoScreen;
class UIMessagePopupScreen;
class UIMessageScreen;
class UIPickupWeaponScreen;
class UIWeaponSkinUnlockScreen;
class UIWeaponSkinsStoreScreen;

/// The game scene's user interface placed in the scene: the message screens, the two game
/// controls and the three level screens, each bound by its own type. Content fields:
/// messageScreen, messagePopupScreen, gameSwipeControls, gameClickControls, levelInfoScreen,
/// levelCompleteScreen, levelFailedScreen; a missing one is a composition error. The skin
/// screens are bound when the scene has them: weaponSkinsStoreScreen, weaponSkinUnlockScreen, pickupWeaponScreen.
class GameUISceneInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

private:
    void BindApp(Engine::Di::Container& container);
    void BindControls(Engine::Di::Container& container);
    void BindScreens(Engine::Di::Container& container);
    void BindSkins(Engine::Di::Container& container);

    Engine::Ref<UIMessageScreen> _messageScreen;
    Engine::Ref<UIMessagePopupScreen> _messagePopupScreen;
    Engine::Ref<UIGameSwipeControls> _gameSwipeControls;
    Engine::Ref<UIGameClickControls> _gameClickControls;
    Engine::Ref<UILevelInfoScreen> _levelInfoScreen;
    Engine::Ref<UILevelCompleteScreen> _levelCompleteScreen;
    Engine::Ref<UILevelFailedScreen> _levelFailedScreen;
    Engine::Ref<UIAppRatingScreen> _appRatingScreen;
    Engine::Ref<UIWeaponSkinsStoreScreen> _weaponSkinsStoreScreen;
    Engine::Ref<UIWeaponSkinUnlockScreen> _weaponSkinUnlockScreen;
    Engine::Ref<UIPickupWeaponScreen> _pickupWeaponScreen;
};

} // namespace Quillmont::PulpBlitz::Game
