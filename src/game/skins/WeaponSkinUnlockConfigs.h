#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/Lifetime.h"
#include "engine/object/LifeRef.h"
#include "game/skins/IWeaponSkinUnlockConfigs.h"

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class RemoteConfigController;

/// The unlock values of the remote settings "game_weapons_skins_boost_power" (0 when unset) and
/// "social_insta_page" (none when unset), read on every call; without a remote-configuration
/// controller both fall back. A plain object made by the container; main thread only.
class WeaponSkinUnlockConfigs : public IWeaponSkinUnlockConfigs, public Engine::Lifetime {
public:
    using Interfaces = Engine::Di::InterfaceList<IWeaponSkinUnlockConfigs>;

    void Inject(Engine::Di::Resolver& resolver);
    /// The remote settings, or none. Held by handle.
    void Initialize(RemoteConfigController* remoteConfigController);

    [[nodiscard]] int game_weapons_skins_boost_power() const override;
    [[nodiscard]] std::string social_insta_page() const override;

private:
    Engine::LifeRef<RemoteConfigController> _remoteConfigController;
};

} // namespace Quillmont::PulpBlitz::Game
