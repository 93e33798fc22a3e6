/*
 * Takes the player's level index, picks the location and level configuration it falls on, and
 * keeps one level instance and one scenery instance alive under a shared root. A level change runs
 * as a chain of callbacks: hide the old level, unload its object, select the configuration, load
 * the template, instantiate and inject it, then show the level and its first stage. Weak
 * references to the controller and request numbers let late answers drop out when the controller
 * is gone or a newer request has started. Restarting goes through the same chain but reuses the
 * stored template and the selected configuration.
 */
#include "game/levels/controller/LevelsController.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/asset/Instantiate.h"
#include "engine/di/CompositionError.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"
#include "game/levels/config/IGameConfigs.h"
#include "game/levels/config/ILevelConfig.h"
#include "game/levels/config/ILocationConfig.h"
#include "game/levels/config/ILocationsConfigs.h"
#include "game/levels/controller/ILocationItem.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/progress/GameProgressController.h"
#include "game/levels/stages/ILevelStageItem.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Quillmont::PulpBlitz::Game {
namespace {


std::string PathOf(const Tools::IResourcesAssetPathContainer* container)
{
    return container != nullptr ? container->GetAssetPath() : std::string();
}

void DestroyObject(Engine::SceneObject* object)
{
    // Accepts null, so failure paths can pass on whatever instance they have; the object is
    // destroyed through the world it belongs to.
    if (object != nullptr) {
        object->GetWorld().Destroy(*object);
    }
}

} // namespace

ILevelItem* LevelsController::GetCurrentLevelItem() const
{
    return _currentLevelItem.Get();
}

ILocationItem* LevelsController::GetCurrentLocationItem() const
{
    return _currentLocationItem.Get();
}

void LevelsController::Visit(Engine::Archive& archive)
{
    // Parent of both the level and the scenery instances.
    archive.Field("rootTransform", _rootTransform);
}

void LevelsController::Inject(Engine::Di::Resolver& resolver)
{
    _gameConfigs = &resolver.Get<IGameConfigs>();
    Engine::Di::Container& container = resolver.GetContainer();
    // Kept after injection because level instances are created later and get their own
    // dependencies from this container.
    _sceneContext = &container;
    // The locations go first: the second call ends in UpdateLevelIndex, which needs both
    // dependencies and returns without mapping anything while one is missing.
    Initialize(resolver.Get<ILocationsConfigs>());
    Initialize(resolver.Get<GameProgressController>());
}

void LevelsController::Initialize(ILocationsConfigs& locationsConfigs)
{
    _locationsConfigs = &locationsConfigs;
}

void LevelsController::Initialize(GameProgressController& gameProgressController)
{
    _gameProgressController = &gameProgressController;
    UpdateLevelIndex();
}

void LevelsController::Initialize()
{
}

void LevelsController::UpdateLevelIndex()
{
    if (_gameProgressController == nullptr || _locationsConfigs == nullptr) {
        return;
    }
    const int levelIndex = _gameProgressController->GetCurrentLevelIndex(EGameType::SIMPLE);
    _currentLevelIndex = levelIndex;
    const auto [locationIndex, levelLocationIndex] = _locationsConfigs->CalculateLocationIndexes(levelIndex);
    // Dropping the selected location makes the next SetLevelConfig select it again, scenery and
    // gravity included, while the level index mapped here is kept. A player whose progress lies in
    // the middle of a location therefore starts there and not at its first level.
    _currentLocationConfig = nullptr;
    _currentLevelLocationIndex = levelLocationIndex;
    _currentLocationIndex = locationIndex;
}

void LevelsController::IncNextLevelIndex()
{
    // One more step would overflow a signed int, so at the limit both indexes stay as they are.
    if (_currentLevelIndex == std::numeric_limits<int>::max()) {
        return;
    }
    _currentLevelIndex += 1;
    // May step past the location's last level on purpose; SetLevelConfig notices and moves on. In
    // a location of 5 levels, index 4 becomes 5, HasLevelConfig(5) is false, and the next location
    // starts at 0.
    _currentLevelLocationIndex += 1;
}

