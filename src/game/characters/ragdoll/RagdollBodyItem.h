#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/EForceMode.h"
#include "engine/scene/Component.h"
#include "game/characters/ragdoll/RagdollBodyArmItem.h"
#include "game/characters/ragdoll/RagdollBodyLegItem.h"
#include "game/characters/ragdoll/RagdollBodyPartItem.h"
#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::PulpBlitz::Game {

/// The whole skeleton of a simple ragdoll: head, pelvis, spine, both arms and both legs,
/// switched and pushed together, in that order.
///
/// Content: `headItem`, `spineMidItem`, `pelvisItem` (`RagdollBodyPartItem`), `leftArm`,
/// `rightArm` (`RagdollBodyArmItem`), `leftLeg`, `rightLeg` (`RagdollBodyLegItem`); any may be
/// left out. Main thread only.
class RagdollBodyItem : public Engine::Component, public ILevelItemComponent {
public:
    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Initialises every part and limb.
    void Initialize() override;
    /// A full restart restarts every part and limb; a partial one does nothing.
    void Restart(bool full) override;
    /// Every bone becomes physical (true) or animated (false).
    void SetActive(bool value, bool force) override;
    /// Pushes every bone with the same force.
    void AddForce(const Engine::Vec3& force, Engine::EForceMode mode);

    [[nodiscard]] RagdollBodyPartItem* GetHeadItem() const { return _headItem.Get(); }
    [[nodiscard]] RagdollBodyPartItem* GetSpineMidItem() const { return _spineMidItem.Get(); }
    [[nodiscard]] RagdollBodyPartItem* GetPelvisItem() const { return _pelvisItem.Get(); }
    [[nodiscard]] RagdollBodyArmItem* GetLeftArm() const { return _leftArm.Get(); }
    [[nodiscard]] RagdollBodyArmItem* GetRightArm() const { return _rightArm.Get(); }
    [[nodiscard]] RagdollBodyLegItem* GetLeftLeg() const { return _leftLeg.Get(); }
    [[nodiscard]] RagdollBodyLegItem* GetRightLeg() const { return _rightLeg.Get(); }

private:
    /// Calls `action` on every present part and limb, in the order head, pelvis, spine, left
    /// and right arm, left and right leg.
    template <class Action>
    void ForEachPiece(Action&& action) const;

    Engine::Ref<RagdollBodyPartItem> _headItem;
    Engine::Ref<RagdollBodyPartItem> _spineMidItem;
    Engine::Ref<RagdollBodyPartItem> _pelvisItem;
    Engine::Ref<RagdollBodyArmItem> _leftArm;
    Engine::Ref<RagdollBodyArmItem> _rightArm;
    Engine::Ref<RagdollBodyLegItem> _leftLeg;
    Engine::Ref<RagdollBodyLegItem> _rightLeg;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
