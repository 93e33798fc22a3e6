#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/asset/Template.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/levels/config/ELevelType.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <map>
#include <string>
#include <vector>

namespace Quillmont::Engine {
class SceneObject;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class EnemiesBossesConfigs;
class ILevelConfig;
class ILevelItem;
class ILevelStageItem;
class ILocationConfig;
class ILocationsConfigs;
class LevelsController;
class UILocationProgressLevelItem;
class UILocationProgressLocationItem;

/// Where the player stands in the current location, shown before the first tap of a level:
/// the location's icon and the next one's, one marker per level of the location (a boss
/// level with its boss's portrait), the levels done marked, the current one pulsing, and the
/// level number. It opens when a level's first stage is set and closes at the tap that
/// switches that stage on.
///
/// Content fields: the screen's, plus `levelInfoText`, `levelInfoFormatText` (one
/// placeholder, the level number), `currentLocationItem`, `nextLocationItem`, `rootItems` (the
/// markers' parent, laid out in child order) and `baseProgressItems` (a marker template per
/// level type: "SIMPLE", "BOSS_FIGHT"). Injected with the levels controller, the locations
/// configuration and, when bound, the bosses' configurations. Main thread only.
class UILocationProgressPanel : public UIBaseScreen {
public:
    void Inject(Engine::Di::Resolver& resolver) override;
    void Initialize(LevelsController& levelsController);
    void SetLocationsConfigs(ILocationsConfigs* configs) { _locationsConfigs = configs; }
    void SetEnemiesBossesConfigs(const EnemiesBossesConfigs* configs) { _enemiesBossesConfigs = configs; }
    void Visit(Engine::Archive& archive) override;

    virtual void SetLevelIndex(int levelIndex);
    /// The current location's icon and one marker per level of it.
    virtual void SetCurrentLocationConfig(ILocationConfig* location);
    virtual void SetNextLocationConfig(ILocationConfig* location);
    /// Markers before `currentLevelIndex` (inside the location) are done; that one is current.
    virtual void SetLocationLevelsProgressState(int currentLevelIndex);

    void OnBeforeShow() override;
    void OnAfterHide() override;

    [[nodiscard]] const std::vector<UILocationProgressLevelItem*>& GetCurrentLevelsItems() const { return _currentLevelsItems; }
    [[nodiscard]] UILocationProgressLocationItem* GetCurrentLocationItem() const;
    [[nodiscard]] UILocationProgressLocationItem* GetNextLocationItem() const;
    [[nodiscard]] Engine::Text* GetLevelInfoText() const;

protected:
    virtual void OnLocationConfigSet(int locationIndex, ILocationConfig* location);
    virtual void OnLevelConfigSet(int levelIndex, ILevelConfig* level);
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    virtual void OnLevelStageItemSet(ILevelItem& levelItem, ILevelStageItem* stageItem);
    virtual void OnLevelStageItemActive(ILevelStageItem& stageItem, bool value);

private:
    /// A marker for `type` from its pool (made from the template when none is free), active.
    UILocationProgressLevelItem* TakeMarker(ELevelType type);

    Engine::Ref<Engine::Text> _levelInfoText;
    std::string _levelInfoFormatText = "LEVEL {0}";
    Engine::Ref<UILocationProgressLocationItem> _currentLocationItem;
    Engine::Ref<UILocationProgressLocationItem> _nextLocationItem;
    Engine::Ref<Engine::SceneObject> _rootItems;
    std::map<ELevelType, Engine::AssetRef<Engine::Template>> _baseProgressItems;
    ILocationsConfigs* _locationsConfigs = nullptr;
    const EnemiesBossesConfigs* _enemiesBossesConfigs = nullptr;
    std::map<ELevelType, std::vector<Engine::Ref<UILocationProgressLevelItem>>> _poolManagers;
    std::vector<UILocationProgressLevelItem*> _currentLevelsItems;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
