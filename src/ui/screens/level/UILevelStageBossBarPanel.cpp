/*
 * Shows a boss's title and health during a boss fight and stays hidden on other levels. A new
 * level hides the bar; if it is a `BossFightLevelItem` with a boss, the panel reads the boss's
 * health and title, subscribes to its health changes, and waits for the stage with id 0 to be
 * switched on before it shows. Switching the level off hides it again.
 */
#include "ui/screens/level/UILevelStageBossBarPanel.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/bosses/BossEnemyCharacterController.h"
#include "game/characters/bosses/EnemiesBossesConfigs.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/BossFightLevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"

namespace Quillmont::PulpBlitz::Game {

void UILevelStageBossBarPanel::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    // Set before `Initialize` subscribes, so the first level event already finds the titles. The
    // configs are optional; the levels controller is not.
    if (const EnemiesBossesConfigs* configs = resolver.TryGet<EnemiesBossesConfigs>()) {
        SetEnemiesBossesConfigs(configs);
    }
    Initialize(resolver.Get<LevelsController>());
}

void UILevelStageBossBarPanel::Initialize(LevelsController& levelsController)
{
    using Handler = void (UILevelStageBossBarPanel::*)(int, ILevelItem*);
    // The cast picks one of the two `OnLevelItemSet` overloads; the bare name would be ambiguous.
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, static_cast<Handler>(&UILevelStageBossBarPanel::OnLevelItemSet));
}

void UILevelStageBossBarPanel::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("healthSlider", _healthSlider);
    archive.Field("titleText", _titleText);
}

void UILevelStageBossBarPanel::SetTitleText(const std::string& text, float fontSize)
{
    if (Engine::Text* title = _titleText.Get()) {
        title->SetText(text);
        title->SetFontSize(fontSize);
    }
}

// Returns whether there is a boss to show. A missing config does not count as failure: the health
// is still followed and the title stays as it was.
bool UILevelStageBossBarPanel::SetBossItem(BossEnemyCharacterController* boss)
{
    if (boss == nullptr) {
        return false;
    }
    SetBossHealth(boss->GetHealth(), boss->GetMaxHealth());
    _subscriptions.Subscribe(boss->onHealthChange, this, &UILevelStageBossBarPanel::OnBossHealthChange);
    if (_enemiesBossesConfigs != nullptr) {
        if (const EnemyBossConfig* config = _enemiesBossesConfigs->GetConfig(boss->CharacterId())) {
            SetBossConfig(*config);
        }
    }
    return true;
}

void UILevelStageBossBarPanel::SetBossConfig(const EnemyBossConfig& config)
{
    SetTitleText(config.GetTitleText(), config.GetTitleFontSize());
}

void UILevelStageBossBarPanel::SetBossHealth(float value, float maxValue)
{
    if (Engine::Slider* slider = _healthSlider.Get()) {
        // The maximum goes first so that the value is written against the new range: for a boss
        // with 500 health, a slider still ending at 100 could not place 500.
        slider->SetMaxValue(maxValue);
        slider->SetValue(value);
    }
}

Engine::Slider* UILevelStageBossBarPanel::GetHealthSlider() const
{
    return _healthSlider.Get();
}

Engine::Text* UILevelStageBossBarPanel::GetTitleText() const
{
    return _titleText.Get();
}

void UILevelStageBossBarPanel::OnLevelItemSet(int levelIndex, ILevelItem* levelItem)
{
    Hide(false);
    // The cast gives null both for a null level and for a level of another kind, so neither goes
    // further than the hide above.
    if (auto* fight = dynamic_cast<BossFightLevelItem*>(levelItem)) {
        OnLevelItemSet(levelIndex, *fight);
    }
}

void UILevelStageBossBarPanel::OnLevelItemSet(int /*levelIndex*/, BossFightLevelItem& levelItem)
{
    _subscriptions.Subscribe(levelItem.onActive, this, &UILevelStageBossBarPanel::OnLevelItemActive);
    DoHide(false, nullptr);
    // Without a boss the stages are not followed, so this level cannot bring the bar up.
    if (!SetBossItem(levelItem.GetBossEnemyCharacterController())) {
        return;
    }
    _subscriptions.Subscribe(levelItem.onLevelStageSet, this, &UILevelStageBossBarPanel::OnLevelStageItemSet);
}

void UILevelStageBossBarPanel::OnLevelItemActive(ILevelItem& /*levelItem*/, bool value)
{
    if (!value) {
        DoHide(false, nullptr);
    }
}

void UILevelStageBossBarPanel::OnLevelStageItemSet(ILevelItem& /*levelItem*/, ILevelStageItem* stageItem)
{
    // Only the first stage is followed, so later stages do not start the show again.
    if (stageItem != nullptr && stageItem->GetId() == 0) {
        _subscriptions.Subscribe(stageItem->onActive, this, &UILevelStageBossBarPanel::OnLevelStageItemActive);
    }
}

void UILevelStageBossBarPanel::OnLevelStageItemActive(ILevelStageItem& /*stageItem*/, bool value)
{
    if (value) {
        DoShow(false, nullptr);
    }
}

void UILevelStageBossBarPanel::OnBossHealthChange(BossEnemyCharacterController& /*boss*/, float value, float /*deltaValue*/)
{
    if (Engine::Slider* slider = _healthSlider.Get()) {
        // Writes the reported health itself and not the change; the maximum stays as `SetBossItem`
        // read it.
        slider->SetValue(value);
    }
}

} // namespace Quillmont::PulpBlitz::Game
