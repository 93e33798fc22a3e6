#pragma once

#include "core/resources/IResourcesAssetPathContainer.h"
#include "core/resources/ResourcesController.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Event.h"
#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/controller/ItemTemplate.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

class GameProgressController;
class IGameConfigs;
class ILevelColorsConfig;
class ILevelConfig;
class ILevelItem;
class ILocationConfig;
class ILocationItem;
class ILocationsConfigs;

/// The game scene's keeper of the player's place in the game: the global level index, the
/// current location and level configurations, the level instance on screen and the location
/// scenery behind it. It maps the index onto a location and a level, loads level and scenery
/// templates by path, creates, shows, hides and destroys their instances, restarts a level from
/// its cached template, and announces each change through its events.
///
/// Placed in the game scene (content field `rootTransform`: the parent of every level and
/// scenery instance) and injected with `IGameConfigs`, `ILocationsConfigs`,
/// `GameProgressController` and the scene's container (used to inject each new level's root
/// `ILevelItem`). The game controller is the only caller of the load and restart operations.
///
/// Order of events when a level is loaded: `onLocationConfigSet` (only when the location
/// changes, after the scenery load was requested), `onLevelConfigSet`, later `onLevelItemSet`
/// (after the level template has loaded and the instance was initialised and configured), then
/// the level and its first stage are shown and the callback runs. A first load (no previous
/// level) reaches the configuration step inside the call; replacing a level waits two frames
/// for the old instance to be destroyed.
///
/// Failures. A level load that cannot go on — no level configuration for the index, an empty
/// asset path, a template that does not load (missing or broken file), an instance without an
/// `ILevelItem` at its root, a level whose injection fails, or a level with no stage to show —
/// logs an error line naming the path ("LevelsController -> LoadCurrentLevelItem -> ..."),
/// destroys any instance made for it, raises `onLevelItemLoadFailed(levelIndex, config)` and
/// then calls the load's callback with nullptr, so the caller can tell the player and move on
/// instead of waiting forever. The primitives keep their own contracts: `LoadItemTemplate` and
/// `LoadResourcesAssetTemplate` return false and never call back for an empty path. A missing
/// scenery is logged and leaves the location without scenery; play goes on.
///
/// A newer load or restart supersedes one still in flight: the older one's template is
/// dropped when it arrives (no second level instance) and its callback is not called. The same
/// holds for scenery when the location changes again before its template arrived.
///
/// Subclasses (the developer scene's levels controller) override the virtual operations and
/// call the base where they extend it; since several operations are overloaded, an
/// override should bring the other overloads back with `using LevelsController::X;`.
/// Main thread only. The controller hosts the one-frame unload waits, so its object should stay
/// active; while it is switched off, unloads destroy at once instead of waiting.
class LevelsController : public Engine::Component, public Engine::Di::IInitializable {
public:
    /// Receives the shown level, or nullptr when the load failed.
    using LevelItemCallback = std::function<void(ILevelItem*)>;
    /// Receives whether the level and its first stage were shown. Pass it as this type: a
    /// lambda taking `bool` would also fit `LevelItemCallback`.
    using ShownCallback = std::function<void(bool)>;
    /// Receives a new level instance's root item and object (either may be nullptr).
    using InstanceCallback = std::function<void(ILevelItem*, Engine::SceneObject*)>;

    /// (unwrapped location index, configuration or nullptr) after a location was selected.
    Engine::Event<int, ILocationConfig*> onLocationConfigSet;
    /// (location index, scenery root item or nullptr) once a scenery instance exists.
    Engine::Event<int, ILocationItem*> onLocationItemSet;
    /// (global level index, configuration or nullptr) after a level was selected.
    Engine::Event<int, ILevelConfig*> onLevelConfigSet;
    /// (global level index, the new instance's item) once it was initialised and configured.
    Engine::Event<int, ILevelItem*> onLevelItemSet;
    /// Level recolouring; nothing raises it.
    Engine::Event<int, const ILevelColorsConfig*> onLevelColorsConfigSet;
    /// (global level index, configuration or nullptr) when a level load or restart could not
    /// produce a shown level; raised before the callback gets nullptr.
    Engine::Event<int, ILevelConfig*> onLevelItemLoadFailed;

    [[nodiscard]] int GetCurrentLevelIndex() const { return _currentLevelIndex; }
    [[nodiscard]] ILevelConfig* GetCurrentLevelConfig() const { return _currentLevelConfig; }
    /// The level on screen, or nullptr (none yet, or destroyed).
    [[nodiscard]] ILevelItem* GetCurrentLevelItem() const;
    [[nodiscard]] int GetCurrentLevelLocationIndex() const { return _currentLevelLocationIndex; }
    /// The unwrapped location index: it keeps growing over repetitions of the location list.
    [[nodiscard]] int GetCurrentLocationIndex() const { return _currentLocationIndex; }
    [[nodiscard]] ILocationConfig* GetCurrentLocationConfig() const { return _currentLocationConfig; }
    /// The scenery's root item, or nullptr while none is loaded.
    [[nodiscard]] ILocationItem* GetCurrentLocationItem() const;
    [[nodiscard]] Engine::SceneObject* GetRootTransform() const { return _rootTransform.Get(); }
    void SetRootTransform(Engine::SceneObject* root) { _rootTransform = root; }

