#pragma once

#include "engine/object/Ref.h"
#include "game/characters/base/BaseCharacterMoveController.h"

namespace Quillmont::Engine {
class PuppetMaster;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// The movement part of a puppet character: it knows where the character starts and which
/// point it walks to, and takes the physical copy along whenever the character is placed.
/// The walking itself belongs to the kinds of character built on it.
///
/// Content: the fields of `BaseCharacterMoveController`, plus `movingSpeed` [1] (metres per
/// second, 0 or more), `startPoint` (where a full restart puts the character; optional) and
/// `puppetMaster` (teleported with the character; optional). Main thread only.
class BasePuppetCharacterMoveController : public BaseCharacterMoveController {
public:
    void Visit(Engine::Archive& archive) override;

    /// The move vector and velocity become zero; a full restart also puts the character at
    /// its start point (when there is one) and turns it towards its target again.
    void Restart(bool full) override;
    using BaseCharacterMoveController::SetPosition;
    /// Places and turns the character like the base, then teleports the physical copy to the
    /// node's world position and rotation.
    void SetPosition(const Engine::Transform& node) override;
    /// Stores the point to walk to. With a point, the move vector becomes the full vector
    /// from the character to it and the character faces along it at once; without one the
    /// move vector becomes zero.
    virtual void SetTargetPoint(Engine::SceneObject* target);

    [[nodiscard]] Engine::SceneObject* GetTargetPoint() const;
    [[nodiscard]] Engine::SceneObject* GetStartPoint() const;
    [[nodiscard]] Engine::PuppetMaster* GetPuppetMaster() const;
    [[nodiscard]] float GetMovingSpeed() const { return _movingSpeed; }

protected:
    /// Forgets the target without touching the move vector.
    void ClearTargetPoint() { _targetTransform.Reset(); }

private:
    float _movingSpeed = 1.0f;
    Engine::Ref<Engine::SceneObject> _startPoint;
    Engine::Ref<Engine::PuppetMaster> _puppetMaster;
    Engine::Ref<Engine::SceneObject> _targetTransform;
};

} // namespace Quillmont::PulpBlitz::Game
