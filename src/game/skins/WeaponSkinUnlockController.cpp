/*
 * Moves a skin through two saved stages, unlocked and then opened, by comparing its counted
 * progress with the target in its configuration. Progress enters through
 * `IncWeaponSkinUnlockValue`, which saves the new count and then tests it. The two run actions
 * choose what to do from the skin's mode; those that need an ad go through `PlayAdsFor`, which
 * applies the reward when the ad answers. The saved state is read through an unchecked pointer, so
 * the three references must be injected before any skin is queried or changed.
 */
#include "game/skins/WeaponSkinUnlockController.h"

#include "engine/di/Container.h"
#include "engine/object/LifeRef.h"
#include "engine/platform/UrlOpener.h"
#include "game/skins/IWeaponSkinConfig.h"
#include "game/skins/IWeaponSkinUnlockConfigs.h"
#include "game/skins/IWeaponSkinUnlockDataController.h"
#include "game/skins/IWeaponSkinsConfigs.h"
#include "game/skins/IWeaponsSkinsConfigs.h"
#include "services/ads/IAdsController.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {
namespace {

// Callers may pass an empty callback, and calling an empty `std::function` throws, so the answers
// to callers go through this test.
void SkinUnlockAnswer(const IWeaponSkinUnlockController::ResultCallback& callback, bool value)
{
    if (callback) {
        callback(value);
    }
}

} // namespace

void WeaponSkinUnlockController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<IWeaponsSkinsConfigs>(), resolver.Get<IWeaponSkinUnlockDataController>(),
        resolver.Get<IWeaponSkinUnlockConfigs>());
    // The pointer overload takes the optional ads controller. The parameterless `Initialize` is a
    // separate, later step that needs the references stored just above.
    Initialize(resolver.TryGet<IAdsController>());
}

void WeaponSkinUnlockController::Initialize(IAdsController* adsController)
{
    _adsController = adsController;
}

void WeaponSkinUnlockController::Initialize(const IWeaponsSkinsConfigs& weaponsSkinsConfigs,
    IWeaponSkinUnlockDataController& unlockDataController, const IWeaponSkinUnlockConfigs& unlockSkinsConfigs)
{
    _weaponsSkinsConfigs = &weaponsSkinsConfigs;
    _unlockDataController = &unlockDataController;
    _unlockSkinsConfigs = &unlockSkinsConfigs;
}

void WeaponSkinUnlockController::Initialize()
{
    // Only the knife catalogue is swept; skins of other weapons are tested when their progress is
    // increased or `CheckWeaponSkinUnlocked` is called for them.
    const IWeaponSkinsConfigs* knives = _weaponsSkinsConfigs != nullptr ? _weaponsSkinsConfigs->GetItemConfig(EWeaponId::KNIFE) : nullptr;
    if (knives == nullptr) {
        return;
    }
    for (int i = 0; i < knives->ItemsCount(); ++i) {
        const IWeaponSkinConfig& config = *knives->GetItemConfig(i);
        // Opened skins are passed over too, so a skin with a saved opened flag is not unlocked by
        // this sweep.
        if (IsStillLocked(config)) {
            CheckWeaponSkinUnlocked(config);
        }
    }
}

// Returns the first skin in catalogue order that is still to be earned, or null when there is
// none. The returned skin is therefore still locked. The pointer belongs to the catalogue.
const IWeaponSkinConfig* WeaponSkinUnlockController::GetCurrentUnlockedSkinConfig(EWeaponId weaponId,
    EWeaponSkinUnlockMode unlockMode) const
{
    const IWeaponSkinsConfigs* catalogue = _weaponsSkinsConfigs != nullptr ? _weaponsSkinsConfigs->GetItemConfig(weaponId) : nullptr;
    if (catalogue == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < catalogue->ItemsCount(); ++i) {
        const IWeaponSkinConfig& config = *catalogue->GetItemConfig(i);
        if (!IsStillLocked(config)) {
            continue;
        }
        // `NONE` as the requested mode means no filter. It cannot select skins whose own mode is
        // `NONE`, because those count as unlocked and were skipped above.
        if (unlockMode == EWeaponSkinUnlockMode::NONE || config.UnlockMode() == unlockMode) {
            return &config;
        }
    }
    return nullptr;
}

int WeaponSkinUnlockController::GetWeaponSkinUnlockValue(const IWeaponSkinConfig& config) const
{
    return _unlockDataController->GetWeaponSkinUnlockValue(config.WeaponId(), config.SkinId());
}

