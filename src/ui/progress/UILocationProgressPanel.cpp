/*
 * Turns the levels controller's events into the location progress panel. A new location rebuilds
 * the row of markers from pools kept per level type, a new level sets the number and the markers'
 * states, and a new level item leads to its stages: the stage with id 0 opens the panel, and that
 * stage becoming active closes it. The location has to arrive before the level, because building
 * the markers clears their states. The pulse follows the show cycle, starting before the panel
 * appears and ending once it is hidden.
 */
#include "ui/progress/UILocationProgressPanel.h"

#include "engine/asset/Archive.h"
#include "engine/asset/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/log/CompositeFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/characters/bosses/EnemiesBossesConfigs.h"
#include "game/levels/config/ILevelConfig.h"
#include "game/levels/config/ILocationConfig.h"
#include "game/levels/config/ILocationsConfigs.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "ui/progress/UILocationProgressBossFightLevelItem.h"
#include "ui/progress/UILocationProgressLocationItem.h"

namespace Quillmont::PulpBlitz::Game {

void UILocationProgressPanel::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    // Both configurations are optional and may be null, so they are checked where they are used.
    // They are set before the subscriptions, so the handlers find them in place.
    SetLocationsConfigs(resolver.TryGet<ILocationsConfigs>());
    SetEnemiesBossesConfigs(resolver.TryGet<EnemiesBossesConfigs>());
    Initialize(resolver.Get<LevelsController>());
}

void UILocationProgressPanel::Initialize(LevelsController& levelsController)
{
    _subscriptions.Subscribe(levelsController.onLocationConfigSet, this, &UILocationProgressPanel::OnLocationConfigSet);
    _subscriptions.Subscribe(levelsController.onLevelConfigSet, this, &UILocationProgressPanel::OnLevelConfigSet);
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &UILocationProgressPanel::OnLevelItemSet);
}

void UILocationProgressPanel::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("levelInfoText", _levelInfoText);
    archive.Field("levelInfoFormatText", _levelInfoFormatText);
    archive.Field("currentLocationItem", _currentLocationItem);
    archive.Field("nextLocationItem", _nextLocationItem);
    archive.Field("rootItems", _rootItems);
    archive.Field("baseProgressItems", _baseProgressItems);
}

void UILocationProgressPanel::SetLevelIndex(int levelIndex)
{
    if (Engine::Text* text = _levelInfoText.Get()) {
        // Indices count from 0 and the text from 1: index 0 gives "LEVEL 1" with the default
        // format. Widening before the addition keeps the largest int from overflowing.
        text->SetText(Engine::FormatComposite(_levelInfoFormatText, static_cast<long long>(levelIndex) + 1));
    }
}

void UILocationProgressPanel::SetCurrentLocationConfig(ILocationConfig* location)
{
    if (UILocationProgressLocationItem* icon = _currentLocationItem.Get()) {
        icon->SetLocationConfig(location);
    }
    _currentLevelsItems.clear();
    // Switching a marker off is what returns it to its pool. Pools of all types are swept, since
    // the previous location may have used types this one lacks.
    for (auto& [type, pool] : _poolManagers) {
        for (const Engine::Ref<UILocationProgressLevelItem>& ref : pool) {
            if (UILocationProgressLevelItem* marker = ref.Get()) {
                marker->Owner().SetActive(false);
            }
        }
    }
    if (location == nullptr) {
        return;
    }
    for (int i = 0; i < location->GetItemsCount(); ++i) {
        ILevelConfig* level = location->GetLevelConfig(i);
        if (level == nullptr) {
            continue;
        }
        UILocationProgressLevelItem* marker = TakeMarker(level->GetLevelType());
        if (marker == nullptr) {
            continue;
        }
        marker->Owner().SetParent(_rootItems.Get(), false);
        _currentLevelsItems.push_back(marker);
        marker->SetLevelConfig(location, level);
        // The marker's class decides about the portrait, not the level type. A config is looked up
        // only when the cast succeeded, so a non-null config also means a non-null boss below.
        auto* boss = dynamic_cast<UILocationProgressBossFightLevelItem*>(marker);
        const EnemyBossConfig* config = _enemiesBossesConfigs != nullptr && boss != nullptr
            ? _enemiesBossesConfigs->GetConfig(level->GetBossCharacterId())
            : nullptr;
        if (config != nullptr) {
            boss->SetCharacterConfig(*config);
        }
    }
}

