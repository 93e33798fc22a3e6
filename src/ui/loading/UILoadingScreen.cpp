/*
 * Mirrors the scene load's progress on a slider or a filled image. Injection subscribes the screen
 * to the progress event, and each value raised there goes unchanged through one setter to the
 * widget, which starts at 0 on awake.
 */
#include "ui/loading/UILoadingScreen.h"

#include "engine/asset/Archive.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/loading/ILoadingProgress.h"

namespace Quillmont::Project::Game {

void UILoadingScreen::Awake()
{
    SetProgress(0.0f);
}

void UILoadingScreen::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<ILoadingProgress>());
}

void UILoadingScreen::Initialize(ILoadingProgress& loadingProgress)
{
    _subscriptions.Subscribe(loadingProgress.onProgress, this, &UILoadingScreen::OnLoadingProgress);
}

void UILoadingScreen::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
    archive.Field("canvas", _canvas);
    archive.Field("canvasGroup", _canvasGroup);
    archive.Field("progressImage", _progressImage);
    archive.Field("progressSlider", _progressSlider);
}

void UILoadingScreen::OnLoadingProgress(float progress)
{
    SetProgress(progress);
}

void UILoadingScreen::SetProgress(float value)
{
    // The slider wins: with both widgets set, the image is never written from here. With neither,
    // the value is dropped without an error.
    if (Engine::Slider* slider = _progressSlider.Get()) {
        slider->SetValue(value);
    } else if (Engine::Image* image = _progressImage.Get()) {
        image->SetFillAmount(value);
    }
}

} // namespace Quillmont::Project::Game
