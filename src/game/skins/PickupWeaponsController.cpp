/*
 * Chooses, each time a level is set, between stripping its in-level weapon pick-ups, offering the
 * pick-up screen and leaving it as it is. Inject stores the screen, settings and ads handles, then
 * subscribes to the levels controller; OnLevelItemSet passes each new level to
 * CheckPickWeaponsScreen, which combines the stage scan with the remote limits. The handles may be
 * empty, so they are checked at each use.
 */
#include "game/skins/PickupWeaponsController.h"

#include "core/log/LogManager.h"
#include "engine/di/Container.h"
#include "game/levels/config/ILevelConfig.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "game/skins/IPickupWeaponScreen.h"
#include "game/skins/LevelStagePickupWeaponsController.h"
#include "services/ads/IAdsController.h"
#include "services/remote_config/RemoteConfigController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Quillmont::PulpBlitz::Game {

void PickupWeaponsController::Inject(Engine::Di::Resolver& resolver)
{
    // The handles are set before the level subscription, so a level event already finds the
    // screen, settings and ads.
    Initialize(resolver.TryGet<IPickupWeaponScreen>(), resolver.TryGet<RemoteConfigController>(), resolver.TryGet<IAdsController>());
    // A scene without levels (a tool, a test of the installer) has nothing to decide.
    if (LevelsController* levels = resolver.TryGet<LevelsController>()) {
        Initialize(*levels);
    }
}

void PickupWeaponsController::Initialize(IPickupWeaponScreen* pickupWeaponScreen, RemoteConfigController* remoteConfigController,
    IAdsController* adsController)
{
    _pickupWeaponScreen = pickupWeaponScreen;
    _remoteConfigController = remoteConfigController;
    _adsController = adsController;
}

void PickupWeaponsController::Initialize(LevelsController& levelsController)
{
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &PickupWeaponsController::OnLevelItemSet);
}

int PickupWeaponsController::game_weapons_min_level() const
{
    RemoteConfigController* remote = _remoteConfigController.Get();
    // Without a settings controller the minimum is 0, which lets every non-negative index pass.
    return remote != nullptr ? remote->GetInt(ERemoteConfigKey::game_weapons_min_level, 0) : 0;
}

int PickupWeaponsController::game_weapons_min_location() const
{
    RemoteConfigController* remote = _remoteConfigController.Get();
    return remote != nullptr ? remote->GetInt(ERemoteConfigKey::game_weapons_min_location, 0) : 0;
}

void PickupWeaponsController::CheckPickWeaponsScreen(ILevelItem& level)
{
    const ILevelConfig* config = level.GetLevelConfig();
    if (config == nullptr) {
        return;
    }
    const bool has = HasPickWeapons(level);
    // With minimums of 10 and 2, level index 10 in location index 2 loses its pick-ups and gets no
    // screen this time. At level index 9 the pick-ups stay, and the screen is ruled out below
    // because the level has some.
    if (has && CanPickWeapon(config->GetLevelIndex(), config->GetLocationIndex())) {
        DisablePickWeapons(level);
        return;
    }
    const IAdsController* ads = _adsController.Get();
    IPickupWeaponScreen* screen = _pickupWeaponScreen.Get();
    // The level's own state is tested first, then the settings, and the ads controller last, so
    // readiness is asked only when all else allows the screen. The restart test keeps a replayed
    // level from offering it again.
    if (!has && !level.IsRestarted() && screen != nullptr
        && CanPickWeaponsScreen(config->GetLevelIndex(), config->GetLocationIndex(), config->GetLocationLevelIndex())
        && ads != nullptr && ads->IsRewardedAdReady(EAdPlacement::R_WEAPON_PICK)) {
        screen->ShowPickupWeapon();
    }
}

