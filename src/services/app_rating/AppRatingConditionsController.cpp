/*
 * Decides after a completed level whether a rating prompt is due, and opens it. ShowIfNeeded asks
 * NeedShowByLevelComplete, which compares the level with a marker kept in the player preferences,
 * then opens the screen or, without one, the review. A shown review comes back through the onShow
 * event to OnShow, which stores the flag that stops later prompts. The level list itself is not
 * kept here but read through AppRatingConfig each time it is needed.
 */
#include "services/app_rating/AppRatingConditionsController.h"

#include "core/prefs/PlayerPrefsController.h"
#include "engine/di/Container.h"
#include "services/app_rating/AppRatingAnalyticsController.h"
#include "services/app_rating/AppRatingConfig.h"
#include "services/app_rating/AppRatingController.h"
#include "services/app_rating/IAppRatingWrapper.h"

namespace Quillmont::PulpBlitz::Game {

using Tools::EPlayerPrefsKey;
using Tools::PlayerPrefsController;

void AppRatingConditionsController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.TryGet<AppRatingController>(), resolver.TryGet<AppRatingConfig>(),
        resolver.TryGet<IAppRatingScreen>(), resolver.TryGet<AppRatingAnalyticsController>());
}

void AppRatingConditionsController::Initialize(AppRatingController* controller, AppRatingConfig* config,
    IAppRatingScreen* screen, AppRatingAnalyticsController* analytics)
{
    _appRatingController = controller;
    _appRatingConfig = config;
    _appRatingScreen = screen;
    _analytics = analytics;
    // Only the event hookup needs the controller at this point; the other pointers may be null as
    // well and are checked where they are used.
    if (controller != nullptr) {
        _subscriptions.Subscribe(controller->onShow, this, &AppRatingConditionsController::OnShow);
    }
}

void AppRatingConditionsController::Dispose()
{
    _subscriptions.Clear();
}

bool AppRatingConditionsController::IsShown() const
{
    return PlayerPrefsController::GetBool(EPlayerPrefsKey::app_rate_us_success, false);
}

bool AppRatingConditionsController::IsEnable() const
{
    if (_appRatingConfig == nullptr) {
        return false;
    }
    // An empty JSON array gives a list that is present but has no entries, so both states are
    // tested.
    const std::optional<std::vector<int>> levels = _appRatingConfig->GetLevels();
    return levels && !levels->empty();
}

int AppRatingConditionsController::GetNextLevelIndex(int currentNextLevelIndex) const
{
    if (_appRatingConfig != nullptr) {
        if (const std::optional<std::vector<int>> levels = _appRatingConfig->GetLevels()) {
            // The scan stops at the first match in list order, so the entries have to ascend. With
            // [10, 5], a search from -1 gives 10 and a search from 10 gives -1, so 5 is never
            // reached.
            for (const int level : *levels) {
                if (level > currentNextLevelIndex) {
                    return level;
                }
            }
        }
    }
    return -1;
}

int AppRatingConditionsController::GetNextLevelIndex() const
{
    // The fallback searches from -1, so without a stored marker the first non-negative entry is
    // due: [3, 8] gives 3.
    return PlayerPrefsController::GetInt(EPlayerPrefsKey::app_rate_us_level_next, GetNextLevelIndex(-1));
}

void AppRatingConditionsController::SetNextLevelIndex(int value)
{
    PlayerPrefsController::SetInt(EPlayerPrefsKey::app_rate_us_level_next, value, true);
}

bool AppRatingConditionsController::NeedShowByLevelComplete(int levelIndex, bool incRequest)
{
    if (!IsEnable() || IsShown()) {
        return false;
    }
    int next = GetNextLevelIndex();
    if (next < 0) {
        // A negative marker means the list had run out, so it is searched again in case it now
        // holds later entries. Whatever is found lies above levelIndex + 1, so this call still
        // returns false: level 9 with [3, 8, 12] stores 12 and waits.
        next = GetNextLevelIndex(levelIndex + 1);
        SetNextLevelIndex(next);
        if (next < 0) {
            return false;
        }
    }
    if (levelIndex < next) {
        return false;
    }
    if (incRequest) {
        // The search starts from the old marker, not from levelIndex. With [3, 8] and marker 3,
        // completing level 5 returns true and stores 8; once 8 is reached, -1 is stored.
        SetNextLevelIndex(GetNextLevelIndex(next));
    }
    return true;
}

bool AppRatingConditionsController::ShowIfNeeded(int levelIndex)
{
    if (!NeedShowByLevelComplete(levelIndex, true)) {
        return false;
    }
    // The marker has already moved on here, so the entry is used up even when nothing below can
    // open.
    if (_appRatingScreen != nullptr) {
        _appRatingScreen->DoShow(false, nullptr);
        return true;
    }
    if (_appRatingController != nullptr && _appRatingController->IsCanShow()) {
        _appRatingController->Show(nullptr);
        return true;
    }
    return false;
}

void AppRatingConditionsController::OnShow()
{
    PlayerPrefsController::SetBool(EPlayerPrefsKey::app_rate_us_success, true, true);
    if (_analytics != nullptr) {
        _analytics->app_rate_us_show_native();
    }
}

// Removing both keys restores the first-run state: IsShown reads false and the marker falls back
// to the first non-negative entry.
void AppRatingConditionsController::ClearData()
{
    PlayerPrefsController::DeleteKey(EPlayerPrefsKey::app_rate_us_success);
    PlayerPrefsController::DeleteKey(EPlayerPrefsKey::app_rate_us_level_next, true);
}

} // namespace Quillmont::PulpBlitz::Game
