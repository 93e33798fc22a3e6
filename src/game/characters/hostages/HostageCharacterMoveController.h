#pragma once

#include "game/characters/puppet/BasePuppetCharacterMoveController.h"

namespace Quillmont::PulpBlitz::Game {

/// The movement part of a stage hostage: it never walks or turns by itself. A target point
/// only turns it to face the point; the move vector stays zero.
///
/// Content: the fields of `BasePuppetCharacterMoveController`. Main thread only.
class HostageCharacterMoveController : public BasePuppetCharacterMoveController {
public:
    /// Faces `target` (kept upright) and forgets any move vector.
    void SetTargetPoint(Engine::SceneObject* target) override;

    /// A stage hostage keeps still.
    void FixedUpdate() override {}
    /// A stage hostage keeps its facing.
    void Update() override {}
};

} // namespace Quillmont::PulpBlitz::Game