    /// Content field: rootTransform.
    void Visit(Engine::Archive& archive) override;
    /// Fills the configurations and the scene container, then runs the injection methods.
    void Inject(Engine::Di::Resolver& resolver) override;

    // Operations, in the order subclasses see them.

    /// Injection of the location list.
    virtual void Initialize(ILocationsConfigs& locationsConfigs);
    /// Injection of the stored progress; reads the stored level index (`UpdateLevelIndex`).
    virtual void Initialize(GameProgressController& gameProgressController);
    /// The context's initialise callback: nothing.
    void Initialize() override;
    /// The stored next level index and the location and level-in-location indexes it maps to;
    /// no configuration is selected (`GetCurrentLocationConfig` is nullptr afterwards).
    virtual void UpdateLevelIndex();
    /// Moves to the next level: both the global and the level-in-location index grow by one.
    /// The location changes at the next `SetLevelConfig` when the index runs past its levels.
    /// At the largest 32-bit index nothing moves: that level is played again, as the saved
    /// progress (which stops there too) would resume it.
    virtual void IncNextLevelIndex();
    /// Developer panel: one level back (never below level 0 of location 0). Back across a
    /// location boundary it lands on the last level of the earlier location, whose
    /// configuration and scenery the next `SetLevelConfig` selects.
    virtual void DecNextLevelIndex();
    /// Selects the configuration for `levelIndex` (and the location first, when none is
    /// current or the level-in-location index ran past the current location's levels), stamps
    /// its run-time indexes and counts, and raises `onLevelConfigSet`.
    virtual std::pair<int, ILevelConfig*> SetLevelConfig(int levelIndex);
    /// Stores both and raises `onLevelConfigSet`.
    virtual void SetLevelConfig(int levelIndex, ILevelConfig* config);
    /// Stores the instance, initialises it, hands it the configurations, restarts it in full
    /// when `restarted`, and raises `onLevelItemSet`.
    virtual void SetLevelItem(int levelIndex, ILevelItem* item, Engine::SceneObject* object, bool restarted);
    /// Selects the location that holds `levelIndex`, with its stored completion count as its
    /// iteration index and completed count, and makes it current.
    virtual std::pair<int, ILocationConfig*> SetLocationConfig(int levelIndex);
    /// Stores both, applies the location's gravity to the physics world (when set), requests its
    /// scenery and raises `onLocationConfigSet`.
    virtual void SetLocationConfig(int locationIndex, ILocationConfig* config);
    /// Stores the scenery and raises `onLocationItemSet`.
    virtual void SetLocationItem(int locationIndex, ILocationItem* item, Engine::SceneObject* object);
    /// Destroys the current scenery a frame later and loads the location's scenery template
    /// under the root; a missing template leaves no scenery.
    virtual void LoadLocationItem(ILocationConfig* config);
    /// `HideLevelItem` with the current level.
    virtual bool HideCurrentLevelItem(std::function<void()> callback);
    /// False for nullptr. Otherwise switches the level off, hides its current stage, then the
    /// level, then calls `callback`; true.
    virtual bool HideLevelItem(ILevelItem* item, std::function<void()> callback);
    /// `ShowLevelItem` with the current level.
    virtual void ShowCurrentLevelItem(ShownCallback callback);
    /// The boolean form, then `callback(item)` when shown or `callback(nullptr)` when not.
    virtual void ShowLevelItem(ILevelItem* item, LevelItemCallback callback);
    /// nullptr: `callback(false)`. Otherwise shows the level, makes its first stage that is not
    /// complete current and shows it, then `callback(true)`; a level with no such stage logs an
    /// error and reports false.
    virtual void ShowLevelItem(ILevelItem* item, ShownCallback callback);
    /// Hides `item` and destroys `object` a frame later, then calls `callback`; when there is
    /// nothing to hide, calls `callback` at once and leaves `object` alone.
    virtual void HideLevelItem(ILevelItem* item, Engine::SceneObject* object, std::function<void()> callback);
    /// Keeps `itemTemplate` for restarts; copies it under the root (local pose, identity local
    /// rotation), injects its root `ILevelItem` from the scene container and calls back with
    /// both. An unset template calls back with (nullptr, nullptr); a copy without an item with
    /// (nullptr, copy); a failed injection logs, destroys the copy and gives (nullptr, nullptr).
    virtual void InstanceLoadedLevelItem(ILevelConfig* config, const ItemTemplate& itemTemplate,
        InstanceCallback callback);
    /// Hides and destroys the previous level, selects the configuration of the current index,
    /// loads its template, makes, sets and shows the new instance, then calls back with it
    /// (nullptr on failure, see the class comment).
    virtual void LoadCurrentLevelItem(LevelItemCallback callback);
    /// A fresh instance of the cached template of the current level, restarted in full, with
    /// the same index and configuration (no `onLevelConfigSet`); true. False without a current
    /// level; false also when no template is cached, after starting `LoadCurrentLevelItem`.
    bool RestartLevelItem(LevelItemCallback callback);

