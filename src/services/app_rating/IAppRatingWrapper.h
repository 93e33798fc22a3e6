#pragma once

#include <functional>

namespace Quillmont::PulpBlitz::Game {

/// The platform's review flow.
class IAppRatingWrapper {
public:
    virtual ~IAppRatingWrapper() = default;
    [[nodiscard]] virtual bool IsCanShow() const = 0;
    /// Calls `callback` once with whether the review (or its fallback) was shown.
    virtual void Show(std::function<void(bool success)> callback) = 0;
};

/// The rating screen as the rate-us flow opens it.
class IAppRatingScreen {
public:
    virtual ~IAppRatingScreen() = default;
    virtual void DoShow(bool force, std::function<void()> callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
