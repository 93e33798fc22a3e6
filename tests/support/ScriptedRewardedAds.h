#pragma once

#include "FakeAdsControllerBase.h"

#include "engine/object/Lifetime.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// Rewarded ads that are ready and start while `ready` holds, and end when the test calls the
/// pending callback with a result.
class ScriptedRewardedAds final : public FakeAdsControllerBase, public Engine::Lifetime {
public:
    bool ready = true;
    std::vector<EAdPlacement> shown;
    std::vector<AdResultCallback> pending;

    [[nodiscard]] bool IsRewardedAdReady(EAdPlacement /*placement*/) const override { return ready; }
    bool ShowRewardedAd(EAdPlacement placement, AdResultCallback callback) override
    {
        if (!ready) {
            return false;
        }
        shown.push_back(placement);
        pending.push_back(std::move(callback));
        return true;
    }
};

} // namespace Quillmont::PulpBlitz::Game
