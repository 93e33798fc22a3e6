#include "app/shell/GameTypes.h"

#include "app/installers/AppInstaller.h"
#include "app/installers/GlobalInstaller.h"
#include "app/installers/InitializeInstaller.h"
#include "app/installers/LoadingInstaller.h"
#include "app/installers/ProjectInstaller.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GradientImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/di/SceneContext.h"
#include "engine/runtime/SceneBuildList.h"
#include "ui/helpers/AnimatorCallbacksInvoker.h"
#include "ui/helpers/ParticleSystemInvoker.h"
#include "ui/helpers/UITextSprites.h"
#include "ui/loading/UILoadingScreen.h"

namespace Quillmont::Project::Game {

void RegisterComponents(Engine::ComponentRegistry& registry)
{
    registry.Install({&Engine::RegisterPhysicsComponents, &Engine::RegisterRenderComponents,
        &Engine::RegisterAnimationComponents});
    registry.Register<Engine::RectTransform>();
    registry.Register<Engine::Canvas>();
    registry.Register<Engine::CanvasScaler>();
    registry.Register<Engine::CanvasGroup>();
    registry.Register<Engine::Image>();
    registry.Register<Engine::GradientImage>();
    registry.Register<Engine::Text>();
    registry.Register<Engine::Button>();
    registry.Register<Engine::Slider>();
    registry.Register<Engine::Toggle>();
    registry.Register<Engine::VerticalLayoutGroup>();
    registry.Register<Engine::HorizontalLayoutGroup>();
    registry.Register<Engine::ScrollRect>();
    registry.Register<Engine::Mask>();
    registry.Register<Engine::AudioSource>();
    registry.Register<Engine::Di::SceneContext>();
    registry.Register<ProjectInstaller>();
    registry.Register<AppInstaller>();
    registry.Register<GlobalInstaller>();
    registry.Register<InitializeInstaller>();
    registry.Register<LoadingInstaller>();
    registry.Register<UILoadingScreen>();
    registry.Register<Tools::UITextSprites>();
    registry.Register<Tools::AnimatorCallbacksInvoker>();
    registry.Register<Tools::ParticleSystemInvoker>();
}

void RegisterAssetTypes(Engine::AssetTypeRegistry& registry)
{
    registry.Register<Engine::SceneBuildList>();
    registry.Register<Engine::AudioClip>();
    Engine::RegisterRenderAssetTypes(registry);
    Engine::RegisterAnimationAssetTypes(registry);
}

} // namespace Quillmont::Project::Game
