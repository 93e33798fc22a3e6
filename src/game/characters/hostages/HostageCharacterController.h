#pragma once

#include "engine/object/Ref.h"
#include "game/characters/base/ECharacterEmotion.h"
#include "game/characters/hostages/IHostageCharacterController.h"
#include "game/characters/puppet/BasePuppetCharacterController.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

class BaseCharacterEmotionItem;
class HostageCharacterAnimatorController;
class HostageCharacterMoveController;

/// A person held among a stage's enemies. It stands still; a hit shows the `HIT` face on
/// every badge, death the `DEAD` face and a collapse for good (its stage reports the loss);
/// when the stage's enemies are all dead it cheers (`HAPPY`, the "victory" animation).
///
/// Content: the fields of `BasePuppetCharacterController` with `characterType` [HOSTAGE]
/// and `characterItem` [HOSTAGE_DEFAULT], plus `emotionItems` (badges that all show the same
/// face). Main thread only.
class HostageCharacterController : public BasePuppetCharacterController, public IHostageCharacterController {
public:
    HostageCharacterController()
        : BasePuppetCharacterController(ECharacterType::HOSTAGE, ECharacterId::HOSTAGE_DEFAULT)
    {
    }

    void Visit(Engine::Archive& archive) override;

    /// The badges, then the puppet character's initialisation.
    void Initialize() override;
    /// The puppet restart, then the badges (full: restarted; `DEFAULT` in any case).
    void Restart(bool full) override;
    /// The puppet character's switch, then every badge's.
    void SetActive(bool value, bool force) override;
    /// The face `HIT` while alive, then the damage.
    void AddDamage(float value) override;

    /// The face `HAPPY` and the "victory" animation.
    void SetAsVictory() override;

    [[nodiscard]] HostageCharacterMoveController* GetHostageCharacterMoveController() const;
    [[nodiscard]] HostageCharacterAnimatorController* GetHostageCharacterAnimatorController() const;
    [[nodiscard]] std::size_t GetEmotionItemsCount() const { return _emotionItems.size(); }

protected:
    virtual void InitializeEmotions();
    virtual void RestartEmotions(bool full);
    virtual void SetEmotion(ECharacterEmotion emotion);

    /// The face `DEAD`, then the puppet death.
    void OnDead(IDamageableItem& damageableItem) override;
    /// The puppet step, then `DEFAULT` while alive.
    void OnPuppetGetUp() override;

private:
    std::vector<Engine::Ref<BaseCharacterEmotionItem>> _emotionItems;
};

} // namespace Quillmont::PulpBlitz::Game
