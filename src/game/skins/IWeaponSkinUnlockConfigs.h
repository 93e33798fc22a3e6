#pragma once

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// The remotely tuned values of skin unlocking, read afresh on every call.
class IWeaponSkinUnlockConfigs {
public:
    virtual ~IWeaponSkinUnlockConfigs() = default;
    /// Steps one watched boost ad adds to a level-count skin; 0 when not configured.
    [[nodiscard]] virtual int game_weapons_skins_boost_power() const = 0;
    /// The address of the game's social page; empty when not configured.
    [[nodiscard]] virtual std::string social_insta_page() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
