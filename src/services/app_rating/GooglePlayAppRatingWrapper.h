#pragma once

#include "engine/di/InterfaceList.h"
#include "sdk/review/ReviewManager.h"
#include "services/app_rating/IAppRatingWrapper.h"

#include <optional>
#include <string>

namespace Quillmont::PulpBlitz::Game {

/// The store's in-app review, with the store's page of the game as the fallback: when the
/// review cannot run (no store app installed the game, as on a desktop) or fails, the page
/// opens instead, and that counts as shown. It can always show, since the page can always be
/// opened. Main thread only.
class GooglePlayAppRatingWrapper final : public IAppRatingWrapper {
public:
    using Interfaces = Engine::Di::InterfaceList<IAppRatingWrapper>;
    static constexpr const char* StorePackageName = "com.android.vending";

    [[nodiscard]] bool IsCanShow() const override { return true; }
    void Show(std::function<void(bool success)> callback) override;

    [[nodiscard]] bool IsAvailableNative() const;
    /// The store app installed the game.
    [[nodiscard]] static bool CheckAvailableNative(const std::string& installerName);
    /// The store's page of the application (https, its identifier escaped).
    [[nodiscard]] static std::string StorePageUrl(const std::string& identifier);
    bool OpenStorePage();

private:
    void LaunchNative(std::function<void(bool)> callback);
    bool RequestReviewFlow(std::function<void(std::optional<Sdk::PlayReviewInfo>)> callback);
    bool LaunchReviewFlow(const std::optional<Sdk::PlayReviewInfo>& info, std::function<void(bool)> callback);

    Sdk::ReviewManager _reviewManager;
    std::optional<Sdk::PlayReviewInfo> _playReviewInfo;
    bool _isRequesting = false;
    bool _isLaunching = false;
};

} // namespace Quillmont::PulpBlitz::Game
