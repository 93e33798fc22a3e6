#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/levels/stages/ILevelStageItem.h"

#include <string>
#include <vector>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

class BaseLevelStageInteractiveItemsController;
class IEnemyCharacterController;
class IHostageCharacterController;
class LevelStageDeadZone;

/// The component on a stage's root inside a level asset. It owns the stage's enemy and
/// hostage lists and its item controllers, passes initialisation, restarts and activation
/// down to them, and reports completion (only while active), failure (also while inactive)
/// and hostage deaths upward.
///
/// Content: `id`, `sceneObject`, `interactiveItemsControllers`, `enemiesController`,
/// `hostagesController`, `deadZone`, `playerStartPoint`, `playerExitPoint`,
/// `playerJumpToStartPoint` [true], `tutorTargetItem`. Main thread only.
class LevelStageItem : public Engine::Component, public ILevelStageItem {
public:
    void Visit(Engine::Archive& archive) override;
    /// The player completes a stage by walking to its exit point, so a stage needs one.
    void Validate(Engine::ComponentValidation& validation) const override;

    // Stage data.
    [[nodiscard]] int GetId() const override { return _id; }
    [[nodiscard]] int GetIndex() const override { return _id; }
    /// The name of the stage's scene object.
    [[nodiscard]] const std::string& GetName() const override;

    // Life cycle.
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void Initialize() override;
    void Restart(bool full) override;
    void SetActive(bool value, bool force) override;

    // Queries.
    [[nodiscard]] IGameConfigs* GetGameConfig() const override { return _gameConfigs; }
    [[nodiscard]] ILevelConfig* GetLevelConfig() const override { return _levelConfig; }
    [[nodiscard]] ILevelItem* GetLevelItem() const override { return _levelItem.Get(); }
    [[nodiscard]] bool IsComplete() const override { return _isComplete; }
    [[nodiscard]] bool IsFailed() const override { return _failedReason != EGameFailedReason::NONE; }
    [[nodiscard]] EGameFailedReason FailedReason() const override { return _failedReason; }
    [[nodiscard]] LevelStageEnemiesController* GetEnemiesController() const override;
    [[nodiscard]] LevelStageHostagesController* GetHostagesController() const override;
    [[nodiscard]] Engine::Transform* GetPlayerStartPoint() const override;
    [[nodiscard]] Engine::Transform* GetPlayerExitPoint() const override;
    [[nodiscard]] bool PlayerJumpToStartPoint() const override { return _playerJumpToStartPoint; }
    [[nodiscard]] LevelTutorTargetItem* GetTutorTargetItem() const override;
    /// The stage's dead zone, or nullptr.
    [[nodiscard]] LevelStageDeadZone* GetDeadZone() const;
    [[nodiscard]] int GetEnemiesCount(bool onlyAlive) const override;
    bool GetHostagesIds(std::vector<ECharacterId>& ids) const override;
    [[nodiscard]] std::size_t GetInteractiveItemsControllersCount() const override;
    [[nodiscard]] ILevelStageInteractiveItemsController* GetInteractiveItemsControllerAt(std::size_t index) const override;

    // Commands.
    void SetConfigs(IGameConfigs& gameConfigs, ILevelConfig& levelConfig) override;
    void SetLevelItem(ILevelItem& levelItem) override;
    void SetIndex(int value) override;
    void CheckAllEnemiesDied() override;
    bool CheckStageComplete() override;
    void Show(std::function<void()> callback) override;
    void Hide(std::function<void()> callback) override;
    void SetVisible(bool value) override;
    void KillAllEnemies() override;
    void RebornHostages() override;
    void SetAsComplete() override;
    void SetAsFailed(EGameFailedReason reason) override;

    // Authoring: fill the lists from the stage's descendants when a level asset is prepared.
    virtual void ParseEnemies();
    virtual void ParseHostages();
    virtual void ParseInteractiveItems();

protected:
    /// Hook for stages that swap authored parts for their own before initialisation.
    virtual void ConvertOverrideItems();

    virtual void InitializeEnemies();
    virtual void RestartEnemies(bool full);
    virtual void SetActiveEnemies(bool value, bool force);
    virtual void OnEnemyCharacterDied(IEnemyCharacterController& enemy);
    virtual void OnAllEnemiesCharactersDied();

    virtual void InitializeHostages();
    virtual void RestartHostages(bool full);
    virtual void SetActiveHostages(bool value, bool force);
    virtual void OnHostageCharacterDied(ICharacterController& hostage);

    virtual void InitializeInteractiveItems();
    virtual void RestartInteractiveItems(bool full);
    virtual void SetActiveInteractiveItems(bool value, bool force);

    /// Completes the stage when it is active, not complete and not failed.
    virtual void OnComplete();
    /// Fails the stage unless it is complete or already failed.
    virtual void OnFailed(EGameFailedReason reason);

    [[nodiscard]] Engine::SceneObject& StageObject() const;

private:
    int _id = 0;
    Engine::Ref<Engine::SceneObject> _sceneObject;
    std::vector<Engine::Ref<BaseLevelStageInteractiveItemsController>> _interactiveItemsControllers;
    Engine::Ref<LevelStageEnemiesController> _enemiesController;
    Engine::Ref<LevelStageHostagesController> _hostagesController;
    Engine::Ref<LevelStageDeadZone> _deadZone;
    Engine::Ref<Engine::SceneObject> _playerStartPoint;
    Engine::Ref<Engine::SceneObject> _playerExitPoint;
    bool _playerJumpToStartPoint = true;
    Engine::Ref<LevelTutorTargetItem> _tutorTargetItem;

    bool _isActive = false;
    bool _isComplete = false;
    EGameFailedReason _failedReason = EGameFailedReason::NONE;
    IGameConfigs* _gameConfigs = nullptr;
    ILevelConfig* _levelConfig = nullptr;
    Engine::Ref<ILevelItem> _levelItem;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
