/*
 * Answers two remote settings through a handle that each getter resolves anew, so a tuned value is
 * seen at the next call and a controller that is absent or already gone gives the fallback.
 */
#include "game/skins/WeaponSkinUnlockConfigs.h"

#include "engine/di/Container.h"
#include "services/remote_config/RemoteConfigController.h"

namespace Quillmont::PulpBlitz::Game {

void WeaponSkinUnlockConfigs::Inject(Engine::Di::Resolver& resolver)
{
    // `TryGet` because the remote settings are optional: a null result is stored as it is, and
    // both getters test for it.
    Initialize(resolver.TryGet<RemoteConfigController>());
}

void WeaponSkinUnlockConfigs::Initialize(RemoteConfigController* remoteConfigController)
{
    _remoteConfigController = remoteConfigController;
}

int WeaponSkinUnlockConfigs::game_weapons_skins_boost_power() const
{
    RemoteConfigController* remote = _remoteConfigController.Get();
    return remote != nullptr ? remote->GetInt(ERemoteConfigKey::game_weapons_skins_boost_power, 0) : 0;
}

std::string WeaponSkinUnlockConfigs::social_insta_page() const
{
    RemoteConfigController* remote = _remoteConfigController.Get();
    return remote != nullptr ? remote->GetString(ERemoteConfigKey::social_insta_page).value_or(std::string()) : std::string();
}

} // namespace Quillmont::PulpBlitz::Game
