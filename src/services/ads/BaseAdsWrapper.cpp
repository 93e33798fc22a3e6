/*
 * Announces that a network wrapper is ready.
 */
#include "services/ads/BaseAdsWrapper.h"

#include "engine/log/PlatformLog.h"

namespace Quillmont::PulpBlitz::Game {

void BaseAdsWrapper::OnInitialized()
{
    // Set before the event, so a listener that asks IsInitialized gets true.
    _isInitialized.store(true);
    Engine::PlatformLog::LogFormat(Engine::ELogType::LOG, "{0} -> OnInitialized", GetWrapperName());
    onInitialized.Invoke(true);
}

} // namespace Quillmont::PulpBlitz::Game
