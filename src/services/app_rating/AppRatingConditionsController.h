#pragma once

#include "engine/di/Lifecycle.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Subscriptions.h"

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class AppRatingAnalyticsController;
class AppRatingConfig;
class AppRatingController;
class IAppRatingScreen;

/// Decides after a completed level whether to ask for a rating. The remote list names the
/// level indices after which the prompt may appear; a stored marker (`app_rate_us_level_next`)
/// holds the next one due. When a completed level reaches the marker, the prompt opens (the
/// rating screen, or the review itself without one) and the marker moves on to the next entry;
/// after the review was shown once (`app_rate_us_success`) it never opens again.
/// Main thread only.
class AppRatingConditionsController : public Engine::Di::IDisposable, public Engine::Lifetime {
public:
    void Inject(Engine::Di::Resolver& resolver);
    void Initialize(AppRatingController* controller, AppRatingConfig* config, IAppRatingScreen* screen,
        AppRatingAnalyticsController* analytics);
    void Dispose() override;

    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] bool IsEnable() const;

    /// Opens the prompt when `NeedShowByLevelComplete(levelIndex, true)`; true when it did, so
    /// the caller shows no interstitial over it.
    bool ShowIfNeeded(int levelIndex);
    /// Whether `levelIndex` has reached the marker; with `incRequest` the marker then moves on.
    bool NeedShowByLevelComplete(int levelIndex, bool incRequest);
    [[nodiscard]] int GetNextLevelIndex() const;
    /// The first entry of the list greater than `currentNextLevelIndex`; -1 when none is.
    [[nodiscard]] int GetNextLevelIndex(int currentNextLevelIndex) const;
    void SetNextLevelIndex(int value);
    /// Records that the review was shown.
    void OnShow();
    void ClearData();

private:
    AppRatingController* _appRatingController = nullptr;
    AppRatingConfig* _appRatingConfig = nullptr;
    IAppRatingScreen* _appRatingScreen = nullptr;
    AppRatingAnalyticsController* _analytics = nullptr;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
