#pragma once

#include "engine/object/Event.h"
#include "engine/object/Lifetime.h"

#include <functional>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class IAppRatingWrapper;

/// Starts the platform review through its wrapper and announces a successful show. Without a
/// wrapper that can show, nothing happens and no callback runs. Main thread only.
class AppRatingController : public Engine::Lifetime {
public:
    /// The review (or its fallback) was shown.
    Engine::Event<> onShow;

    void Inject(Engine::Di::Resolver& resolver);
    void Initialize(IAppRatingWrapper* wrapper) { _appRatingWrapper = wrapper; }

    [[nodiscard]] bool IsCanShow() const;
    void Show(std::function<void(bool success)> callback);

private:
    IAppRatingWrapper* _appRatingWrapper = nullptr;
};

} // namespace Quillmont::PulpBlitz::Game
