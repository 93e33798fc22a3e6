/*
 * Keeps a level's ordered stages, moves play from one to the next and settles the result.
 * Initialize wires each stage's events to handlers here: a completed stage triggers a check
 * whether one is still open, a failed stage fails the level, and a hostage's death is passed on.
 * LoadNextStageItem hides the current stage, picks the first incomplete one and shows it.
 * Completion and failure both switch play off before setting their flag and raising their event,
 * and whichever comes first blocks the other until Restart clears them.
 */
#include "game/levels/items/LevelItem.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/items/LevelItemEvents.h"
#include "game/levels/items/LevelItemParts.h"
#include "game/levels/stages/LastLevelStageItem.h"
#include "game/levels/stages/LevelStageItem.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {
void LevelItem::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
    archive.Field("stages", _stages);
    archive.Field("lastStage", _lastStage);
}

void LevelItem::Validate(Engine::ComponentValidation& validation) const
{
    if (Stages().empty()) {
        validation.Error("/stages", "a level needs at least one stage");
    }
}

void LevelItem::Initialize()
{
    // Runs before the stages are wired, so a derived level can prepare its own view of them;
    // BossFightLevelItem fills its cast list here.
    ConvertOverrideItems();
    Tools::LogManager::Loggger().Debug("LevelItem -> Initialize");
    ClearPlayEvents(*this);
    for (LevelStageItem* stage : Stages()) {
        // The stage learns its level before its own Initialize runs, so it can already reach the
        // level there.
        stage->SetLevelItem(*this);
        stage->Initialize();
        _subscriptions.Subscribe(stage->onComplete, this, &LevelItem::OnLevelStageComplete);
        _subscriptions.Subscribe(stage->onFailed, this, &LevelItem::OnLevelStageFailed);
        _subscriptions.Subscribe(stage->onHostageDead, this, &LevelItem::OnLevelStageHostageDead);
    }
    // A virtual call: a derived Restart runs here too, before its own Initialize has finished.
    // With false it only resets the flags below; the stages are not restarted and onRestart is not
    // raised.
    Restart(false);
    onInitialize.Invoke(*this);
}

void LevelItem::ConvertOverrideItems()
{
    Tools::LogManager::Loggger().Debug("LevelItem -> ConvertOverrideItems");
}

void LevelItem::Restart(bool full)
{
    Tools::LogManager::Loggger().Debug("LevelItem -> Restart -> full = {0}", full);
    _failedReason = EGameFailedReason::NONE;
    // Cleared directly rather than through SetActive, so a restart raises none of the level's play
    // events from here. The current stage is also kept; LoadNextStageItem replaces it.
    _isActive = false;
    _isComplete = false;
    _isRestarted = full;
    if (full) {
        RestartParts(_stages, true);
        Tools::LogManager::Loggger().Debug("LevelItem -> Restart -> {0}", "onRestart");
        onRestart.Invoke(*this);
    }
}

void LevelItem::SetActive(bool value, bool force)
{
    if (value == _isActive && !force) {
        return;
    }
    Tools::LogManager::Loggger().Debug("LevelItem -> SetActive -> value = {0}", value);
    // Stored before the stage and the listeners are told, so IsActive() already gives the new
    // value when they ask.
    _isActive = value;
    if (ILevelStageItem* stage = GetCurrentStageItem()) {
        stage->SetActive(value, force);
    }
    RaiseActiveEvents(*this, value, "LevelItem");
}

ILevelStageItem* LevelItem::GetCurrentStageItem() const
{
    return _currentStageItem.Get();
}

ILevelStageItem* LevelItem::GetLastLevelStageItem() const
{
    return _lastStage.Get();
}

int LevelItem::GetStagesCount() const
{
    // Counts the entries of _stages, including those whose stage is gone, whereas
    // GetCompletedStagesCount looks only at present ones.
    return static_cast<int>(_stages.size());
}