// Stores the number without testing it against the target: a skin set to its full count stays
// locked until `CheckWeaponSkinUnlocked` runs.
void WeaponSkinUnlockController::SetWeaponSkinUnlockValue(const IWeaponSkinConfig& config, int value)
{
    _unlockDataController->SetWeaponSkinUnlockValue(config.WeaponId(), config.SkinId(), value);
}

void WeaponSkinUnlockController::IncWeaponSkinUnlockValue(const IWeaponSkinConfig& config, int delta)
{
    _unlockDataController->IncWeaponSkinUnlockValue(config.WeaponId(), config.SkinId(), delta);
    // Must follow the save, because the check reads the count back from the saved state.
    CheckWeaponSkinUnlocked(config);
}

// Clears the count only. A skin already unlocked stays so, since its flag is saved separately.
void WeaponSkinUnlockController::ResetWeaponSkinUnlockValue(const IWeaponSkinConfig& config)
{
    _unlockDataController->ResetWeaponSkinUnlockValue(config.WeaponId(), config.SkinId());
}

// A skin without an unlock mode is unlocked whatever its saved flag says, so clearing the flag
// does not lock it.
bool WeaponSkinUnlockController::IsWeaponSkinUnlocked(const IWeaponSkinConfig& config) const
{
    return config.UnlockMode() == EWeaponSkinUnlockMode::NONE
        || _unlockDataController->IsWeaponSkinUnlocked(config.WeaponId(), config.SkinId());
}

void WeaponSkinUnlockController::SetWeaponSkinUnlocked(const IWeaponSkinConfig& config, bool value)
{
    _unlockDataController->SetWeaponSkinUnlocked(config.WeaponId(), config.SkinId(), value);
}

// Looks at the open mode and the opened flag alone, so a skin that needs no opening reports true
// here even while it is still locked.
bool WeaponSkinUnlockController::IsWeaponSkinOpened(const IWeaponSkinConfig& config) const
{
    return config.OpenMode() == EWeaponSkinOpenMode::NONE
        || _unlockDataController->IsWeaponSkinOpened(config.WeaponId(), config.SkinId());
}

void WeaponSkinUnlockController::SetWeaponSkinOpened(const IWeaponSkinConfig& config, bool value)
{
    _unlockDataController->SetWeaponSkinOpened(config.WeaponId(), config.SkinId(), value);
}

// Turns saved progress into the unlocked flag, and returns whether the skin is unlocked
// afterwards. It never clears the flag, so a count that later drops or a target that later rises
// takes nothing away.
bool WeaponSkinUnlockController::CheckWeaponSkinUnlocked(const IWeaponSkinConfig& config)
{
    if (IsWeaponSkinUnlocked(config)) {
        return true;
    }
    // Reaching the target is enough: with a target of 3, a count of 2 stops here and a count of 3
    // unlocks. A target of 0 is met without any progress.
    if (GetWeaponSkinUnlockValue(config) < config.UnlockValue()) {
        return false;
    }
    SetWeaponSkinUnlocked(config, true);
    return true;
}

// The return value tells whether an ad was started, while the callback tells whether the reward
// was given. An unlocked skin has nothing left to earn and gets false for both.
bool WeaponSkinUnlockController::RunUnlockAction(const IWeaponSkinConfig& config, ResultCallback callback)
{
    if (IsWeaponSkinUnlocked(config)) {
        SkinUnlockAnswer(callback, false);
        return false;
    }
    switch (config.UnlockMode()) {
    case EWeaponSkinUnlockMode::BY_ADS_COUNT:
        // One watched ad is one step, so a target of 3 takes three ads from zero. The reward
        // captures nothing and receives the controller and the skin as arguments, which lets
        // `PlayAdsFor` confirm both exist first.
        return PlayAdsFor(config, EAdPlacement::R_WEAPON_SKIN_UNLOCK,
            [](WeaponSkinUnlockController& self, const IWeaponSkinConfig& skin) { self.IncWeaponSkinUnlockValue(skin, 1); },
            std::move(callback));
    case EWeaponSkinUnlockMode::BY_LEVELS_COUNT:
        // With a boost power of 2, a saved count of 3 becomes 5, and the skin unlocks at once if
        // its target is 5 or less.
        return PlayAdsFor(config, EAdPlacement::R_WEAPON_SKIN_UNLOCK_BOOST,
            [](WeaponSkinUnlockController& self, const IWeaponSkinConfig& skin) {
                // The boost power is read when the ad was watched, as tuned at that moment.
                self.IncWeaponSkinUnlockValue(skin, self._unlockSkinsConfigs->game_weapons_skins_boost_power());
            },
            std::move(callback));
    default:
        SkinUnlockAnswer(callback, false);
        return false;
    }
}

