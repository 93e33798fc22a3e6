#pragma once

#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Sprite.h"
#include "ui/screens/level/UIBaseLevelCompleteRewardsPanel.h"

#include <optional>

namespace Quillmont::Engine {
class Image;
class SceneObject;
class Slider;
class Text;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class IWeaponSkinConfig;
class IWeaponSkinUnlockController;
class UIWeaponSkinUnlockScreen;

/// The level complete screen's progress towards the knife skin being earned by levels. Before
/// the screen appears it shows the progress as it was; in its turn it counts this level's step,
/// fills the bar to the new share over half a second, and, when that step unlocked the skin,
/// shows the unlock screen and passes on only once the player leaves it. With no such skin left
/// the panel stays hidden and passes on at once.
///
/// Content fields: the screen's, iconImage, infoText, unlockProgressPanel,
/// unlockProgressImage, unlockProgressSlider, progressValueText, skinUnlockScreen. The unlock
/// rules come from the container. Main thread only.
class UIWeaponSkinUnlockRewardsPanel : public UIBaseLevelCompleteRewardsPanel {
public:
    /// How long the progress takes to fill, in seconds.
    static constexpr float ProgressDuration = 0.5f;

    void Inject(Engine::Di::Resolver& resolver) override;
    void Initialize(IWeaponSkinUnlockController& unlockController);

    void OnDestroy() override;

    void InitializePanel(ILevelItem* levelItem) override;
    void CheckRewardsPanel(ILevelItem* levelItem, std::function<void()> callback) override;

    [[nodiscard]] const IWeaponSkinConfig* GetCurrentSkinConfig() const { return _currentSkinConfig; }

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void CheckRewardsPanel(ILevelItem* levelItem, const IWeaponSkinConfig& config, std::function<void()> callback);
    virtual bool CheckCurrentSkin(ILevelItem* levelItem);
    virtual void SetWeaponSkinConfig(const IWeaponSkinConfig& config);
    virtual void SetSkinIcon(const IWeaponSkinConfig& config, bool isUnlocked);
    virtual void SetSkinIconSprite(const Engine::Sprite& sprite);
    virtual void CheckCurrentProgress(bool animated, std::function<void()> callback);
    virtual void SetUnlockProgress(float value);
    virtual void DoSetUnlockProgress(float value, std::function<void()> callback);

private:
    [[nodiscard]] float CurrentFraction(const IWeaponSkinConfig& config) const;
    void KillProgress();

    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::Text> _infoText;
    Engine::Ref<Engine::SceneObject> _unlockProgressPanel;
    Engine::Ref<Engine::Image> _unlockProgressImage;
    Engine::Ref<Engine::Slider> _unlockProgressSlider;
    Engine::Ref<Engine::Text> _progressValueText;
    Engine::Ref<UIWeaponSkinUnlockScreen> _skinUnlockScreen;
    Engine::LifeRef<IWeaponSkinUnlockController> _skinUnlockController;
    const IWeaponSkinConfig* _currentSkinConfig = nullptr;
    std::optional<Engine::Tween> _setUnlockProgressSequnce;
};

} // namespace Quillmont::PulpBlitz::Game
