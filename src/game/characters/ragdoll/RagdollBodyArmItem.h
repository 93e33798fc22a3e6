#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/EForceMode.h"
#include "engine/scene/Component.h"
#include "game/characters/ragdoll/RagdollBodyPartItem.h"
#include "game/levels/items/ILevelItemComponent.h"

#include <array>

namespace Quillmont::PulpBlitz::Game {

/// An arm of a simple ragdoll: the upper arm and the forearm, switched and pushed together.
///
/// Content: `arm`, `elbow` (`RagdollBodyPartItem`; either may be left out). Main thread only.
class RagdollBodyArmItem : public Engine::Component, public ILevelItemComponent {
public:
    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Initialises every part.
    void Initialize() override;
    /// A full restart restarts every part; a partial one does nothing.
    void Restart(bool full) override;
    /// Every part becomes physical (true) or animated (false).
    void SetActive(bool value, bool force) override;
    /// Pushes every part with the same force.
    void AddForce(const Engine::Vec3& force, Engine::EForceMode mode);

    [[nodiscard]] RagdollBodyPartItem* GetArm() const { return _arm.Get(); }
    [[nodiscard]] RagdollBodyPartItem* GetElbow() const { return _elbow.Get(); }

private:
    [[nodiscard]] std::array<RagdollBodyPartItem*, 2> Parts() const;

    Engine::Ref<RagdollBodyPartItem> _arm;
    Engine::Ref<RagdollBodyPartItem> _elbow;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