int LevelItem::GetCompletedStagesCount() const
{
    const std::vector<LevelStageItem*> stages = Stages();
    return static_cast<int>(std::count_if(stages.begin(), stages.end(), [](const LevelStageItem* stage) {
        return stage->IsComplete();
    }));
}

int LevelItem::GetEnemiesCount(bool onlyAlive) const
{
    int count = 0;
    for (const LevelStageItem* stage : Stages()) {
        count += stage->GetEnemiesCount(onlyAlive);
    }
    return count;
}

bool LevelItem::GetHostagesIds(std::vector<ECharacterId>& ids) const
{
    for (const LevelStageItem* stage : Stages()) {
        stage->GetHostagesIds(ids);
    }
    return true;
}

ILevelStageItem* LevelItem::GetLevelStageItem(int index) const
{
    if (index < 0 || _stages.empty()) {
        return nullptr;
    }
    // Indexes past the end wrap around: with three stages, index 4 gives the second stage. The
    // entry may still be empty, so the result can be nullptr even for a valid index.
    return _stages[static_cast<std::size_t>(index) % _stages.size()].Get();
}

ILevelStageItem* LevelItem::GetNextAvailableLevelStageItem(const ILevelStageItem* after) const
{
    std::size_t start = 0;
    if (after != nullptr) {
        for (std::size_t i = 0; i < _stages.size(); ++i) {
            if (static_cast<const ILevelStageItem*>(_stages[i].Get()) == after) {
                // The search starts behind the given stage and does not wrap. With four stages and
                // the second one given, start is 2; with the last one given, start is 4, the loop
                // below does not run and the result is nullptr.
                start = i + 1;
                break;
            }
        }
    }
    for (std::size_t i = start; i < _stages.size(); ++i) {
        if (LevelStageItem* stage = _stages[i].Get(); stage != nullptr && !stage->IsComplete()) {
            return stage;
        }
    }
    return nullptr;
}

void LevelItem::SetConfigs(IGameConfigs& gameConfigs, ILevelConfig& levelConfig)
{
    _levelConfig = &levelConfig;
    for (LevelStageItem* stage : Stages()) {
        stage->SetConfigs(gameConfigs, levelConfig);
    }
}

void LevelItem::CheckComplete()
{
    // Searches from the start rather than from the current stage, so stages may finish in any
    // order. A stage must already report IsComplete() when it raises onComplete, or the level
    // would stay open. With no stages present the level completes at once.
    if (GetNextAvailableLevelStageItem(nullptr) == nullptr) {
        SetAsComplete();
    }
}

void LevelItem::SetAsComplete()
{
    Tools::LogManager::Loggger().Debug("LevelItem -> SetAsComplete");
    OnComplete();
}

void LevelItem::OnComplete()
{
    // Complete and failed are both final: a failed level is never reported as won.
    if (_isComplete || IsFailed()) {
        return;
    }
    // Forced, so the stop reaches the stage and listeners even if play was already off. Those
    // listeners still see IsComplete() as false; listeners of onComplete see it as true.
    SetActive(false, true);
    _isComplete = true;
    onComplete.Invoke(*this);
}

void LevelItem::SetAsFailed(EGameFailedReason reason)
{
    Tools::LogManager::Loggger().Debug("LevelItem -> SetAsFailed");
    OnFailed(reason);
}

void LevelItem::OnFailed(EGameFailedReason reason)
{
    // A won level stays won; a failure without a reason could not be told from no failure.
    if (IsFailed() || _isComplete || reason == EGameFailedReason::NONE) {
        return;
    }
    SetActive(false, true);
    // Set before the event, so a listener of onFailed can read the same reason from
    // FailedReason().
    _failedReason = reason;
    onFailed.Invoke(*this, reason);
}

void LevelItem::SetLevelStageItem(ILevelStageItem* stage)
{
    Tools::LogManager::Loggger().Debug("LevelItem -> SetLevelStageItem");
    // Stored before the event, so listeners asking for the current stage get the new one. nullptr
    // is a normal value here and clears it.
    _currentStageItem = Engine::Ref<ILevelStageItem>(stage);
    onLevelStageSet.Invoke(*this, stage);
}

