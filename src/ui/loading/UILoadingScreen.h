#pragma once

#include "engine/di/Container.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"

namespace Quillmont::Engine {
class Canvas;
class CanvasGroup;
class Image;
class Slider;
} // namespace Quillmont::Engine

namespace Quillmont::Project::Game {

class ILoadingProgress;

/// The loading scene's progress display: a slider if one is set, otherwise a filled image,
/// otherwise nothing.
class UILoadingScreen : public Engine::Component {
public:
    void Awake() override;
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Injection: follows the progress of the scene load.
    void Initialize(ILoadingProgress& loadingProgress);
    void Visit(Engine::Archive& archive) override;

    void OnLoadingProgress(float progress);
    void SetProgress(float value);

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Slider> _progressSlider;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::Project::Game
