#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/LifeRef.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Subscriptions.h"
#include "game/skins/IPickupWeaponsController.h"

#include <optional>
#include <vector>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class IAdsController;
class ILevelItem;
class ILevelStageItem;
class IPickupWeaponScreen;
class LevelsController;
class RemoteConfigController;

/// Decides per level how other weapons reach the player, from three remote settings: from the
/// minimum level and location index on ("game_weapons_min_level", "game_weapons_min_location")
/// levels lose their in-level pick-ups, and a level without pick-ups that was not restarted
/// may open the pick-up screen when its position in its location is listed in
/// "game_weapons_randomize_levels" (a JSON array of ints) and a rewarded ad is ready. Below the
/// minimums the in-level pick-ups work and the screen never opens. Holds no state: every
/// decision re-reads the settings and the level. A plain object made by the container; main
/// thread only.
class PickupWeaponsController : public IPickupWeaponsController, public Engine::Lifetime {
public:
    using Interfaces = Engine::Di::InterfaceList<IPickupWeaponsController>;

    void Inject(Engine::Di::Resolver& resolver);
    /// Injection; each may be none and is held by handle.
    void Initialize(IPickupWeaponScreen* pickupWeaponScreen, RemoteConfigController* remoteConfigController,
        IAdsController* adsController);
    /// Follows the levels controller's level events.
    virtual void Initialize(LevelsController& levelsController);

    [[nodiscard]] int game_weapons_min_level() const;
    [[nodiscard]] int game_weapons_min_location() const;

    virtual void CheckPickWeaponsScreen(ILevelItem& level);
    [[nodiscard]] virtual bool HasPickWeapons(const ILevelItem& level) const;
    virtual void DisablePickWeapons(ILevelItem& level);
    [[nodiscard]] virtual bool CanPickWeapon(int levelIndex, int locationIndex) const;
    [[nodiscard]] virtual bool CanPickWeaponsScreen(int levelIndex, int locationIndex, int locationLevelIndex) const;
    /// The listed positions, or none when the setting is empty, missing or not a JSON array of
    /// ints (then the text and the reason are logged).
    [[nodiscard]] virtual std::optional<std::vector<int>> GetPickWeaponsLevels() const;

protected:
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* level);
    virtual void OnLevelStageItemSet(ILevelItem& level, ILevelStageItem* stage);

private:
    Engine::LifeRef<IPickupWeaponScreen> _pickupWeaponScreen;
    Engine::LifeRef<RemoteConfigController> _remoteConfigController;
    Engine::LifeRef<IAdsController> _adsController;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
