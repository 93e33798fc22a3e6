#include "game/skins/WeaponSkinUnlockConfigs.h"

namespace Quillmont::PulpBlitz::Game {

int WeaponSkinUnlockConfigs::game_weapons_skins_boost_power() const
{
    return 0;
}

std::string WeaponSkinUnlockConfigs::social_insta_page() const
{
    return {};
}

} // namespace Quillmont::PulpBlitz::Game
