#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "ui/screens/framework/UIBaseScreen.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

class BaseEnemyCharacterController;
class IDamageableItem;
class LevelTutorTargetItem;
class UITutorHandPanel;

/// The pointing hand: a screen that follows a point of the 3D scene on the UI, seen through
/// the game camera. Pointing at an enemy, it hides itself when the enemy dies.
///
/// Content fields: the screen's, plus `handPanel` (the caption that pulses while shown).
/// Main thread only.
class UIGameTutorHandItem : public UIBaseScreen {
public:
    void Visit(Engine::Archive& archive) override;

    /// Follows `enemy`'s target point; false for none.
    virtual bool SetEnemyController(BaseEnemyCharacterController* enemy);
    /// Follows the target's node; false for none.
    virtual bool SetTutorTargetItem(LevelTutorTargetItem* target);
    /// Called once after the item has hidden itself because its enemy died.
    void SetOnTargetLost(std::function<void()> callback) { _onTargetLost = std::move(callback); }

    /// Moves the hand over the followed point, while there is one.
    void Update() override;
    void OnBeforeShow() override;
    /// Forgets the point.
    void OnBeforeHide() override;
    void OnAfterHide() override;

    [[nodiscard]] Engine::SceneObject* GetTargetPoint() const { return _targetPoint.Get(); }

private:
    void OnEnemyDead(IDamageableItem& item);

    Engine::Ref<UITutorHandPanel> _handPanel;
    Engine::Ref<Engine::SceneObject> _targetPoint;
    std::function<void()> _onTargetLost;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