void LevelItem::OnLevelStageComplete(ILevelStageItem& /*stage*/)
{
    CheckComplete();
}

void LevelItem::OnLevelStageFailed(ILevelStageItem& /*stage*/, EGameFailedReason reason)
{
    SetAsFailed(reason);
}

void LevelItem::OnLevelStageHostageDead(ILevelStageItem& stage, ICharacterController& hostage)
{
    onHostageDead.Invoke(*this, stage, hostage);
}

bool LevelItem::HideCurrentLevelStageItem(std::function<void()> callback)
{
    Tools::LogManager::Loggger().Debug("LevelItem -> HideCurrentLevelStageItem");
    ILevelStageItem* stage = GetCurrentStageItem();
    if (stage == nullptr) {
        // The callback is dropped, not called; LoadNextStageItem relies on the false to go on by
        // itself.
        return false;
    }
    // Play is switched off before hiding starts, so the stage is out of play while it disappears.
    stage->SetActive(false, true);
    stage->Hide(std::move(callback));
    return true;
}

bool LevelItem::ShowCurrentLevelStageItem(std::function<void()> callback)
{
    return ShowLevelStageItem(GetCurrentStageItem(), std::move(callback));
}

bool LevelItem::ShowLevelStageItem(ILevelStageItem* stage, std::function<void()> callback)
{
    Tools::LogManager::Loggger().Debug("LevelItem -> ShowCurrentLevelStageItem");
    if (stage == nullptr) {
        return false;
    }
    stage->Show(std::move(callback));
    return true;
}

void LevelItem::Show(std::function<void()> callback)
{
    SetVisible(true);
    if (callback) {
        callback();
    }
}

void LevelItem::Hide(std::function<void()> callback)
{
    if (callback) {
        callback();
    }
}

void LevelItem::SetVisible(bool value)
{
    // Falls back to the component's owner when the content names no scene object of its own.
    Engine::SceneObject* object = _sceneObject.Get();
    (object != nullptr ? *object : Owner()).SetActive(value);
}

void LevelItem::LoadNextStageItem(std::function<void(ILevelStageItem&)> callback)
{
    Tools::LogManager::Loggger().Debug("LevelItem -> LoadNextStageItem");
    // A hide may finish later than it was asked for; by then the level may be gone.
    const Engine::Ref<LevelItem> self(this);
    auto showNext = [self, callback = std::move(callback)] {
        LevelItem* level = self.Get();
        if (level == nullptr) {
            return;
        }
        // Chosen when the hide has finished, not when loading was asked for, so a stage completed
        // in between is skipped.
        ILevelStageItem* next = level->GetNextAvailableLevelStageItem(nullptr);
        level->SetLevelStageItem(next);
        // Showing may also end later, so the stage is looked up again before the callback gets it.
        // When next is nullptr, ShowLevelStageItem returns false and the callback is not called.
        const Engine::Ref<ILevelStageItem> shown(next);
        level->ShowLevelStageItem(next, [shown, callback] {
            ILevelStageItem* stage = shown.Get();
            if (stage != nullptr && callback) {
                callback(*stage);
            }
        });
    };
    // Passes a copy, so showNext is still usable when there is no current stage to hide, as on the
    // first load.
    if (!HideCurrentLevelStageItem(showNext)) {
        showNext();
    }
}

// Collects the stages that are still present, in order. Positions can differ from those in _stages
// when an entry is empty, so don't use an index from one in the other.
std::vector<LevelStageItem*> LevelItem::Stages() const
{
    std::vector<LevelStageItem*> stages;
    stages.reserve(_stages.size());
    for (const Engine::Ref<LevelStageItem>& ref : _stages) {
        if (LevelStageItem* stage = ref.Get()) {
            stages.push_back(stage);
        }
    }
    return stages;
}

} // namespace Quillmont::PulpBlitz::Game
