#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <string>

namespace Quillmont::Engine {
class Slider;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class BossEnemyCharacterController;
class BossFightLevelItem;
class EnemiesBossesConfigs;
class EnemyBossConfig;
class ILevelItem;
class ILevelStageItem;
class LevelsController;

/// The boss's health bar with its title. Hidden whenever a level is set; in a boss fight it
/// appears when the first stage is switched on, falls with every part the boss loses, and
/// goes when the level is switched off.
///
/// Content fields: the screen's, `healthSlider`, `titleText`. Injected with the levels
/// controller and, when bound, the bosses' configurations. Main thread only.
class UILevelStageBossBarPanel : public UIBaseScreen {
public:
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Follows the levels controller's levels.
    void Initialize(LevelsController& levelsController);
    void SetEnemiesBossesConfigs(const EnemiesBossesConfigs* configs) { _enemiesBossesConfigs = configs; }
    void Visit(Engine::Archive& archive) override;

    virtual void SetTitleText(const std::string& text, float fontSize);
    /// Follows `boss`: the slider spans its health; false for none.
    virtual bool SetBossItem(BossEnemyCharacterController* boss);
    virtual void SetBossConfig(const EnemyBossConfig& config);
    virtual void SetBossHealth(float value, float maxValue);

    [[nodiscard]] Engine::Slider* GetHealthSlider() const;
    [[nodiscard]] Engine::Text* GetTitleText() const;

protected:
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    virtual void OnLevelItemSet(int levelIndex, BossFightLevelItem& levelItem);
    virtual void OnLevelItemActive(ILevelItem& levelItem, bool value);
    virtual void OnLevelStageItemSet(ILevelItem& levelItem, ILevelStageItem* stageItem);
    virtual void OnLevelStageItemActive(ILevelStageItem& stageItem, bool value);
    virtual void OnBossHealthChange(BossEnemyCharacterController& boss, float value, float deltaValue);

private:
    Engine::Ref<Engine::Slider> _healthSlider;
    Engine::Ref<Engine::Text> _titleText;
    const EnemiesBossesConfigs* _enemiesBossesConfigs = nullptr;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
