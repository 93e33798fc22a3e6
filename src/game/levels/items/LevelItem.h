#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItem.h"

#include <vector>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

class LastLevelStageItem;
class LevelStageItem;

/// The component on a level asset's root. It owns the ordered stages, tracks the current one
/// and turns stage results into the level's: complete when every stage is complete, failed
/// as soon as one fails. Completion and failure switch play off first (forced), then set the
/// flag, then raise the event, so `onStop` listeners see a level not yet flagged.
///
/// Content: `sceneObject` (the level's root; its own object when left out), `stages` (in play
/// order; the last one is the rescue stage when there is one) and `lastStage`. Main thread only.
class LevelItem : public Engine::Component, public ILevelItem {
public:
    void Visit(Engine::Archive& archive) override;
    /// A level without a stage can be neither played nor won.
    void Validate(Engine::ComponentValidation& validation) const override;

    // Life cycle.
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Wires the stages (their level, initialisation, results) and ends in `Restart(false)`;
    /// drops the subscribers of every event but `onLevelStageSet`, `onInitialize` and
    /// `onHostageDead`.
    void Initialize() override;
    /// Clears the flags; `full` also restarts every stage fully and raises `onRestart`.
    void Restart(bool full) override;
    /// Switches the level and its current stage, then raises `onActive` and `onStart` or
    /// `onStop`.
    void SetActive(bool value, bool force) override;

    // Queries.
    [[nodiscard]] bool IsRestarted() const override { return _isRestarted; }
    [[nodiscard]] bool IsComplete() const override { return _isComplete; }
    [[nodiscard]] bool IsFailed() const override { return _failedReason != EGameFailedReason::NONE; }
    [[nodiscard]] EGameFailedReason FailedReason() const override { return _failedReason; }
    [[nodiscard]] ILevelConfig* GetLevelConfig() const override { return _levelConfig; }
    [[nodiscard]] ILevelStageItem* GetCurrentStageItem() const override;
    [[nodiscard]] ILevelStageItem* GetLastLevelStageItem() const override;
    [[nodiscard]] int GetStagesCount() const override;
    [[nodiscard]] int GetCompletedStagesCount() const override;
    [[nodiscard]] int GetEnemiesCount(bool onlyAlive) const override;
    bool GetHostagesIds(std::vector<ECharacterId>& ids) const override;
    [[nodiscard]] ILevelStageItem* GetLevelStageItem(int index) const override;
    [[nodiscard]] ILevelStageItem* GetNextAvailableLevelStageItem(const ILevelStageItem* after) const override;

    // Commands.
    void SetConfigs(IGameConfigs& gameConfigs, ILevelConfig& levelConfig) override;
    void CheckComplete() override;
    void SetAsComplete() override;
    void SetAsFailed(EGameFailedReason reason) override;
    /// Makes `stage` (nullptr: none) the current stage and raises `onLevelStageSet`.
    virtual void SetLevelStageItem(ILevelStageItem* stage);
    void LoadNextStageItem(std::function<void(ILevelStageItem&)> callback) override;
    bool ShowCurrentLevelStageItem(std::function<void()> callback) override;
    bool ShowLevelStageItem(ILevelStageItem* stage, std::function<void()> callback) override;
    bool HideCurrentLevelStageItem(std::function<void()> callback) override;
    void Show(std::function<void()> callback) override;
    void Hide(std::function<void()> callback) override;
    void SetVisible(bool value) override;

protected:
    /// Hook for levels that swap authored parts for their own; runs first in `Initialize`.
    virtual void ConvertOverrideItems();
    virtual void OnLevelStageComplete(ILevelStageItem& stage);
    virtual void OnLevelStageFailed(ILevelStageItem& stage, EGameFailedReason reason);
    virtual void OnLevelStageHostageDead(ILevelStageItem& stage, ICharacterController& hostage);
    /// Completes the level unless it is already complete or failed.
    virtual void OnComplete();
    /// Fails the level unless it is already failed or complete.
    virtual void OnFailed(EGameFailedReason reason);

    /// The stages in play order, destroyed ones skipped.
    [[nodiscard]] std::vector<LevelStageItem*> Stages() const;

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    std::vector<Engine::Ref<LevelStageItem>> _stages;
    Engine::Ref<LastLevelStageItem> _lastStage;

    bool _isRestarted = false;
    bool _isActive = false;
    bool _isComplete = false;
    EGameFailedReason _failedReason = EGameFailedReason::NONE;
    ILevelConfig* _levelConfig = nullptr;
    Engine::Ref<ILevelStageItem> _currentStageItem;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
