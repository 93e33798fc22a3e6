#pragma once

#include "app/startup/SceneLoader.h"
#include "engine/di/Container.h"
#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "ui/loading/ILoadingProgress.h"

namespace Quillmont::Project::Game {

/// The loading scene's one job: load the game scene at the dispatcher's start, reporting
/// progress to the loading screen.
class LoadingController : public SceneLoader, public ILoadingProgress, public Engine::Di::IDisposable {
public:
    using Interfaces = Engine::Di::InterfaceList<ILoadingProgress>;

    void Inject(Engine::Di::Resolver& resolver) { Initialize(resolver.Get<Tools::FrameLoopController>()); }
    void Initialize(Tools::FrameLoopController& frameLoopController);
    void OnStart();
    void Dispose() override;

protected:
    void ReportProgress(float progress) override;
};

} // namespace Quillmont::Project::Game