UILocationProgressLevelItem* UILocationProgressPanel::TakeMarker(ELevelType type)
{
    // The first request for a type creates its empty pool here.
    std::vector<Engine::Ref<UILocationProgressLevelItem>>& pool = _poolManagers[type];
    for (const Engine::Ref<UILocationProgressLevelItem>& ref : pool) {
        UILocationProgressLevelItem* marker = ref.Get();
        // Inactive means free. The marker's own flag is read, so a switched-off parent does not
        // make a marker in use look free.
        if (marker != nullptr && !marker->Owner().ActiveSelf()) {
            marker->Owner().SetActive(true);
            return marker;
        }
    }
    const auto found = _baseProgressItems.find(type);
    if (found == _baseProgressItems.end() || !found->second) {
        return nullptr;
    }
    Engine::SceneObject* copy = Engine::Instantiate(*found->second, _rootItems.Get());
    auto* marker = copy != nullptr ? copy->GetComponent<UILocationProgressLevelItem>() : nullptr;
    if (marker == nullptr) {
        // A template without the marker component is unusable; its copy is destroyed so that it
        // does not stay behind under the root.
        if (copy != nullptr) {
            copy->GetWorld().Destroy(*copy);
        }
        return nullptr;
    }
    // Pooled for later locations: after one with three levels of this type, one with five reuses
    // three markers and creates two.
    pool.emplace_back(marker);
    return marker;
}

void UILocationProgressPanel::SetNextLocationConfig(ILocationConfig* location)
{
    if (UILocationProgressLocationItem* icon = _nextLocationItem.Get()) {
        icon->SetLocationConfig(location);
    }
}

void UILocationProgressPanel::SetLocationLevelsProgressState(int currentLevelIndex)
{
    for (std::size_t i = 0; i < _currentLevelsItems.size(); ++i) {
        const int index = static_cast<int>(i);
        // With index 2 and four markers, 0 and 1 become completed, 2 current and 3 inactive.
        _currentLevelsItems[i]->SetLevelState(index < currentLevelIndex, index == currentLevelIndex);
    }
}

void UILocationProgressPanel::OnBeforeShow()
{
    UIBaseScreen::OnBeforeShow();
    for (UILocationProgressLevelItem* marker : _currentLevelsItems) {
        // At most one marker is current, so the search ends at the first. The states have to be
        // set before the show, as the pulse is started only here.
        if (marker->IsCurrent()) {
            marker->PlayAnim();
            break;
        }
    }
}

void UILocationProgressPanel::OnAfterHide()
{
    UIBaseScreen::OnAfterHide();
    for (UILocationProgressLevelItem* marker : _currentLevelsItems) {
        // Stops them all, because the current marker may have changed since the pulse was started.
        marker->StopAnim();
    }
}

UILocationProgressLocationItem* UILocationProgressPanel::GetCurrentLocationItem() const
{
    return _currentLocationItem.Get();
}

UILocationProgressLocationItem* UILocationProgressPanel::GetNextLocationItem() const
{
    return _nextLocationItem.Get();
}

Engine::Text* UILocationProgressPanel::GetLevelInfoText() const
{
    return _levelInfoText.Get();
}

void UILocationProgressPanel::OnLocationConfigSet(int locationIndex, ILocationConfig* location)
{
    SetCurrentLocationConfig(location);
    // The list of locations starts over after its end, so the last one is followed by the first.
    SetNextLocationConfig(_locationsConfigs != nullptr ? _locationsConfigs->GetLocationConfig(locationIndex + 1) : nullptr);
}

void UILocationProgressPanel::OnLevelConfigSet(int levelIndex, ILevelConfig* level)
{
    SetLevelIndex(levelIndex);
    if (level != nullptr) {
        // Markers are matched by the level's index inside its location, whereas the text above
        // uses the index the event carries.
        SetLocationLevelsProgressState(level->GetLocationLevelIndex());
    }
}

void UILocationProgressPanel::OnLevelItemSet(int /*levelIndex*/, ILevelItem* levelItem)
{
    if (levelItem != nullptr) {
        _subscriptions.Subscribe(levelItem->onLevelStageSet, this, &UILocationProgressPanel::OnLevelStageItemSet);
    }
}

void UILocationProgressPanel::OnLevelStageItemSet(ILevelItem& /*levelItem*/, ILevelStageItem* stageItem)
{
    // Only the stage with id 0 opens the panel; later stages of the level leave it as it is.
    if (stageItem == nullptr || stageItem->GetId() != 0) {
        return;
    }
    _subscriptions.Subscribe(stageItem->onActive, this, &UILocationProgressPanel::OnLevelStageItemActive);
    DoShow(false, nullptr);
}

void UILocationProgressPanel::OnLevelStageItemActive(ILevelStageItem& /*stageItem*/, bool value)
{
    if (value) {
        // This can interrupt a show animation still running. Without force, a repeated activation
        // is skipped while the panel is closing or closed.
        DoHide(false, nullptr);
    }
}

} // namespace Quillmont::PulpBlitz::Game
