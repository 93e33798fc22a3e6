/*
 * Shows the in-app review, or opens the game's store page in its place. Show picks the way; on the
 * native one LaunchNative obtains a review info, by request if none is held, and LaunchReviewFlow
 * runs it. An error code from either step travels on as an empty info or a false result and
 * reaches the finish lambda in Show, which opens the page. Two flags keep a request or a launch
 * from starting while another of its kind is running.
 */
#include "services/app_rating/GooglePlayAppRatingWrapper.h"

#include "engine/log/PlatformLog.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/platform/UrlOpener.h"

#include <cctype>

namespace Quillmont::PulpBlitz::Game {

using Engine::ELogType;
using Engine::PlatformLog;

bool GooglePlayAppRatingWrapper::CheckAvailableNative(const std::string& installerName)
{
    return !installerName.empty() && installerName == StorePackageName;
}

bool GooglePlayAppRatingWrapper::IsAvailableNative() const
{
    // A desktop build knows no installer package.
    return !Engine::ApplicationInfo::Current().isEditor && CheckAvailableNative(std::string());
}

std::string GooglePlayAppRatingWrapper::StorePageUrl(const std::string& identifier)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string url = "https://play.google.com/store/apps/details?id=";
    // unsigned char keeps bytes above 127 non-negative, as std::isalnum requires and the table
    // index below needs.
    for (const unsigned char c : identifier) {
        if (std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            // The high four bits come first, then the low four: a space is 0x20 and gives %20, a
            // slash is 0x2F and gives %2F.
            url += Hex[c >> 4];
            url += Hex[c & 0xF];
        }
    }
    return url;
}

bool GooglePlayAppRatingWrapper::OpenStorePage()
{
    Engine::UrlOpener::Open(StorePageUrl(Engine::ApplicationInfo::Current().identifier));
    // The result is fixed and says nothing about the outcome of Open.
    return true;
}

void GooglePlayAppRatingWrapper::Show(std::function<void(bool success)> callback)
{
    auto finish = [this, callback = std::move(callback)](bool success) {
        if (!success) {
            OpenStorePage(); // the page counts as shown
        }
        if (callback) {
            // True is passed on whichever way was taken, so AppRatingController raises onShow for
            // the fallback page too and the prompt is not offered again.
            callback(true);
        }
    };
    if (Engine::ApplicationInfo::Current().isEditor || !IsAvailableNative()) {
        finish(false);
        return;
    }
    LaunchNative(std::move(finish));
}

void GooglePlayAppRatingWrapper::LaunchNative(std::function<void(bool)> callback)
{
    if (_playReviewInfo) {
        // std::exchange empties the field while reading it, so a held info serves one launch only.
        const std::optional<Sdk::PlayReviewInfo> info = std::exchange(_playReviewInfo, std::nullopt);
        LaunchReviewFlow(info, std::move(callback));
        return;
    }
    // mutable lets the captured callback be moved out instead of copied.
    RequestReviewFlow([this, callback = std::move(callback)](std::optional<Sdk::PlayReviewInfo> info) mutable {
        LaunchReviewFlow(info, std::move(callback));
    });
}

bool GooglePlayAppRatingWrapper::RequestReviewFlow(std::function<void(std::optional<Sdk::PlayReviewInfo>)> callback)
{
    if (_isRequesting) {
        return false;
    }
    _isRequesting = true;
    PlatformLog::Log(ELogType::LOG, "GooglePlayAppRatingWrapper -> RequestReviewFlow");
    _reviewManager.RequestReviewFlow([this, &callback](std::optional<Sdk::PlayReviewInfo> info, Sdk::EReviewErrorCode error) {
        if (error != Sdk::EReviewErrorCode::NoError) {
            PlatformLog::LogFormat(ELogType::ERROR, "GooglePlayAppRatingWrapper -> ShowRoutine -> {0}", error);
            // An empty info makes LaunchReviewFlow report ErrorLaunchingFlow, so a failed request
            // ends at the store page just as a failed launch does.
            info.reset();
        }
        // Cleared before the callback, so that code run from it can start another request.
        _isRequesting = false;
        callback(info);
    });
    return true;
}

bool GooglePlayAppRatingWrapper::LaunchReviewFlow(const std::optional<Sdk::PlayReviewInfo>& info,
    std::function<void(bool)> callback)
{
    if (_isLaunching) {
        return false;
    }
    _isLaunching = true;
    PlatformLog::Log(ELogType::LOG, "GooglePlayAppRatingWrapper -> LaunchReviewFlow");
    auto done = [this, &callback](Sdk::EReviewErrorCode error) {
        if (error != Sdk::EReviewErrorCode::NoError) {
            PlatformLog::LogFormat(ELogType::ERROR, "GooglePlayAppRatingWrapper -> LaunchReviewFlowRoutine -> {0}", error);
        }
        _isLaunching = false;
        callback(error == Sdk::EReviewErrorCode::NoError);
    };
    if (!info) {
        // Going through done gives a missing info the same logging, flag reset and callback as an
        // error from the review manager.
        done(Sdk::EReviewErrorCode::ErrorLaunchingFlow);
    } else {
        _reviewManager.LaunchReviewFlow(*info, done);
    }
    return true;
}

} // namespace Quillmont::PulpBlitz::Game
