/*
 * Turns level and location callbacks into analytics events and enriches events sent by others. Its
 * own events are created, filled by AddLevelData or AddLocationData and then sent. For other
 * controllers' events it listens to the bridge and appends the level last passed to
 * game_level_set, if the event kind is on a fixed list. Indices leave here as one-based numbers.
 */
#include "game/levels/analytics/GameAnalyticsController.h"

#include "game/levels/config/ILevelData.h"
#include "game/levels/config/ILevelStageData.h"
#include "game/levels/config/ILocationData.h"
#include "game/levels/progress/GameProgressController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillmont::PulpBlitz::Game {

namespace {

/// One-based counts of zero-based indices; an index at the top of the range stays there
/// rather than wrapping round.
int PlusOne(int index)
{
    // Index 0 becomes 1 and 4 becomes 5; the largest int is returned unchanged, because adding one
    // to it would be undefined behaviour.
    return index < std::numeric_limits<int>::max() ? index + 1 : index;
}

std::string WithUnderscores(std::string name)
{
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

/// Events that carry the current level's data when some other controller sends them.
bool TakesLevelData(EAnalyticsEvent event)
{
    // level_start and level_finish are absent because they add the level data themselves. A new
    // event kind gets no level data until it is listed here.
    switch (event) {
    case EAnalyticsEvent::app_rate_us_show:
    case EAnalyticsEvent::app_rate_us_show_native:
    case EAnalyticsEvent::app_rate_us_skip:
    case EAnalyticsEvent::app_rate_us_rate:
    case EAnalyticsEvent::rate_us:
    case EAnalyticsEvent::ads_interstitial_start:
    case EAnalyticsEvent::ads_interstitial_show:
    case EAnalyticsEvent::ads_interstitial_complete:
    case EAnalyticsEvent::ads_rewarded_start:
    case EAnalyticsEvent::ads_rewarded_show:
    case EAnalyticsEvent::ads_rewarded_complete:
    case EAnalyticsEvent::ads_rewarded_skip:
    case EAnalyticsEvent::video_ads_watch:
        return true;
    default:
        return false;
    }
}

} // namespace

void GameAnalyticsController::Inject(Engine::Di::Resolver& resolver)
{
    AnalyticsController::Inject(resolver);
    // TryGet may yield null, which is accepted: the started level count is then reported as 0.
    Initialize(resolver.TryGet<GameProgressController>());
}

void GameAnalyticsController::Initialize(GameProgressController* gameProgressController)
{
    _gameProgressController = gameProgressController;
}

void GameAnalyticsController::Initialize()
{
    AnalyticsController::Initialize();
    if (IAnalyticsBridge* bridge = GetBridge()) {
        // Without a bridge nothing is subscribed, and other controllers' events go out without
        // level data.
        _bridgeSubscriptions.Subscribe(bridge->onPrepareSendEvent, this, &GameAnalyticsController::OnPrepareSendEvent);
    }
}

void GameAnalyticsController::Dispose()
{
    // Unsubscribes before the base class shuts down, so the bridge cannot call into a partly
    // disposed controller.
    _bridgeSubscriptions.Clear();
    AnalyticsController::Dispose();
}

void GameAnalyticsController::OnPrepareSendEvent(const AnalyticsEventPtr& eventData)
{
    // Runs while an event is being prepared, so the parameters are added to the sender's own event
    // object. Before the first level is set, or after null is set, the event passes unchanged.
    if (_currentLevelData != nullptr && TakesLevelData(eventData->Event())) {
        AddLevelData(*eventData, _currentLevelData);
    }
}

void GameAnalyticsController::AddLevelData(IAnalyticsEventData& eventData, const ILevelData* level) const
{
    // A null level adds no parameters, so the caller's event is still sent, just without level
    // data.
    if (level == nullptr) {
        return;
    }
    eventData.Add(EAnalyticsParameter::level_number, PlusOne(level->GetLevelIndex()));
    // Spaces are replaced, so "Old Town" is sent as "Old_Town"; the location name below is sent as
    // it is.
    eventData.Add(EAnalyticsParameter::level_name, WithUnderscores(level->GetName()));
    eventData.Add(EAnalyticsParameter::level_count,
        _gameProgressController != nullptr ? _gameProgressController->GetStartedLevels(nullptr) : 0);
    eventData.Add(EAnalyticsParameter::level_loop, PlusOne(level->GetIterationIndex()));
    eventData.Add(EAnalyticsParameter::level_random, level->IsRandomized());
    eventData.Add(EAnalyticsParameter::level_type, std::string(Engine::EnumName(level->GetLevelType())));
    eventData.Add(EAnalyticsParameter::game_mode, std::string(Engine::EnumName(level->GetGameType())));
}

void GameAnalyticsController::AddLocationData(IAnalyticsEventData& eventData, const ILocationData* location) const
{
    if (location == nullptr) {
        return;
    }
    eventData.Add(EAnalyticsParameter::location_number, PlusOne(location->GetId()));
    eventData.Add(EAnalyticsParameter::location_name, location->GetName());
    // The number comes from the location's id and the count from its index, so the two can differ.
    eventData.Add(EAnalyticsParameter::location_count, PlusOne(location->GetLocationIndex()));
    eventData.Add(EAnalyticsParameter::location_loop, PlusOne(location->GetIterationIndex()));
    eventData.Add(EAnalyticsParameter::location_random, location->IsRandomized());
}

void GameAnalyticsController::game_location_set(const ILocationData* location)
{
    _currentLocationData = location;
}

void GameAnalyticsController::game_location_start(const ILocationData* location)
{
    AnalyticsEventPtr eventData = CreateEventData(EAnalyticsEvent::game_location_start);
    AddLocationData(*eventData, location);
    SendEvent(eventData);
}

void GameAnalyticsController::game_location_complete(const ILocationData* location, int /*locationTime*/)
{
    AnalyticsEventPtr eventData = CreateEventData(EAnalyticsEvent::game_location_complete);
    AddLocationData(*eventData, location);
    SendEvent(eventData);
}

void GameAnalyticsController::game_level_set(const ILevelData* level)
{
    // Keeps only the pointer, so the level must stay alive until another level or null is set.
    // This does not send an event; game_level_start does.
    _currentLevelData = level;
}

void GameAnalyticsController::game_level_start(const ILevelData* level)
{
    level_start(level);
}

void GameAnalyticsController::game_level_complete(const ILevelData* level, int levelTime, int continues)
{
    // A win counts as full progress: 1.0 is reported as 100 percent.
    level_finish(level, levelTime, EGameResult::WIN, 1.0f, continues);
}

void GameAnalyticsController::game_level_failed(const ILevelData* level, int levelTime, float progress,
    EGameFailedReason /*reason*/, int continues)
{
    // The failure reason is not passed on, so the event tells a loss only by its result and
    // progress.
    level_finish(level, levelTime, EGameResult::LOSE, progress, continues);
}

void GameAnalyticsController::game_level_restart(const ILevelData* level, int levelTime, float progress, int continues)
{
    level_finish(level, levelTime, EGameResult::RESTART, progress, continues);
}

void GameAnalyticsController::game_level_close(const ILevelData* level, int levelTime, float progress, int continues)
{
    level_finish(level, levelTime, EGameResult::CLOSE, progress, continues);
}

void GameAnalyticsController::game_level_stage_set(const ILevelStageData* stage)
{
    _currentLevelStageData = stage;
}

void GameAnalyticsController::level_start(const ILevelData* level)
{
    AnalyticsEventPtr eventData = CreateEventData(EAnalyticsEvent::level_start);
    AddLevelData(*eventData, level);
    SendEvent(eventData);
}

// Shared end of the win, lose, restart and close paths, which differ in the result and the
// progress they pass. Progress is a fraction, sent as a whole percent: 0.331 becomes 34, while
// 0.34 stays 34 because 0.0001 is subtracted before rounding up. Zero stays 0. Values outside 0 to
// 1 are not clamped.
void GameAnalyticsController::level_finish(const ILevelData* level, int levelTime, EGameResult result, float progress,
    int continues)
{
    AnalyticsEventPtr eventData = CreateEventData(EAnalyticsEvent::level_finish);
    AddLevelData(*eventData, level);
    eventData->Add(EAnalyticsParameter::time, levelTime);
    // Rounded up on whole percent; the float's own error must not push 34.0 to 35.
    eventData->Add(EAnalyticsParameter::progress, static_cast<int>(std::ceil(progress * 100.0f - 1e-4f)));
    eventData->Add(EAnalyticsParameter::continue_, continues);
    // The enum's name is sent as text, so renaming an EGameResult value changes the reported data.
    eventData->Add(EAnalyticsParameter::result, std::string(Engine::EnumName(result)));
    SendEvent(eventData);
}

} // namespace Quillmont::PulpBlitz::Game
