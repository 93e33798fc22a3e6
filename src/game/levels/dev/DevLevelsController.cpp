/*
 * Plays levels already placed in the scene by copying them, in place of loading level assets. A
 * load hides the old level, selects a configuration through the base class, picks a scene level by
 * index, and passes the copy on to be set and shown. Each load takes a request number, so one
 * overtaken while waiting for the hide stops there without calling back.
 */
#include "game/levels/dev/DevLevelsController.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/config/ILevelConfig.h"
#include "game/levels/items/LevelItem.h"

namespace Quillmont::PulpBlitz::Game {

void DevLevelsController::Visit(Engine::Archive& archive)
{
    LevelsController::Visit(archive);
    archive.Field("devLocationConfig", _devLocationConfig);
    archive.Field("devLevelsItems", _devLevelsItems);
}

void DevLevelsController::Awake()
{
    // Levels are held by weak reference, so an entry may be empty and is skipped.
    for (const Engine::Ref<LevelItem>& level : _devLevelsItems) {
        if (LevelItem* item = level.Get()) {
            item->SetVisible(false);
        }
    }
}

void DevLevelsController::Initialize()
{
    SetCurrentIndexes(0, 0, 0);
}

std::pair<int, ILocationConfig*> DevLevelsController::SetLocationConfig(int levelIndex)
{
    LevelsController::SetLocationConfig(levelIndex);
    LocationConfig* config = _devLocationConfig.Get();
    // The current location index must be read before the call below, which replaces it with
    // levelIndex.
    if (config != nullptr) {
        config->SetIterationIndex(GetCurrentLocationIndex());
        config->SetLocationIndex(GetCurrentLocationIndex());
    }
    SetLocationConfig(levelIndex, config);
    return {levelIndex, config};
}

void DevLevelsController::LoadCurrentLevelItem(LevelItemCallback callback)
{
    Tools::LogManager::Loggger().Debug("DevLevelsController -> LoadNextLevelItem");
    const int request = BeginLevelRequest();
    const Engine::Ref<DevLevelsController> self(this);
    // The callback may run frames later, so it holds a weak reference to the controller rather
    // than a bare pointer.
    HideLevelItem(GetCurrentLevelItem(), GetCurrentLevelObject(), [self, request, callback] {
        DevLevelsController* controller = self.Get();
        if (controller == nullptr || !controller->IsCurrentLevelRequest(request)) {
            return;
        }
        const auto [levelIndex, config] = controller->SetLevelConfig(controller->GetCurrentLevelIndex());
        const ItemTemplate itemTemplate = controller->GetLevelItemTemplate(levelIndex, config);
        if (config == nullptr || !itemTemplate.IsSet()) {
            Tools::LogManager::Loggger().Error(
                "DevLevelsController -> LoadCurrentLevelItem -> {0} -> levelIndex = {1}",
                config == nullptr ? "the developer location has no level configuration" : "there is no scene level",
                levelIndex);
            controller->ReportLevelItemLoadFailed(levelIndex, config, callback);
            return;
        }
        // Plain copies, because a lambda cannot capture structured bindings before C++20.
        const int index = levelIndex;
        ILevelConfig* selected = config;
        controller->InstanceLoadedLevelItem(config, itemTemplate,
            [self, index, selected, callback](ILevelItem* item, Engine::SceneObject* instance) {
                DevLevelsController* owner = self.Get();
                if (owner == nullptr) {
                    return;
                }
                // The scene levels are hidden, and so is each copy; a copy plays switched on
                // like a level instanced from an asset.
                if (instance != nullptr) {
                    instance->SetActive(true);
                }
                // A null item is passed on as well: SetAndShowLevelItem then destroys the instance
                // and reports the failure.
                owner->SetAndShowLevelItem(index, selected, item, instance, false, callback);
            });
    });
}

ItemTemplate DevLevelsController::GetLevelItemTemplate(int levelIndex, ILevelConfig* /*config*/) const
{
    // Guards the remainder below against division by zero and a negative index.
    if (_devLevelsItems.empty() || levelIndex < 0) {
        return {};
    }
    const auto count = static_cast<int>(_devLevelsItems.size());
    // Indexes wrap around: with 3 scene levels, index 7 gives 7 % 3 = 1, the second level.
    LevelItem* level = _devLevelsItems[static_cast<std::size_t>(levelIndex % count)].Get();
    if (level == nullptr) {
        return {};
    }
    return ItemTemplate(&level->Owner());
}

void DevLevelsController::AddDevLevelItem(LevelItem& levelItem)
{
    // Appending changes the wrap: with 3 levels index 3 meant level 0, with 4 it means the new
    // one.
    _devLevelsItems.emplace_back(&levelItem);
    levelItem.SetVisible(false);
}

} // namespace Quillmont::PulpBlitz::Game
