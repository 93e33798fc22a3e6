#pragma once

#include "app/startup/SceneLoader.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"

namespace Quillmont::Project::Game {

/// The initialisation scene's one job: load the next scene at the dispatcher's late start.
class InitializeController : public SceneLoader, public Engine::Di::IDisposable {
public:
    void Inject(Engine::Di::Resolver& resolver) { Initialize(resolver.Get<Tools::FrameLoopController>()); }
    void Initialize(Tools::FrameLoopController& frameLoopController);
    void OnLateStart();
    void Dispose() override;
};

} // namespace Quillmont::Project::Game