void LevelsController::DecNextLevelIndex()
{
    // Level 0 is the floor; stepping back from it leaves the level index at 0.
    _currentLevelIndex = std::max(0, _currentLevelIndex - 1);
    if (_currentLevelLocationIndex > 0) {
        _currentLevelLocationIndex -= 1;
        return;
    }
    // Back across a location boundary: the previous level is the last one of an earlier
    // location, so the indexes are mapped again from the level index. The location is
    // selected anew (scenery and all) at the next `SetLevelConfig`; keeping the current one
    // would load its first level under the previous level's number.
    const auto [locationIndex, levelLocationIndex] =
        _locationsConfigs != nullptr ? _locationsConfigs->CalculateLocationIndexes(_currentLevelIndex) : std::pair{-1, -1};
    if (locationIndex < 0) {
        return;
    }
    // With locations of 3 and 4 levels, level 3 is the first of location 1. Stepping back gives
    // level 2, which maps to location 0, level 2, so the selection is cleared. When the mapping
    // lands in the same location, as it does at level 0, the selection and its scenery are kept.
    if (locationIndex != _currentLocationIndex) {
        _currentLocationConfig = nullptr;
    }
    _currentLocationIndex = locationIndex;
    _currentLevelLocationIndex = levelLocationIndex;
}

// Selects the configuration for a level from the location-relative index, changing location only
// when none is selected or the current one has run out of levels. Inc, Dec and UpdateLevelIndex
// only move the indexes; the selection itself happens here.
std::pair<int, ILevelConfig*> LevelsController::SetLevelConfig(int levelIndex)
{
    if (_currentLocationConfig == nullptr) {
        SetLocationConfig(levelIndex);
    } else if (!_currentLocationConfig->HasLevelConfig(_currentLevelLocationIndex)) {
        // The level index has run past the end of this location, so the next one is entered at its
        // first level. SetLocationConfig finds that location from the overall level index.
        _currentLevelLocationIndex = 0;
        SetLocationConfig(levelIndex);
    }
    ILevelConfig* config = _currentLocationConfig != nullptr
        ? _currentLocationConfig->GetLevelConfig(_currentLevelLocationIndex)
        : nullptr;
    if (config != nullptr) {
        // These run-time values are written before onLevelConfigSet is raised below, so listeners
        // receive a configuration that is already up to date.
        config->SetLevelIndex(levelIndex);
        // Full passes over the location list before this one: the unwrapped index over the count.
        config->SetIterationIndex(
            _locationsConfigs != nullptr ? _locationsConfigs->GetIterationIndex(_currentLocationIndex) : 0);
        if (_gameProgressController != nullptr) {
            config->SetCompletedCount(_gameProgressController->GetLevelCompletedCount(*config));
        }
    }
    // Also called with a null configuration, which replaces the previous one and reaches the
    // listeners; LoadCurrentLevelItem turns it into a failed load.
    SetLevelConfig(levelIndex, config);
    return {levelIndex, config};
}

void LevelsController::SetLevelConfig(int levelIndex, ILevelConfig* config)
{
    Tools::LogManager::Loggger().Debug("LevelsController -> SetLevelConfig -> levelIndex = {0}", levelIndex);
    _currentLevelIndex = levelIndex;
    _currentLevelConfig = config;
    onLevelConfigSet.Invoke(levelIndex, config);
}

void LevelsController::SetLevelItem(int levelIndex, ILevelItem* item, Engine::SceneObject* object, bool restarted)
{
    Tools::LogManager::Loggger().Debug("LevelsController -> SetLevelItem -> levelIndex = {0}", levelIndex);
    // Held weakly, so a level destroyed elsewhere reads as null. The object is stored beside it
    // because unloading works on the object, not on the component.
    _currentLevelItem = Engine::Ref<ILevelItem>(item);
    _currentLevelObject = object;
    if (item == nullptr) {
        return;
    }
    // The order matters to the level: it is initialised, then given its configurations, then
    // restarted if this is a replay, and only then announced to listeners.
    item->Initialize();
    if (_gameConfigs != nullptr && _currentLevelConfig != nullptr) {
        item->SetConfigs(*_gameConfigs, *_currentLevelConfig);
    }
    if (restarted) {
        item->Restart(true);
    }
    onLevelItemSet.Invoke(levelIndex, item);
}