    /// `LoadResourcesAssetTemplate` with the container's path; false for nullptr.
    template <class T>
    bool LoadItemTemplate(const Tools::IResourcesAssetPathContainer* container,
        std::function<void(std::shared_ptr<T>)> callback)
    {
        if (container == nullptr) {
            return false;
        }
        return LoadResourcesAssetTemplate<T>(container->GetAssetPath(), std::move(callback));
    }
    /// False for an empty path, and the callback is then never called. Otherwise loads the `T`
    /// at the path (extension stripped) asynchronously and calls back in a later frame with it
    /// or with nullptr; true.
    template <class T>
    bool LoadResourcesAssetTemplate(const std::string& assetPath, std::function<void(std::shared_ptr<T>)> callback)
    {
        if (assetPath.empty()) {
            return false;
        }
        Tools::ResourcesController::Instance().LoadAssetAsync<T>(assetPath, std::move(callback));
        return true;
    }

    /// nullptr: `callback()` at once. Otherwise destroys the object a frame later, then calls
    /// `callback` a frame after that.
    virtual void UnloadAssetItem(Engine::SceneObject* object, std::function<void()> callback);
    /// Waits a frame, destroys the object if it still exists, waits a frame, releases unused
    /// assets when `unloadUnused`, then calls `callback`.
    virtual Engine::Routine UnloadAssetItemRoutine(Engine::Ref<Engine::SceneObject> object, bool unloadUnused,
        std::function<void()> callback);

protected:
    /// For subclasses that choose their own start: sets the three indexes without selecting.
    void SetCurrentIndexes(int levelIndex, int levelLocationIndex, int locationIndex);
    [[nodiscard]] Engine::SceneObject* GetCurrentLevelObject() const { return _currentLevelObject.Get(); }
    [[nodiscard]] const ItemTemplate& GetCurrentLevelItemTemplate() const { return _currentLevelItemTemplate; }
    [[nodiscard]] ILocationsConfigs* GetLocationsConfigs() const { return _locationsConfigs; }
    [[nodiscard]] GameProgressController* GetGameProgressController() const { return _gameProgressController; }
    /// Raises `onLevelItemLoadFailed(levelIndex, config)`, then `callback(nullptr)`.
    void ReportLevelItemLoadFailed(int levelIndex, ILevelConfig* config, const LevelItemCallback& callback);
    /// Sets and shows a new instance made for `levelIndex`, or reports the failure when `item`
    /// is nullptr (destroying `object`, if any). Shared by loads and restarts.
    void SetAndShowLevelItem(int levelIndex, ILevelConfig* config, ILevelItem* item, Engine::SceneObject* object,
        bool restarted, LevelItemCallback callback);
    /// Starts a new level load or restart; older ones in flight drop their results.
    int BeginLevelRequest() { return ++_levelRequest; }
    [[nodiscard]] bool IsCurrentLevelRequest(int request) const { return request == _levelRequest; }

private:
    void OnLevelItemTemplateLoaded(int request, int levelIndex, ILevelConfig* config,
        const std::shared_ptr<Engine::Template>& loaded, const LevelItemCallback& callback);

    Engine::Ref<Engine::SceneObject> _rootTransform;
    IGameConfigs* _gameConfigs = nullptr;
    ILocationsConfigs* _locationsConfigs = nullptr;
    GameProgressController* _gameProgressController = nullptr;
    Engine::LifeRef<Engine::Di::Container> _sceneContext;

    int _currentLevelIndex = 0;
    ILevelConfig* _currentLevelConfig = nullptr;
    // Nothing sets a level's colours in this design; the field stays for the components that
    // would read it.
    [[maybe_unused]] const ILevelColorsConfig* _currentLevelColorsConfig = nullptr;
    Engine::Ref<ILevelItem> _currentLevelItem;
    Engine::Ref<Engine::SceneObject> _currentLevelObject;
    int _currentLevelLocationIndex = 0;
    int _currentLocationIndex = 0;
    ILocationConfig* _currentLocationConfig = nullptr;
    Engine::Ref<ILocationItem> _currentLocationItem;
    Engine::Ref<Engine::SceneObject> _currentLocationObject;
    ItemTemplate _currentLevelItemTemplate;

    int _levelRequest = 0;
    int _locationRequest = 0;
};

} // namespace Quillmont::PulpBlitz::Game