bool WeaponSkinUnlockController::CanBeOpen(const IWeaponSkinConfig& config) const
{
    return IsWeaponSkinUnlocked(config);
}

// Follows the pattern of `RunUnlockAction`, except that the social page is settled within the
// call, so there the return value and the callback agree.
bool WeaponSkinUnlockController::RunOpenAction(const IWeaponSkinConfig& config, ResultCallback callback)
{
    if (!CanBeOpen(config)) {
        SkinUnlockAnswer(callback, false);
        return false;
    }
    switch (config.OpenMode()) {
    case EWeaponSkinOpenMode::BY_SOCIAL_INSTA: {
        const bool opened = OpenSocialInstaPage();
        // Starting the browser is what earns the opening. The flag is saved before the answer, so
        // a callback that asks `IsWeaponSkinOpened` already gets true.
        if (opened) {
            SetWeaponSkinOpened(config, true);
        }
        SkinUnlockAnswer(callback, opened);
        return opened;
    }
    case EWeaponSkinOpenMode::BY_ADS:
        return PlayAdsFor(config, EAdPlacement::R_WEAPON_SKIN_OPEN,
            [](WeaponSkinUnlockController& self, const IWeaponSkinConfig& skin) { self.SetWeaponSkinOpened(skin, true); },
            std::move(callback));
    // Includes the open mode `NONE`: such a skin already counts as opened, so there is no action
    // to run.
    default:
        SkinUnlockAnswer(callback, false);
        return false;
    }
}

bool WeaponSkinUnlockController::PlayAds(EAdPlacement placement, ResultCallback callback)
{
    IAdsController* ads = _adsController.Get();
    // The callback is copied into the ad's answer, not moved, because the refusal below still
    // needs it.
    if (ads != nullptr && ads->ShowRewardedAd(placement, [callback](EAdResult result) {
            SkinUnlockAnswer(callback, result == EAdResult::COMPLETED);
        })) {
        return true;
    }
    // A refused start never answers on its own: the refusal is the answer.
    SkinUnlockAnswer(callback, false);
    return false;
}

bool WeaponSkinUnlockController::OpenSocialInstaPage()
{
    const std::string page = _unlockSkinsConfigs != nullptr ? _unlockSkinsConfigs->social_insta_page() : std::string();
    // An empty page stops here, before the browser is asked for anything.
    return !page.empty() && Engine::UrlOpener::Open(page);
}

bool WeaponSkinUnlockController::IsStillLocked(const IWeaponSkinConfig& config) const
{
    // The saved opened flag, not `IsWeaponSkinOpened`: a skin that needs no opening counts as
    // opened from the start, and would otherwise never be earned at all.
    return !IsWeaponSkinUnlocked(config) && !_unlockDataController->IsWeaponSkinOpened(config.WeaponId(), config.SkinId());
}

const IWeaponSkinConfig* WeaponSkinUnlockController::FindConfig(EWeaponId weaponId, EWeaponSkinId skinId) const
{
    const IWeaponSkinsConfigs* catalogue = _weaponsSkinsConfigs != nullptr ? _weaponsSkinsConfigs->GetItemConfig(weaponId) : nullptr;
    return catalogue != nullptr ? catalogue->GetItemConfig(skinId) : nullptr;
}

// Carries a reward across the wait for an ad. The answer holds a handle to the controller and the
// two ids by value, because the `config` reference may no longer be valid by then.
bool WeaponSkinUnlockController::PlayAdsFor(const IWeaponSkinConfig& config, EAdPlacement placement,
    std::function<void(WeaponSkinUnlockController&, const IWeaponSkinConfig&)> reward, ResultCallback callback)
{
    const Engine::LifeRef<WeaponSkinUnlockController> self(this);
    const EWeaponId weaponId = config.WeaponId();
    const EWeaponSkinId skinId = config.SkinId();
    return PlayAds(placement, [self, weaponId, skinId, reward = std::move(reward), callback](bool watched) {
        WeaponSkinUnlockController* controller = self.Get();
        // The skin is found again: the answer may come frames later, when nothing may be left
        // to reward, and then it does not count.
        const IWeaponSkinConfig* skin = controller != nullptr ? controller->FindConfig(weaponId, skinId) : nullptr;
        // A skin is only found through a living controller, so this one test covers both pointers
        // used by the reward.
        const bool rewarded = watched && skin != nullptr;
        if (rewarded) {
            reward(*controller, *skin);
        }
        // Runs after the reward, so the callback sees the new count and flags. It also runs when
        // nothing was rewarded, and then passes false.
        SkinUnlockAnswer(callback, rewarded);
    });
}

} // namespace Quillmont::PulpBlitz::Game
