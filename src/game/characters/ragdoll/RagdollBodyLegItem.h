#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/EForceMode.h"
#include "engine/scene/Component.h"
#include "game/characters/ragdoll/RagdollBodyPartItem.h"
#include "game/levels/items/ILevelItemComponent.h"

#include <array>

namespace Quillmont::PulpBlitz::Game {

/// A leg of a simple ragdoll: thigh, shin and an optional foot, switched and pushed together.
///
/// Content: `hip`, `knee`, `foot` (`RagdollBodyPartItem`; the foot is often left out).
/// Main thread only.
class RagdollBodyLegItem : public Engine::Component, public ILevelItemComponent {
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

    [[nodiscard]] RagdollBodyPartItem* GetHip() const { return _hip.Get(); }
    [[nodiscard]] RagdollBodyPartItem* GetKnee() const { return _knee.Get(); }
    [[nodiscard]] RagdollBodyPartItem* GetFoot() const { return _foot.Get(); }

private:
    [[nodiscard]] std::array<RagdollBodyPartItem*, 3> Parts() const;

    Engine::Ref<RagdollBodyPartItem> _hip;
    Engine::Ref<RagdollBodyPartItem> _knee;
    Engine::Ref<RagdollBodyPartItem> _foot;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