std::pair<int, ILocationConfig*> LevelsController::SetLocationConfig(int levelIndex)
{
    ILocationConfig* config =
        _locationsConfigs != nullptr ? _locationsConfigs->GetLocationConfigByLevelIndex(levelIndex) : nullptr;
    int locationIndex = 0;
    if (config != nullptr) {
        // The lookup has stamped the configuration with its unwrapped index, which keeps counting
        // when the list repeats. With 3 locations, the first one on its second pass reports 3, not
        // 0.
        locationIndex = config->GetLocationIndex();
        const int completed =
            _gameProgressController != nullptr ? _gameProgressController->GetLocationCompletedCount(*config) : 0;
        config->SetIterationIndex(completed);
        config->SetCompletedCount(completed);
    }
    SetLocationConfig(locationIndex, config);
    return {locationIndex, config};
}

void LevelsController::SetLocationConfig(int locationIndex, ILocationConfig* config)
{
    Tools::LogManager::Loggger().Debug("LevelsController -> SetLocationConfig -> locationIndex = {0}", locationIndex);
    _currentLocationIndex = locationIndex;
    _currentLocationConfig = config;
    // Gravity belongs to the location, so it changes with the selection and does not wait for the
    // scenery to load. Without a configuration or a current physics world it stays as it was.
    if (Engine::PhysicsWorld* physics = Engine::PhysicsWorld::TryCurrent(); config != nullptr && physics != nullptr) {
        physics->SetGravity(config->GetGravity());
    }
    LoadLocationItem(config);
    onLocationConfigSet.Invoke(locationIndex, config);
}

void LevelsController::SetLocationItem(int locationIndex, ILocationItem* item, Engine::SceneObject* object)
{
    _currentLocationItem = Engine::Ref<ILocationItem>(item);
    _currentLocationObject = object;
    onLocationItemSet.Invoke(locationIndex, item);
}

