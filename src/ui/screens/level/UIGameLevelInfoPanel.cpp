/*
 * Follows the current level through a chain of subscriptions: the controller's level event adds a
 * listener on the level item, the item's stage event adds one on its first stage, and that stage's
 * activation shows the label. The text is written separately, when the configuration event
 * arrives, so showing the label never touches it. Hiding hangs on the level events alone.
 */
#include "ui/screens/level/UIGameLevelInfoPanel.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/log/CompositeFormat.h"
#include "engine/ui/Text.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"

namespace Quillmont::PulpBlitz::Game {

void UIGameLevelInfoPanel::Inject(Engine::Di::Resolver& resolver)
{
    UIBaseScreen::Inject(resolver);
    Initialize(resolver.Get<LevelsController>());
}

void UIGameLevelInfoPanel::Initialize(LevelsController& levelsController)
{
    _subscriptions.Subscribe(levelsController.onLevelConfigSet, this, &UIGameLevelInfoPanel::OnLevelConfigSet);
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &UIGameLevelInfoPanel::OnLevelItemSet);
}

void UIGameLevelInfoPanel::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("levelInfoText", _levelInfoText);
    archive.Field("levelInfoFormatText", _levelInfoFormatText);
}

void UIGameLevelInfoPanel::OnLevelConfigSet(int levelIndex, ILevelConfig* /*levelConfig*/)
{
    if (Engine::Text* text = _levelInfoText.Get()) {
        // The index is widened before the addition, so with a 32-bit int the largest index,
        // 2147483647, gives 2147483648 instead of overflowing.
        text->SetText(Engine::FormatComposite(_levelInfoFormatText, static_cast<long long>(levelIndex) + 1));
    }
}

void UIGameLevelInfoPanel::OnLevelItemSet(int /*levelIndex*/, ILevelItem* levelItem)
{
    // Runs before the null test, so clearing the level takes the label away too.
    DoHide(false, nullptr);
    if (levelItem == nullptr) {
        return;
    }
    _subscriptions.Subscribe(levelItem->onActive, this, &UIGameLevelInfoPanel::OnLevelItemActive);
    _subscriptions.Subscribe(levelItem->onLevelStageSet, this, &UIGameLevelInfoPanel::OnLevelStageItemSet);
}

void UIGameLevelInfoPanel::OnLevelItemActive(ILevelItem& /*levelItem*/, bool value)
{
    if (!value) {
        DoHide(false, nullptr);
    }
}

void UIGameLevelInfoPanel::OnLevelStageItemSet(ILevelItem& /*levelItem*/, ILevelStageItem* stageItem)
{
    // The label belongs to the start of a level: only the first stage brings it up.
    if (stageItem == nullptr || stageItem->GetId() != 0) {
        return;
    }
    // Setting the stage shows nothing yet; the label waits until the stage reports itself active.
    _subscriptions.Subscribe(stageItem->onActive, this, &UIGameLevelInfoPanel::OnLevelStageItemActive);
}

void UIGameLevelInfoPanel::OnLevelStageItemActive(ILevelStageItem& /*stageItem*/, bool value)
{
    // A stage switching off is ignored here, so finishing the first stage does not by itself hide
    // the label.
    if (value) {
        DoShow(false, nullptr);
    }
}

} // namespace Quillmont::PulpBlitz::Game