bool PickupWeaponsController::HasPickWeapons(const ILevelItem& level) const
{
    for (int i = 0; i < level.GetStagesCount(); ++i) {
        const ILevelStageItem* stage = level.GetLevelStageItem(i);
        const auto* pickups = stage != nullptr ? stage->GetInteractiveItemsController<LevelStagePickupWeaponsController>() : nullptr;
        // One stage with items is enough. Missing stages and stages without this controller are
        // passed over, so a level with no stages counts as having no pick-ups.
        if (pickups != nullptr && pickups->HasItems()) {
            return true;
        }
    }
    return false;
}

void PickupWeaponsController::DisablePickWeapons(ILevelItem& level)
{
    for (int i = 0; i < level.GetStagesCount(); ++i) {
        const ILevelStageItem* stage = level.GetLevelStageItem(i);
        if (auto* pickups = stage != nullptr ? stage->GetInteractiveItemsController<LevelStagePickupWeaponsController>() : nullptr) {
            pickups->Disable();
        }
    }
}

bool PickupWeaponsController::CanPickWeapon(int levelIndex, int locationIndex) const
{
    // Both limits are inclusive and both must be met: with minimums of 10 and 2, level index 12 in
    // location index 1 is refused.
    return levelIndex >= game_weapons_min_level() && locationIndex >= game_weapons_min_location();
}

bool PickupWeaponsController::CanPickWeaponsScreen(int levelIndex, int locationIndex, int locationLevelIndex) const
{
    // Tested first so that the level list is not parsed below the minimums.
    if (!CanPickWeapon(levelIndex, locationIndex)) {
        return false;
    }
    const std::optional<std::vector<int>> levels = GetPickWeaponsLevels();
    // A missing list and an empty one both refuse. With "[2, 5]" a location level index of 5
    // passes and 3 does not.
    return levels && std::find(levels->begin(), levels->end(), locationLevelIndex) != levels->end();
}

std::optional<std::vector<int>> PickupWeaponsController::GetPickWeaponsLevels() const
{
    RemoteConfigController* remote = _remoteConfigController.Get();
    const std::string text =
        remote != nullptr ? remote->GetString(ERemoteConfigKey::game_weapons_randomize_levels).value_or(std::string()) : std::string();
    // An empty setting means no list and is not logged as an error, unlike text that fails to
    // parse.
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        const nlohmann::json parsed = nlohmann::json::parse(text);
        if (!parsed.is_array()) {
            throw std::invalid_argument("not a JSON array");
        }
        std::vector<int> levels;
        for (const nlohmann::json& entry : parsed) {
            // The range is checked in 64 bits before the narrowing cast: 3000000000 is rejected
            // instead of being cut to another int. A 2.5, or even 2.0, is rejected too, as JSON
            // floats are not integers.
            if (!entry.is_number_integer() || entry.get<std::int64_t>() < std::numeric_limits<int>::min()
                || entry.get<std::int64_t>() > std::numeric_limits<int>::max()) {
                // One bad entry discards the whole list, so "[1, 2.5]" does not leave level 1
                // enabled.
                throw std::invalid_argument("an entry is not an int: " + entry.dump());
            }
            levels.push_back(static_cast<int>(entry.get<std::int64_t>()));
        }
        return levels;
    } catch (const std::exception& exception) {
        // The JSON library's parse errors derive from std::exception, so malformed text and the
        // throws above both end here, and the caller just sees no list.
        Tools::LogManager::Loggger().Error("PickupWeaponsController -> GetPickWeaponsLevels -> pickLevelsJson = {0}", text);
        Tools::LogManager::Loggger().Error("{0}", std::string(exception.what()));
        return std::nullopt;
    }
}

void PickupWeaponsController::OnLevelItemSet(int /*levelIndex*/, ILevelItem* level)
{
    if (level == nullptr) {
        return;
    }
    _subscriptions.Subscribe(level->onLevelStageSet, this, &PickupWeaponsController::OnLevelStageItemSet);
    CheckPickWeaponsScreen(*level);
}

// Does nothing here; a subclass can override it to react to stage changes.
void PickupWeaponsController::OnLevelStageItemSet(ILevelItem& /*level*/, ILevelStageItem* /*stage*/) {}

} // namespace Quillmont::PulpBlitz::Game
