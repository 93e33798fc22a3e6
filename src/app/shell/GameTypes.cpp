/*
 * Fills two registries with the classes that content files may refer to by name: components in
 * one, asset kinds in the other. Both functions run straight through with no conditions, so a
 * headless run, a developer level and the showcase all start from the same set. Whole groups come
 * from registration functions that live beside their feature, while the remaining classes are
 * listed one by one. The two registries are filled independently, and neither function reads back
 * what the other one added. Nothing here creates a component or loads an asset.
 */
#include "app/shell/GameTypes.h"

#include "app/installers/AppInstaller.h"
#include "app/installers/GlobalInstaller.h"
#include "app/installers/InitializeInstaller.h"
#include "app/installers/LoadingInstaller.h"
#include "app/installers/ProjectInstaller.h"
#include "core/authoring/SkinnedMeshRendererBones.h"
#include "core/authoring/SkinnedMeshRendererSettter.h"
#include "core/cameras/CameraItem.h"
#include "game/cameras/GameCameraItem.h"
#include "core/cameras/PointFollower.h"
#include "core/pools/BaseSimplePoolItem.h"
#include "app/showcase/ShowcaseClickCounter.h"
#include "app/showcase/ShowcaseFogSlider.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/puppet/PuppetComponents.h"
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
#include "game/installers/DevGameSceneInstaller.h"
#include "game/installers/GameConfigsInstaller.h"
#include "game/installers/GamePlayerInstaller.h"
#include "game/installers/GameSceneInstaller.h"
#include "ui/installers/GameUISceneInstaller.h"
#include "game/levels/dev/DevGameController.h"
#include "game/levels/dev/DevLevelsController.h"
#include "game/levels/game/GameController.h"
#include "game/levels/config/DevLocationConfig.h"
#include "game/levels/config/GameConfigs.h"
#include "game/levels/config/LevelConfig.h"
#include "game/levels/config/LocationConfig.h"
#include "game/levels/config/LocationsConfigs.h"
#include "game/levels/config/SkyboxLocationConfig.h"
#include "game/characters/CharactersComponents.h"
#include "game/characters/base/AnimatedCharacterEmotionItem.h"
#include "game/characters/base/BaseCharacterAnimatorController.h"
#include "game/characters/base/BaseCharacterEmotionItem.h"
#include "game/characters/base/BaseCharacterMoveController.h"
#include "game/characters/base/CharacterEmotionItem.h"
#include "game/characters/base/CharacterHealthController.h"
#include "game/characters/player/PlayerCharacterAnimatorController.h"
#include "game/characters/player/PlayerCharacterController.h"
#include "game/characters/player/PlayerCharacterMoveController.h"
#include "game/characters/player/PlayerConfig.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/enemies/SimpleEnemyCharacterController.h"
#include "game/characters/hostages/LevelStageHostagesController.h"
#include "game/levels/atmosphere/FogLocationConfigSetter.h"
#include "game/levels/atmosphere/SkyboxLocationConfigSetter.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/controller/LocationItem.h"
#include "game/levels/items/LevelItem.h"
#include "game/levels/items/LevelTutorTargetItem.h"
#include "game/levels/items/zones/EnemyInteractiveZone.h"
#include "game/levels/items/zones/LevelItemLimitZone.h"
#include "game/levels/items/zones/LevelStageDeadZone.h"
#include "game/levels/items/zones/PickWeaponInteractiveZone.h"
#include "game/levels/items/zones/PlayerInteractiveZone.h"
#include "game/levels/items/zones/SimpleLevelZoneItem.h"
#include "game/levels/stages/LastLevelStageItem.h"
#include "game/levels/stages/BossFightLevelStageItem.h"
#include "game/characters/bosses/EnemiesBossesConfigs.h"
#include "game/levels/items/BossFightLevelItem.h"
#include "game/levels/stages/LevelStageItem.h"
#include "game/reactions/hits/ReactionsComponents.h"
#include "game/reactions/rampedbodies/RampedBodiesRegistration.h"
#include "game/reactions/slicing/SlicingRegistration.h"
#include "game/weapons/WeaponsRegistration.h"
#include "game/weapons/slowmo/SlowMoComponents.h"
#include "services/ServicesTypes.h"
#include "services/settings/SettingsInstaller.h"
#include "services/settings/SoundsConfigs.h"
#include "services/settings/SoundsControllerSceneObject.h"
#include "services/settings/SoundsInstaller.h"
#include "services/settings/VibrationInstaller.h"
#include "ui/controls/UIGameClickControls.h"
#include "ui/controls/UIGameSwipeControls.h"
#include "core/animation/AnimatorCallbacksInvoker.h"
#include "ui/helpers/ParticleSystemInvoker.h"
#include "ui/helpers/UITextSprites.h"
#include "ui/loading/UILoadingScreen.h"
#include "ui/screens/framework/UIBasePopupScreen.h"
#include "ui/screens/framework/UICircleRaycaster.h"
#include "ui/screens/framework/UIFadeScreenAnimationItem.h"
#include "ui/screens/framework/UIGameScreenItem.h"
#include "ui/screens/framework/UIJustScreen.h"
#include "ui/screens/framework/UIMessagePopupScreen.h"
#include "ui/screens/framework/UIPopupScreenAnimationItem.h"
#include "ui/screens/level/UIGameLevelInfoPanel.h"
#include "ui/screens/level/UIGameRestartButton.h"
#include "ui/screens/level/UILevelCompleteScreen.h"
#include "ui/screens/level/UILevelFailedScreen.h"
#include "ui/screens/rating/UIAppRatingScreen.h"
#include "ui/screens/rating/UIAppRatingStarItem.h"
#include "ui/screens/level/UILevelInfoScreen.h"
#include "ui/screens/level/UILevelProgressPanel.h"
#include "ui/screens/level/UILevelStageBossBarPanel.h"
#include "ui/installers/GameUIComponents.h"
#include "ui/progress/UILocationProgressBossFightLevelItem.h"
#include "ui/progress/UILocationProgressLevelItem.h"
#include "ui/progress/UILocationProgressLocationItem.h"
#include "ui/progress/UILocationProgressPanel.h"
#include "ui/tutorial/UIGameTutorHandItem.h"
#include "ui/tutorial/UIGameTutorHandScreen.h"
#include "ui/tutorial/UITutorHandPanel.h"
#include "game/levels/items/LevelTutorArrowItem.h"

