/*
 * Loads a scene asynchronously in a routine and holds back its activation until the reported
 * progress is full. LoadNextScene picks the index, LoadScene starts the routine on the dispatcher,
 * and LoadSceneRoutine reports progress, running one callback before activation and the other
 * after it.
 */
#include "app/startup/SceneLoader.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Quillmont::Project::Game {

void SceneLoader::LoadNextScene(Action loadCallback, Action finishCallback)
{
    LoadScene(Engine::SceneManager::Current().ActiveSceneBuildIndex() + 1, std::move(loadCallback), std::move(finishCallback));
}

void SceneLoader::LoadScene(int scene, Action loadCallback, Action finishCallback)
{
    // Without a live dispatcher the request is dropped and neither callback runs.
    if (Tools::FrameLoopController* host = _frameLoopController.Get()) {
        Engine::StartRoutine(*host, LoadSceneRoutine(scene, std::move(loadCallback), std::move(finishCallback)));
    }
}

// The callbacks are taken by value so that they live in the coroutine frame across each co_await.
Engine::Routine SceneLoader::LoadSceneRoutine(int scene, Action loadCallback, Action finishCallback)
{
    std::shared_ptr<Engine::SceneLoadOperation> operation
        = Engine::SceneManager::Current().LoadSceneAsync(scene, Engine::ELoadSceneMode::SINGLE);
    if (!operation) {
        co_return;
    }
    operation->SetAllowActivation(false);
    float progress = 0.0f;
    // The comparison uses the value read in the previous frame, so at least one frame passes.
    while (!operation->IsDone() && progress < 0.9f) {
        progress = operation->Progress();
        ReportProgress(progress);
        co_await Engine::NextFrame();
    }
    if (loadCallback) {
        loadCallback();
    }
    // Fills the rest in steps of the frame time: from 0.9 with 0.016 s it takes seven steps, the
    // last clamped from 1.012 to 1.
    while (progress < 1.0f) {
        const float frame = Engine::Time::Current().DeltaTime();
        // A paused clock has no frame time; finish the display rather than spin forever.
        progress = frame > 0.0f ? std::clamp(progress + frame, 0.0f, 1.0f) : 1.0f;
        ReportProgress(progress);
    }
    operation->SetAllowActivation(true);
    while (!operation->IsDone()) {
        co_await Engine::NextFrame();
    }
    if (finishCallback) {
        finishCallback();
    }
}

} // namespace Quillmont::Project::Game
