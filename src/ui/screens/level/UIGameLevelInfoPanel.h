#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <string>

namespace Quillmont::Engine {
class Text;
}

namespace Quillmont::PulpBlitz::Game {

class ILevelConfig;
class ILevelItem;
class ILevelStageItem;
class LevelsController;

/// The in-game label with the level number ("Level 3" for level index 2, through the
/// authored format with one placeholder). It goes away when a new level is set or the level
/// is switched off, and comes back when the level's first stage is switched on.
///
/// Content fields: the screen's, levelInfoText, levelInfoFormatText ["Level {0}"].
/// Main thread only.
class UIGameLevelInfoPanel : public UIBaseScreen {
public:
    /// Injection: the levels controller.
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Follows the levels controller's configuration and level events.
    void Initialize(LevelsController& levelsController);

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void OnLevelConfigSet(int levelIndex, ILevelConfig* levelConfig);
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    virtual void OnLevelItemActive(ILevelItem& levelItem, bool value);
    virtual void OnLevelStageItemSet(ILevelItem& levelItem, ILevelStageItem* stageItem);
    virtual void OnLevelStageItemActive(ILevelStageItem& stageItem, bool value);

private:
    Engine::Ref<Engine::Text> _levelInfoText;
    std::string _levelInfoFormatText = "Level {0}";
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