namespace Quillmont::Project::Game {

// Adds to the registry the caller owns and reports nothing back. A new component class needs its
// header included above and either a line here or a place in one of the group functions, or
// content that names it has no entry to match.
void RegisterComponents(Engine::ComponentRegistry& registry)
{
    // Passes eleven group functions by address, four from the engine and then seven from the game,
    // and leaves the calling to Install. The classes inside these groups are not visible in this
    // list, so look in the matching registration source before adding a weapon, character or
    // reaction class below.
    registry.Install({&Engine::RegisterPhysicsComponents, &Engine::RegisterRenderComponents,
        &Engine::RegisterAnimationComponents, &Engine::RegisterPuppetComponents, &PulpBlitz::Game::RegisterWeaponsComponents,
        &PulpBlitz::Game::RegisterSlowMoComponents, &PulpBlitz::Game::RegisterReactionsComponents,
        &PulpBlitz::Game::RegisterCharactersComponents, &PulpBlitz::Game::RegisterGameUIComponents,
        &PulpBlitz::Game::RegisterSlicingComponents, &PulpBlitz::Game::RegisterRampedBodiesComponents});
    // The engine's interface classes have no group function in the list above, so each one needs
    // its own line. An engine widget that is missing here stays unknown to content even though its
    // header is included.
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
    // Both layout directions are separate classes and are registered separately; the include list
    // has one LayoutGroup.h for them and no header named after either.
    registry.Register<Engine::VerticalLayoutGroup>();
    registry.Register<Engine::HorizontalLayoutGroup>();
    registry.Register<Engine::ScrollRect>();
    registry.Register<Engine::Mask>();
    // This is the component half of audio. The clip is an asset and not a component, so AudioClip
    // goes into the other registry in RegisterAssetTypes.
    registry.Register<Engine::AudioSource>();
    // The scene context and the installers after it are ordinary registry entries like the widgets
    // above, which lets content files name them on objects. The unqualified installers are found
    // by lookup from this namespace, while those of the game proper need the PulpBlitz::Game
    // prefix.
    registry.Register<Engine::Di::SceneContext>();
    registry.Register<ProjectInstaller>();
    registry.Register<AppInstaller>();
    registry.Register<GlobalInstaller>();
    registry.Register<InitializeInstaller>();
    registry.Register<LoadingInstaller>();
    // The installer is a component, while the GameConfigs class it shares a name with is an asset
    // kind registered in RegisterAssetTypes. Renaming or removing one of them does not touch the
    // other.
    registry.Register<PulpBlitz::Game::GameConfigsInstaller>();
    registry.Register<PulpBlitz::Game::GameSceneInstaller>();
    // Developer classes are registered in every run, not just with --dev-level, because this
    // function sees the registry and no launch options. DevLevelsController below has to stay:
    // DevLevelSceneComposer hands its level to that controller, and the scene load fails when the
    // scene has none.
    registry.Register<PulpBlitz::Game::DevGameSceneInstaller>();
    registry.Register<PulpBlitz::Game::GameUISceneInstaller>();
    registry.Register<PulpBlitz::Game::GamePlayerInstaller>();
    registry.Register<PulpBlitz::Game::GameController>();
    registry.Register<PulpBlitz::Game::DevGameController>();
    registry.Register<PulpBlitz::Game::DevLevelsController>();
    registry.Register<PulpBlitz::Game::SettingsInstaller>();
    registry.Register<PulpBlitz::Game::SoundsInstaller>();
    registry.Register<PulpBlitz::Game::VibrationInstaller>();
    // Called directly with the registry instead of through the Install list, so whatever it
    // registers lands at this point, after the settings, sounds and vibration installers. Its
    // asset counterpart is called in RegisterAssetTypes.
    PulpBlitz::Game::RegisterServicesComponents(registry);
    registry.Register<PulpBlitz::Game::SoundsControllerSceneObject>();
    registry.Register<Tools::CameraItem>();
    registry.Register<PulpBlitz::Game::GameCameraItem>();
    registry.Register<Tools::PointFollower>();
    registry.Register<Tools::BaseSimplePoolItem>();
    registry.Register<Tools::SkinnedMeshRendererSettter>();
    registry.Register<Tools::SkinnedMeshRendererBones>();
    // Screens, popups and their animation items start here. The base classes are registered
    // alongside the more specific ones, since each registration covers the single class named in
    // its angle brackets and says nothing about classes derived from it.
    registry.Register<UILoadingScreen>();
    registry.Register<PulpBlitz::Game::UIJustScreen>();
    registry.Register<PulpBlitz::Game::UIBasePopupScreen>();
    // There is no include named after this class; its declaration arrives through one of the other
    // headers, so take care when trimming the include list.
    registry.Register<PulpBlitz::Game::UIMessageScreen>();
    registry.Register<PulpBlitz::Game::UIMessagePopupScreen>();
    registry.Register<PulpBlitz::Game::UIFadeScreenAnimationItem>();
    registry.Register<PulpBlitz::Game::UIPopupScreenAnimationItem>();
    registry.Register<PulpBlitz::Game::UIGameScreenItem>();
    registry.Register<PulpBlitz::Game::UICircleRaycaster>();
    registry.Register<PulpBlitz::Game::UILevelInfoScreen>();
    registry.Register<PulpBlitz::Game::UILevelCompleteScreen>();
    registry.Register<PulpBlitz::Game::UILevelFailedScreen>();
    registry.Register<PulpBlitz::Game::UIAppRatingScreen>();
    registry.Register<PulpBlitz::Game::UIAppRatingStarItem>();
    registry.Register<PulpBlitz::Game::UIGameLevelInfoPanel>();
    registry.Register<PulpBlitz::Game::UILevelProgressPanel>();
    registry.Register<PulpBlitz::Game::UILevelStageBossBarPanel>();
    registry.Register<PulpBlitz::Game::UIGameTutorHandScreen>();
    registry.Register<PulpBlitz::Game::UIGameTutorHandItem>();
    registry.Register<PulpBlitz::Game::UITutorHandPanel>();
    // Sits among the interface classes although its header is under game/levels/items. The
    // grouping of these lines is for reading, so search for the class name rather than relying on
    // its neighbours.
    registry.Register<PulpBlitz::Game::LevelTutorArrowItem>();
    registry.Register<PulpBlitz::Game::UILocationProgressPanel>();
    registry.Register<PulpBlitz::Game::UILocationProgressLevelItem>();
    registry.Register<PulpBlitz::Game::UILocationProgressBossFightLevelItem>();
    registry.Register<PulpBlitz::Game::UILocationProgressLocationItem>();
    registry.Register<PulpBlitz::Game::UIGameRestartButton>();
    registry.Register<Tools::UITextSprites>();
    registry.Register<Tools::AnimatorCallbacksInvoker>();
    registry.Register<Tools::ParticleSystemInvoker>();
    // Level structure follows: the controller, the location, the levels with their stages, and the
    // zones. The boss fight variants have entries of their own beside LevelItem and
    // LevelStageItem, so a template names the exact class it wants.
    registry.Register<PulpBlitz::Game::LevelsController>();
    registry.Register<PulpBlitz::Game::LocationItem>();
    registry.Register<PulpBlitz::Game::FogLocationConfigSetter>();
    registry.Register<PulpBlitz::Game::SkyboxLocationConfigSetter>();
    // The template given to --dev-level must carry this component at its root;
    // DevLevelSceneComposer refuses the scene load otherwise. Without this entry no template could
    // name it.
    registry.Register<PulpBlitz::Game::LevelItem>();
    registry.Register<PulpBlitz::Game::LevelStageItem>();
    registry.Register<PulpBlitz::Game::LastLevelStageItem>();
    registry.Register<PulpBlitz::Game::BossFightLevelItem>();
    registry.Register<PulpBlitz::Game::BossFightLevelStageItem>();
    registry.Register<PulpBlitz::Game::LevelTutorTargetItem>();
    registry.Register<PulpBlitz::Game::LevelItemLimitZone>();
    registry.Register<PulpBlitz::Game::LevelStageDeadZone>();
    registry.Register<PulpBlitz::Game::SimpleLevelZoneItem>();
    registry.Register<PulpBlitz::Game::PlayerInteractiveZone>();
    registry.Register<PulpBlitz::Game::EnemyInteractiveZone>();
    registry.Register<PulpBlitz::Game::PickWeaponInteractiveZone>();
    // Character classes are split between RegisterCharactersComponents, installed at the top, and
    // the lines from here on. Check both places before adding one, so that the same class is not
    // registered twice.
    registry.Register<PulpBlitz::Game::CharacterHealthController>();
    registry.Register<PulpBlitz::Game::SimpleEnemyCharacterController>();
    registry.Register<PulpBlitz::Game::BaseCharacterMoveController>();
    registry.Register<PulpBlitz::Game::BaseCharacterAnimatorController>();
    registry.Register<PulpBlitz::Game::BaseCharacterEmotionItem>();
    registry.Register<PulpBlitz::Game::CharacterEmotionItem>();
    registry.Register<PulpBlitz::Game::AnimatedCharacterEmotionItem>();
    registry.Register<PulpBlitz::Game::PlayerCharacterController>();
    registry.Register<PulpBlitz::Game::PlayerCharacterMoveController>();
    registry.Register<PulpBlitz::Game::PlayerCharacterAnimatorController>();
    registry.Register<PulpBlitz::Game::UIGameClickControls>();
    registry.Register<PulpBlitz::Game::UIGameSwipeControls>();
    registry.Register<PulpBlitz::Game::LevelStageEnemiesController>();
    registry.Register<PulpBlitz::Game::LevelStageHostagesController>();
    // The showcase scene opens only with --showcase, yet its two components are registered in
    // every run for the same reason as the developer classes.
    registry.Register<ShowcaseClickCounter>();
    registry.Register<ShowcaseFogSlider>();
}

// Works on a registry of its own, so a class listed here cannot be used as a component and a
// component cannot be loaded as an asset on the strength of its entry above. A new asset kind
// needs a line here, or one in the matching group function.
void RegisterAssetTypes(Engine::AssetTypeRegistry& registry)
{
    registry.Register<Engine::SceneBuildList>();
    registry.Register<Engine::AudioClip>();
    // The group functions are called one after another here, without an Install list. Weapons,
    // reactions, slicing, ramped bodies, services, rendering and animation each have both a
    // component and an asset function; physics, puppet, slow motion, characters and game UI appear
    // in this source with components only.
    PulpBlitz::Game::RegisterWeaponsAssetTypes(registry);
    PulpBlitz::Game::RegisterReactionsAssetTypes(registry);
    PulpBlitz::Game::RegisterSlicingAssetTypes(registry);
    PulpBlitz::Game::RegisterRampedBodiesAssetTypes(registry);
    registry.Register<PulpBlitz::Game::GameConfigs>();
    registry.Register<PulpBlitz::Game::LevelConfig>();
    registry.Register<PulpBlitz::Game::LocationConfig>();
    // The developer location is a kind of its own next to LocationConfig, and like the developer
    // components it is registered whatever the launch options say.
    registry.Register<PulpBlitz::Game::DevLocationConfig>();
    registry.Register<PulpBlitz::Game::LocationsConfigs>();
    registry.Register<PulpBlitz::Game::SkyboxLocationConfig>();
    registry.Register<PulpBlitz::Game::SoundsConfigs>();
    PulpBlitz::Game::RegisterServicesAssetTypes(registry);
    registry.Register<PulpBlitz::Game::PlayerConfig>();
    registry.Register<PulpBlitz::Game::EnemiesBossesConfigs>();
    // The engine's rendering and animation kinds come last here, whereas their component groups
    // come first in RegisterComponents.
    Engine::RegisterRenderAssetTypes(registry);
    Engine::RegisterAnimationAssetTypes(registry);
}

} // namespace Quillmont::Project::Game
