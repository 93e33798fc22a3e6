#pragma once

#include "engine/object/EnumNames.h"

#include <functional>
#include <optional>

namespace Quillmont::Sdk {

enum class EReviewErrorCode { NoError = 0, PlayStoreNotFound = 1, ErrorRequestingFlow = 2, ErrorLaunchingFlow = 3 };

/// What a granted review request hands to the launch.
struct PlayReviewInfo {};

/// The in-app review stand-in. A desktop has no store app, so every request answers
/// `PlayStoreNotFound`, at once. Main thread only.
class ReviewManager {
public:
    using RequestCallback = std::function<void(std::optional<PlayReviewInfo> info, EReviewErrorCode error)>;
    using LaunchCallback = std::function<void(EReviewErrorCode error)>;

    void RequestReviewFlow(const RequestCallback& done) const { done(std::nullopt, EReviewErrorCode::PlayStoreNotFound); }
    void LaunchReviewFlow(const PlayReviewInfo& /*info*/, const LaunchCallback& done) const
    {
        done(EReviewErrorCode::PlayStoreNotFound);
    }
};

} // namespace Quillmont::Sdk

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::Sdk::EReviewErrorCode> {
    using E = Quillmont::Sdk::EReviewErrorCode;
    static constexpr std::array entries{
        std::pair{E::NoError, std::string_view("NoError")},
        std::pair{E::PlayStoreNotFound, std::string_view("PlayStoreNotFound")},
        std::pair{E::ErrorRequestingFlow, std::string_view("ErrorRequestingFlow")},
        std::pair{E::ErrorLaunchingFlow, std::string_view("ErrorLaunchingFlow")},
    };
};
