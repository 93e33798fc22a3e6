#pragma once

#include "engine/object/Event.h"
#include "game/characters/base/ECharacterId.h"
#include "game/levels/EGameFailedReason.h"
#include "game/levels/config/ILevelStageData.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/levels/stages/ILevelStageInteractiveItemsController.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Quillmont::Engine {
class Transform;
}

namespace Quillmont::PulpBlitz::Game {

class ICharacterController;
class IGameConfigs;
class ILevelConfig;
class ILevelItem;
class LevelStageEnemiesController;
class LevelStageHostagesController;
class LevelTutorTargetItem;

/// One stage of a level: its characters and items, its play state and its result. The level
/// (and through it the game controller and the player) drives it; it reports completion,
/// failure and hostage deaths through its events. Pointers it returns are valid for the
/// current call. Main thread only.
class ILevelStageItem : public ILevelStageData, public ILevelItemComponent {
public:
    /// Initialisation finished (subscribers survive `Initialize`).
    Engine::Event<ILevelStageItem&> onInitialize;
    /// Play switched on or off.
    Engine::Event<ILevelStageItem&, bool> onActive;
    /// Play switched on.
    Engine::Event<ILevelStageItem&> onStart;
    /// Play switched off.
    Engine::Event<ILevelStageItem&> onStop;
    /// A full restart is done.
    Engine::Event<ILevelStageItem&> onRestart;
    /// The stage is complete.
    Engine::Event<ILevelStageItem&> onComplete;
    /// The stage failed, with the reason.
    Engine::Event<ILevelStageItem&, EGameFailedReason> onFailed;
    /// A hostage of this stage died (subscribers survive `Initialize`).
    Engine::Event<ILevelStageItem&, ICharacterController&> onHostageDead;

    /// The configurations `SetConfigs` gave, or nullptr before.
    [[nodiscard]] virtual IGameConfigs* GetGameConfig() const = 0;
    [[nodiscard]] virtual ILevelConfig* GetLevelConfig() const = 0;
    /// The owning level, or nullptr before `SetLevelItem`.
    [[nodiscard]] virtual ILevelItem* GetLevelItem() const = 0;
    [[nodiscard]] virtual bool IsComplete() const = 0;
    /// `FailedReason()` is not `NONE`.
    [[nodiscard]] virtual bool IsFailed() const = 0;
    [[nodiscard]] virtual EGameFailedReason FailedReason() const = 0;
    /// The stage's enemy list, or nullptr when it has none.
    [[nodiscard]] virtual LevelStageEnemiesController* GetEnemiesController() const = 0;
    /// The stage's hostage list, or nullptr when it has none.
    [[nodiscard]] virtual LevelStageHostagesController* GetHostagesController() const = 0;
    /// Where the player stands while fighting this stage, or nullptr when not set.
    [[nodiscard]] virtual Engine::Transform* GetPlayerStartPoint() const = 0;
    /// Where the player goes once the stage is cleared, or nullptr when not set.
    [[nodiscard]] virtual Engine::Transform* GetPlayerExitPoint() const = 0;
    /// The player jumps (true) or walks (false) to the start point.
    [[nodiscard]] virtual bool PlayerJumpToStartPoint() const = 0;
    /// The tutorial hand's target, or nullptr.
    [[nodiscard]] virtual LevelTutorTargetItem* GetTutorTargetItem() const = 0;

    /// Stores both configurations; they are not owned and must outlive the stage.
    virtual void SetConfigs(IGameConfigs& gameConfigs, ILevelConfig& levelConfig) = 0;
    /// Stores the owning level.
    virtual void SetLevelItem(ILevelItem& levelItem) = 0;
    /// Sets the stage's index and renames its scene object "<class>_<index>".
    virtual void SetIndex(int value) = 0;
    /// Completes the stage when no enemy is left alive; false while one is. The player
    /// calls it on reaching the stage's exit.
    virtual bool CheckStageComplete() = 0;
    /// Makes the stage visible, then calls `callback` (when set).
    virtual void Show(std::function<void()> callback) = 0;
    /// Calls `callback` (when set); the stage stays where it is.
    virtual void Hide(std::function<void()> callback) = 0;
    /// Switches the stage's scene object on or off.
    virtual void SetVisible(bool value) = 0;
    /// Has the enemy list check whether all its enemies are dead.
    virtual void CheckAllEnemiesDied() = 0;
    /// The number of enemies (all, or only the alive ones); 0 without an enemy list.
    [[nodiscard]] virtual int GetEnemiesCount(bool onlyAlive) const = 0;
    /// Deals every enemy damage equal to its current health.
    virtual void KillAllEnemies() = 0;
    /// Appends the character ids of the stage's hostages to `ids`; false without a hostage list.
    virtual bool GetHostagesIds(std::vector<ECharacterId>& ids) const = 0;
    /// Brings every hostage of the stage back to life.
    virtual void RebornHostages() = 0;
    virtual void SetAsComplete() = 0;
    virtual void SetAsFailed(EGameFailedReason reason) = 0;

    [[nodiscard]] virtual std::size_t GetInteractiveItemsControllersCount() const = 0;
    /// The item controller at `index` in list order, or nullptr (out of range or destroyed).
    [[nodiscard]] virtual ILevelStageInteractiveItemsController* GetInteractiveItemsControllerAt(std::size_t index) const = 0;

    /// The first item controller in list order that is a `T`, or nullptr.
    template <class T>
    [[nodiscard]] T* GetInteractiveItemsController() const
    {
        for (std::size_t i = 0; i < GetInteractiveItemsControllersCount(); ++i) {
            if (T* found = dynamic_cast<T*>(GetInteractiveItemsControllerAt(i))) {
                return found;
            }
        }
        return nullptr;
    }
};

} // namespace Quillmont::PulpBlitz::Game
