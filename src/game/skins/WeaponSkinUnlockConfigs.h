#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/Lifetime.h"
#include "game/skins/IWeaponSkinUnlockConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// The unlock values of the remote settings "game_weapons_skins_boost_power" (0 when unset) and
/// "social_insta_page" (none when unset). A plain object made by the container; main thread only.
class WeaponSkinUnlockConfigs : public IWeaponSkinUnlockConfigs, public Engine::Lifetime {
public:
    using Interfaces = Engine::Di::InterfaceList<IWeaponSkinUnlockConfigs>;

    [[nodiscard]] int game_weapons_skins_boost_power() const override;
    [[nodiscard]] std::string social_insta_page() const override;
};

} // namespace Quillmont::PulpBlitz::Game