void LevelsController::LoadLocationItem(ILocationConfig* config)
{
    // The old object must be read before the references are reset below, or there would be nothing
    // left to unload. Nobody waits for this unload, hence no callback.
    UnloadAssetItem(_currentLocationObject.Get(), nullptr);
    _currentLocationItem.Reset();
    _currentLocationObject.Reset();
    // Counts up even for a null configuration, so a load still under way is dropped as well. If
    // request 4 is pending when the location changes again, the counter becomes 5 and the answer
    // to 4 is ignored.
    const int request = ++_locationRequest;
    // The index and the path are copied into the callback, so its log lines and event describe the
    // location that was asked for.
    const int locationIndex = config != nullptr ? config->GetLocationIndex() : _currentLocationIndex;
    const std::string path = PathOf(config);
    const Engine::Ref<LevelsController> self(this);
    const bool requested = LoadItemTemplate<Engine::Template>(config,
        [self, request, locationIndex, path](std::shared_ptr<Engine::Template> loaded) {
            LevelsController* controller = self.Get();
            // A later location change asked for other scenery meanwhile.
            if (controller == nullptr || request != controller->_locationRequest) {
                return;
            }
            if (loaded == nullptr) {
                Tools::LogManager::Loggger().Error("LevelsController -> LoadLocationItem -> scenery asset not loaded -> path = {0}", path);
                return;
            }
            Engine::SceneObject* instance = Engine::Instantiate(*loaded, controller->_rootTransform.Get());
            if (instance == nullptr) {
                Tools::LogManager::Loggger().Error("LevelsController -> LoadLocationItem -> scenery asset is not an object template -> path = {0}", path);
                return;
            }
            // Overwrites the root rotation authored in the template; its position and scale are
            // left alone.
            instance->GetTransform().SetLocalRotation(Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
            auto* item = instance->GetComponent<ILocationItem>();
            if (item == nullptr) {
                Tools::LogManager::Loggger().Warning("LevelsController -> LoadLocationItem -> no LocationItem at the scenery root -> path = {0}", path);
            }
            // Scenery without the component is still recorded, with a null item, so that the next
            // location change can find its object and unload it.
            controller->SetLocationItem(locationIndex, item, instance);
        });
    if (!requested && config != nullptr) {
        Tools::LogManager::Loggger().Warning("LevelsController -> LoadLocationItem -> no scenery to load -> locationIndex = {0}", locationIndex);
    }
}

bool LevelsController::HideCurrentLevelItem(std::function<void()> callback)
{
    Tools::LogManager::Loggger().Debug("LevelsController -> HideCurrentLevelItem");
    return HideLevelItem(_currentLevelItem.Get(), std::move(callback));
}

// Returns false, without calling `callback`, when there is no level, so the caller must carry on
// by itself. On true the callback is left to the hiding sequence: first the current stage hides,
// then the level.
bool LevelsController::HideLevelItem(ILevelItem* item, std::function<void()> callback)
{
    if (item == nullptr) {
        return false;
    }
    item->SetActive(false, false);
    const Engine::Ref<ILevelItem> level(item);
    // The level may be destroyed while its stage is hiding; the callback still runs then, so
    // whatever waits for it can go on.
    auto hideLevel = [level, callback] {
        if (ILevelItem* hidden = level.Get()) {
            hidden->Hide(callback);
        } else if (callback) {
            callback();
        }
    };
    // A level with no current stage has nothing to wait for; without this it would never
    // report hidden and the next level would never load.
    if (!item->HideCurrentLevelStageItem(hideLevel)) {
        hideLevel();
    }
    return true;
}

void LevelsController::ShowCurrentLevelItem(ShownCallback callback)
{
    Tools::LogManager::Loggger().Debug("LevelsController -> ShowCurrentLevelItem");
    ShowLevelItem(_currentLevelItem.Get(), std::move(callback));
}

void LevelsController::ShowLevelItem(ILevelItem* item, LevelItemCallback callback)
{
    const Engine::Ref<ILevelItem> level(item);
    // Naming ShownCallback selects the other overload, which does the work. The level is looked up
    // again when it finishes, so one destroyed in between is reported as null instead of a
    // dangling pointer.
    ShowLevelItem(item, ShownCallback([level, callback = std::move(callback)](bool shown) {
        if (callback) {
            callback(shown ? level.Get() : nullptr);
        }
    }));
}

void LevelsController::ShowLevelItem(ILevelItem* item, ShownCallback callback)
{
    if (item == nullptr) {
        if (callback) {
            callback(false);
        }
        return;
    }
    const Engine::Ref<ILevelItem> level(item);
    // Showing runs in three steps: the level itself, then the loading of its next stage, then that
    // stage. Success is reported only once the stage has been shown.
    item->Show([level, callback] {
        ILevelItem* shownLevel = level.Get();
        if (shownLevel == nullptr) {
            return;
        }
        // The level would never report its first stage shown: say so instead of waiting.
        if (shownLevel->GetNextAvailableLevelStageItem(nullptr) == nullptr) {
            Tools::LogManager::Loggger().Error("LevelsController -> ShowLevelItem -> the level has no stage to show");
            if (callback) {
                callback(false);
            }
            return;
        }
        shownLevel->LoadNextStageItem([callback](ILevelStageItem& stage) {
            stage.Show([callback] {
                if (callback) {
                    callback(true);
                }
            });
        });
    });
}

// Hides the level, then unloads its object, then calls `callback`, so the caller can build the
// next level knowing that the old one has been taken down. With no level to hide, the callback
// runs at once.
void LevelsController::HideLevelItem(ILevelItem* item, Engine::SceneObject* object, std::function<void()> callback)
{
    const Engine::Ref<LevelsController> self(this);
    const Engine::Ref<Engine::SceneObject> target(object);
    if (item != nullptr && HideLevelItem(item, [self, target, callback] {
            if (LevelsController* controller = self.Get()) {
                controller->UnloadAssetItem(target.Get(), callback);
            }
        })) {
        return;
    }
    if (callback) {
        callback();
    }
}

void LevelsController::InstanceLoadedLevelItem(ILevelConfig* /*config*/, const ItemTemplate& itemTemplate,
    InstanceCallback callback)
{
    // Stored before any check, so RestartLevelItem can build a new copy without loading again. An
    // unset template is stored too, which sends a later restart through a full load.
    _currentLevelItemTemplate = itemTemplate;
    if (!itemTemplate.IsSet()) {
        if (callback) {
            callback(nullptr, nullptr);
        }
        return;
    }
    Engine::SceneObject* instance = itemTemplate.Instantiate(_rootTransform.Get());
    if (instance == nullptr) {
        Tools::LogManager::Loggger().Error("LevelsController -> InstanceLoadedLevelItem -> not an object template -> path = {0}",
            itemTemplate.Describe());
        if (callback) {
            callback(nullptr, nullptr);
        }
        return;
    }
    instance->GetTransform().SetLocalRotation(Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* item = instance->GetComponent<ILevelItem>();
    if (item == nullptr) {
        Tools::LogManager::Loggger().Error("LevelsController -> InstanceLoadedLevelItem -> no LevelItem at the level root -> path = {0}",
            itemTemplate.Describe());
    } else if (auto* component = dynamic_cast<Engine::Component*>(item);
               component != nullptr && _sceneContext) {
        try {
            // Injection comes before the callback because the callback leads to SetLevelItem,
            // which calls Initialize on the level; its dependencies must be in place by then.
            _sceneContext->InjectComponent(*component);
        } catch (const Engine::Di::CompositionError& error) {
            // A level asking for something the scene does not bind cannot be played.
            Tools::LogManager::Loggger().Error("LevelsController -> InstanceLoadedLevelItem -> injection failed -> path = {0} -> {1}",
                itemTemplate.Describe(), std::string(error.what()));
            // The callback below gets no instance, so the half-built one has to be destroyed here
            // or nobody would own it.
            DestroyObject(instance);
            if (callback) {
                callback(nullptr, nullptr);
            }
            return;
        }
    }
    // When the root has no level component, the item is null but the instance is still handed
    // over; SetAndShowLevelItem then destroys it.
    if (callback) {
        callback(item, instance);
    }
}

void LevelsController::LoadCurrentLevelItem(LevelItemCallback callback)
{
    Tools::LogManager::Loggger().Debug("LevelsController -> LoadNextLevelItem");
    // The number is checked after hiding and again after loading. A newer load or restart takes
    // over, and the older request ends silently without calling its callback.
    const int request = BeginLevelRequest();
    const Engine::Ref<LevelsController> self(this);
    HideLevelItem(_currentLevelItem.Get(), _currentLevelObject.Get(), [self, request, callback] {
        LevelsController* controller = self.Get();
        if (controller == nullptr || !controller->IsCurrentLevelRequest(request)) {
            return;
        }
        // The level index is read only now, after the old level is hidden, so a step forward or
        // back made during the hiding still counts.
        const std::pair<int, ILevelConfig*> selected = controller->SetLevelConfig(controller->_currentLevelIndex);
        const int levelIndex = selected.first;
        ILevelConfig* config = selected.second;
        if (config == nullptr) {
            Tools::LogManager::Loggger().Error("LevelsController -> LoadCurrentLevelItem -> no level configuration -> levelIndex = {0}",
                levelIndex);
            controller->ReportLevelItemLoadFailed(levelIndex, nullptr, callback);
            return;
        }
        const bool requested = controller->LoadItemTemplate<Engine::Template>(config,
            [self, request, levelIndex, config, callback](std::shared_ptr<Engine::Template> loaded) {
                if (LevelsController* owner = self.Get()) {
                    owner->OnLevelItemTemplateLoaded(request, levelIndex, config, loaded, callback);
                }
            });
        if (!requested) {
            Tools::LogManager::Loggger().Error("LevelsController -> LoadCurrentLevelItem -> the level has no asset path -> path = '{0}'",
                config->GetAssetPath());
            controller->ReportLevelItemLoadFailed(levelIndex, config, callback);
        }
    });
}

void LevelsController::OnLevelItemTemplateLoaded(int request, int levelIndex, ILevelConfig* config,
    const std::shared_ptr<Engine::Template>& loaded, const LevelItemCallback& callback)
{
    if (!IsCurrentLevelRequest(request)) {
        return;
    }
    // A failed load does not return here. The unset template passes through
    // InstanceLoadedLevelItem, replaces the stored one, comes back as a null item and ends in
    // ReportLevelItemLoadFailed.
    if (loaded == nullptr) {
        Tools::LogManager::Loggger().Error("LevelsController -> LoadCurrentLevelItem -> level asset not loaded -> path = {0}",
            config->GetAssetPath());
    }
    const Engine::Ref<LevelsController> self(this);
    const ItemTemplate itemTemplate =
        loaded != nullptr ? ItemTemplate(std::shared_ptr<const Engine::Template>(loaded)) : ItemTemplate();
    InstanceLoadedLevelItem(config, itemTemplate,
        [self, levelIndex, config, callback](ILevelItem* item, Engine::SceneObject* instance) {
            if (LevelsController* controller = self.Get()) {
                controller->SetAndShowLevelItem(levelIndex, config, item, instance, false, callback);
            }
        });
}

void LevelsController::SetAndShowLevelItem(int levelIndex, ILevelConfig* config, ILevelItem* item,
    Engine::SceneObject* object, bool restarted, LevelItemCallback callback)
{
    if (item == nullptr) {
        DestroyObject(object);
        ReportLevelItemLoadFailed(levelIndex, config, callback);
        return;
    }
    // The level becomes the current one, configured and announced, before it is shown.
    SetLevelItem(levelIndex, item, object, restarted);
    const Engine::Ref<LevelsController> self(this);
    ShowLevelItem(item, LevelItemCallback([self, levelIndex, config, callback](ILevelItem* shown) {
        // Null here means that the level could not be shown, for example because it has no stage;
        // this is reported in the same way as a failed load.
        if (shown != nullptr) {
            if (callback) {
                callback(shown);
            }
        } else if (LevelsController* controller = self.Get()) {
            controller->ReportLevelItemLoadFailed(levelIndex, config, callback);
        }
    }));
}

// Returns true only when the level is rebuilt from the stored template. False means either that
// there is no current level, in which case `callback` is not called, or that a full load was
// started instead and has taken the callback over.
bool LevelsController::RestartLevelItem(LevelItemCallback callback)
{
    if (_currentLevelItem.Get() == nullptr) {
        return false;
    }
    if (!_currentLevelItemTemplate.IsSet()) {
        LoadCurrentLevelItem(std::move(callback));
        return false;
    }
    const int request = BeginLevelRequest();
    const Engine::Ref<LevelsController> self(this);
    HideLevelItem(_currentLevelItem.Get(), _currentLevelObject.Get(), [self, request, callback] {
        LevelsController* controller = self.Get();
        if (controller == nullptr || !controller->IsCurrentLevelRequest(request)) {
            return;
        }
        // The index and configuration are taken as they stand, without SetLevelConfig, so a
        // restart neither changes location nor reloads scenery.
        const int levelIndex = controller->_currentLevelIndex;
        ILevelConfig* config = controller->_currentLevelConfig;
        // A copy, because InstanceLoadedLevelItem takes its template by reference and assigns it
        // to this same member.
        const ItemTemplate itemTemplate = controller->_currentLevelItemTemplate;
        controller->InstanceLoadedLevelItem(config, itemTemplate,
            [self, levelIndex, config, callback](ILevelItem* item, Engine::SceneObject* instance) {
                if (LevelsController* owner = self.Get()) {
                    owner->SetAndShowLevelItem(levelIndex, config, item, instance, true, callback);
                }
            });
    });
    return true;
}

void LevelsController::UnloadAssetItem(Engine::SceneObject* object, std::function<void()> callback)
{
    if (object == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    const Engine::RoutineHandle handle =
        Engine::StartRoutine(*this, UnloadAssetItemRoutine(Engine::Ref<Engine::SceneObject>(object), false, callback));
    if (handle.IsEmpty()) {
        // No routine runs on a switched-off controller; the unload must still happen.
        DestroyObject(object);
        if (callback) {
            callback();
        }
    }
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
Engine::Routine LevelsController::UnloadAssetItemRoutine(Engine::Ref<Engine::SceneObject> object, bool unloadUnused,
    std::function<void()> callback)
{
    co_await Engine::NextFrame();
    // Looked up after the wait, since the object may have been destroyed during that frame; the
    // callback then follows without a second wait.
    if (Engine::SceneObject* target = object.Get()) {
        DestroyObject(target);
        // The callback comes a frame after the destruction, so a new level is not instantiated in
        // the same frame in which the old one is destroyed.
        co_await Engine::NextFrame();
        if (unloadUnused) {
            Tools::ResourcesController::Instance().UnloadUnusedAssets();
        }
    }
    if (callback) {
        callback();
    }
}

// Stores the three values as given, with no mapping, no event and no change to the selected
// location, so the caller must pass a matching set. The location index comes last here, while
// CalculateLocationIndexes returns it first.
void LevelsController::SetCurrentIndexes(int levelIndex, int levelLocationIndex, int locationIndex)
{
    _currentLevelIndex = levelIndex;
    _currentLevelLocationIndex = levelLocationIndex;
    _currentLocationIndex = locationIndex;
}

void LevelsController::ReportLevelItemLoadFailed(int levelIndex, ILevelConfig* config, const LevelItemCallback& callback)
{
    // Listeners hear of the failure before the caller's callback does. The configuration is null
    // when none was found for the level.
    onLevelItemLoadFailed.Invoke(levelIndex, config);
    if (callback) {
        callback(nullptr);
    }
}

} // namespace Quillmont::PulpBlitz::Game
