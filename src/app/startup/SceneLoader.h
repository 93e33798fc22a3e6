#pragma once

#include "core/frame/FrameLoopController.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/routine/Routine.h"

#include <functional>

namespace Quillmont::Project::Game {

/// Loads the scene after the current one through `LoadSceneRoutine`, on the scene's frame
/// dispatcher. The initialisation and loading scenes each do exactly one such load.
class SceneLoader : public Engine::Lifetime {
public:
    using Action = std::function<void()>;
    virtual ~SceneLoader() = default;

    /// Loads the build index after the active scene's.
    void LoadNextScene(Action loadCallback, Action finishCallback);
    void LoadScene(int scene, Action loadCallback, Action finishCallback);

protected:
    /// Reports load progress, 0..1, never decreasing; nothing by default.
    virtual void ReportProgress(float /*progress*/) {}

    /// Hosts the load routine; nothing loads once it is gone.
    Engine::Ref<Tools::FrameLoopController> _frameLoopController;
    /// The derived controllers' subscriptions, ended with this loader.
    Engine::Subscriptions _subscriptions;

private:
    Engine::Routine LoadSceneRoutine(int scene, Action loadCallback, Action finishCallback);
};

} // namespace Quillmont::Project::Game
