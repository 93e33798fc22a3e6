/*
 * Keeps the engine's SDK disabled from injection until the bridge starts, then enables it, resumes
 * its initialisation and counts as ready at once, so queued events can leave with the next one.
 */
#include "services/analytics/EngineAnalyticsWrapper.h"


namespace Quillmont::PulpBlitz::Game {

void EngineAnalyticsWrapper::Initialize()
{
    BaseAnalyticsWrapper::Initialize();
    _sdk.SetEnabled(false);
    _sdk.SetInitializeOnStartup(false);
}

void EngineAnalyticsWrapper::InitializeWrapper()
{
    BaseAnalyticsWrapper::InitializeWrapper();
    _sdk.SetEnabled(true);
    _sdk.ResumeInitialization();
    OnInitialized();
}

bool EngineAnalyticsWrapper::SendEvent(const AnalyticsEventPtr& eventData)
{
    _sdk.CustomEvent(eventData->EventName(), ToJson(eventData->GetConvertedData()));
    return true;
}

} // namespace Quillmont::PulpBlitz::Game
