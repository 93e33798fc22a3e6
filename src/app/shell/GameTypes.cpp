#include "app/shell/GameTypes.h"

#include "app/installers/AppInstaller.h"
#include "app/installers/GlobalInstaller.h"
#include "app/installers/InitializeInstaller.h"
#include "app/installers/LoadingInstaller.h"
#include "app/installers/ProjectInstaller.h"
#include "engine/asset/AssetTypeRegistry.h"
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
}

} // namespace Quillmont::Project::Game
