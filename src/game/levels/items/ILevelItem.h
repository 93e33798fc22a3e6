#pragma once

#include "engine/object/Event.h"
#include "game/characters/base/ECharacterId.h"
#include "game/levels/EGameFailedReason.h"
#include "game/levels/items/ILevelItemComponent.h"

#include <functional>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

class ICharacterController;
class IGameConfigs;
class ILevelConfig;
class ILevelStageItem;

/// A level instance: its ordered stages, the current one, and the level's result. Complete
/// when no stage is left that is not complete; failed as soon as a stage fails; either is
/// final for the instance. Pointers it returns are valid for the current call. Main thread.
class ILevelItem : public ILevelItemComponent {
public:
    /// The current stage changed (to nullptr when no stage was left to show).
    Engine::Event<ILevelItem&, ILevelStageItem*> onLevelStageSet;
    /// Initialisation finished.
    Engine::Event<ILevelItem&> onInitialize;
    /// Play switched on or off.
    Engine::Event<ILevelItem&, bool> onActive;
    /// Play switched on.
    Engine::Event<ILevelItem&> onStart;
    /// Play switched off; raised before the complete or failed flag is set.
    Engine::Event<ILevelItem&> onStop;
    /// A full restart is done.
    Engine::Event<ILevelItem&> onRestart;
    /// The level is complete.
    Engine::Event<ILevelItem&> onComplete;
    /// The level failed, with the reason.
    Engine::Event<ILevelItem&, EGameFailedReason> onFailed;
    /// A hostage died in one of the stages.
    Engine::Event<ILevelItem&, ILevelStageItem&, ICharacterController&> onHostageDead;

    /// The last restart was a full one.
    [[nodiscard]] virtual bool IsRestarted() const = 0;
    [[nodiscard]] virtual bool IsComplete() const = 0;
    /// `FailedReason()` is not `NONE`.
    [[nodiscard]] virtual bool IsFailed() const = 0;
    [[nodiscard]] virtual EGameFailedReason FailedReason() const = 0;
    /// The configuration `SetConfigs` gave, or nullptr before.
    [[nodiscard]] virtual ILevelConfig* GetLevelConfig() const = 0;
    [[nodiscard]] virtual ILevelStageItem* GetCurrentStageItem() const = 0;
    /// The final hostage-rescue stage, or nullptr when the level has none.
    [[nodiscard]] virtual ILevelStageItem* GetLastLevelStageItem() const = 0;
    [[nodiscard]] virtual int GetStagesCount() const = 0;
    [[nodiscard]] virtual int GetCompletedStagesCount() const = 0;

    /// Stores the level configuration and hands both to every stage. Not owned; both must
    /// outlive the level.
    virtual void SetConfigs(IGameConfigs& gameConfigs, ILevelConfig& levelConfig) = 0;
    /// Completes the level when no stage is left that is not complete.
    virtual void CheckComplete() = 0;
    virtual void SetAsComplete() = 0;
    virtual void SetAsFailed(EGameFailedReason reason) = 0;
    /// Appends the hostage ids of every stage, stage by stage; true.
    virtual bool GetHostagesIds(std::vector<ECharacterId>& ids) const = 0;
    /// The enemies of all stages (all, or only the alive ones).
    [[nodiscard]] virtual int GetEnemiesCount(bool onlyAlive) const = 0;
    /// The stage at `index` modulo the stage count; nullptr for a negative index or no stages.
    [[nodiscard]] virtual ILevelStageItem* GetLevelStageItem(int index) const = 0;
    /// The first stage after `after` (from the start when `after` is nullptr or not a stage of
    /// this level) that is not complete, or nullptr.
    [[nodiscard]] virtual ILevelStageItem* GetNextAvailableLevelStageItem(const ILevelStageItem* after) const = 0;
    /// Hides the current stage, makes the first stage that is not complete current and shows
    /// it, then calls `callback` with it. With no such stage the callback is never called.
    virtual void LoadNextStageItem(std::function<void(ILevelStageItem&)> callback) = 0;
    /// `ShowLevelStageItem` with the current stage.
    virtual bool ShowCurrentLevelStageItem(std::function<void()> callback) = 0;
    /// Shows `stage`, then calls `callback`; false, without calling back, for nullptr.
    virtual bool ShowLevelStageItem(ILevelStageItem* stage, std::function<void()> callback) = 0;
    /// Switches the current stage off and hides it, then calls `callback`; false, without
    /// calling back, when there is no current stage.
    virtual bool HideCurrentLevelStageItem(std::function<void()> callback) = 0;
    /// Makes the level visible, then calls `callback` (when set).
    virtual void Show(std::function<void()> callback) = 0;
    /// Calls `callback` (when set).
    virtual void Hide(std::function<void()> callback) = 0;
    /// Switches the level's scene object on or off.
    virtual void SetVisible(bool value) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
