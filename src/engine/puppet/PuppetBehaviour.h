#pragma once

#include "engine/math/Math.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/puppet/EPuppetState.h"
#include "engine/scene/Component.h"

#include <string>

namespace Quillmont::Engine {

class Animator;
class PuppetMaster;

/// Balance of a puppet: hits take pin away (`unPin` × `collisionResistance`); once the lost pin
/// reaches `knockOutDistance` the puppet goes `UNPINNED` and raises `onLoseBalance`. Lying still
/// for `getUpDelay` seconds, when `CanGetUp`, it raises `onGetUpProne` or `onGetUpSupine`,
/// moves the character to where the body lies, plays the animator state `getUpProneState` or
/// `getUpSupineState` and blends back to `PUPPET` over `blendTime`. Pins lost to hits that did
/// not knock the puppet out come back at `pinRegainSpeed`. A dead master (`PuppetMaster::Kill`)
/// never gets up.
///
/// Content: `master` (its `PuppetMaster`, default the one on the same object), `animator`
/// (the character's animator), `knockOutDistance` [1], `collisionResistance` [0.001],
/// `getUpDelay` [1.5], `blendTime` [0.5], `pinRegainSpeed` [1] (pin per second),
/// `getUpProneState` ["GetUp Prone"], `getUpSupineState` ["GetUp Supine"]. Main thread only.
class PuppetBehaviour : public Component {
public:
    /// Below this speed (metres per second) the hips count as lying still.
    static constexpr float STILL_SPEED = 0.15f;

    PuppetBehaviour();
    ~PuppetBehaviour() override;

    Event<> onLoseBalance;
    Event<> onGetUpProne;
    Event<> onGetUpSupine;

    [[nodiscard]] EPuppetState State() const;
    /// Going from `PUPPET` to `UNPINNED` drops every pin and raises `onLoseBalance`; going back
    /// to `PUPPET` regains the pins at once. The same state again does nothing.
    void SetState(EPuppetState state);
    [[nodiscard]] bool CanGetUp() const;
    void SetCanGetUp(bool value);
    /// Back to `PUPPET`, able to get up, no pin lost. (A killed master stays dead until
    /// `PuppetMaster::Resurrect`, which also resurrects its behaviour.)
    void Resurrect();

    /// A hit on one muscle: `AddForceAtPosition(force, position)` on its body and `unPin` of
    /// pin loss scaled by the resistance. Non-finite values and unknown muscles are refused.
    void OnMuscleHit(int muscleIndex, float unPin, const Vec3& force, const Vec3& position);

    [[nodiscard]] PuppetMaster* Master() const;

    /// True from the moment the puppet starts getting up until it follows the animation fully.
    [[nodiscard]] bool IsBlendingBack() const { return _blending; }

    // Set-up before the object activates (content does this through `Visit`).
    void SetMaster(PuppetMaster* master);
    void SetAnimator(Animator* animator);
    void SetGetUpDelay(float seconds) { _getUpDelay = seconds; }
    void SetBlendTime(float seconds) { _blendTime = seconds; }
    void SetKnockOutDistance(float value) { _knockOutDistance = value; }
    void SetCollisionResistance(float value) { _collisionResistance = value; }
    void SetPinRegainSpeed(float pinPerSecond) { _pinRegainSpeed = pinPerSecond; }

    void Awake() override;
    void Update() override;
    void Visit(Archive& archive) override;

private:
    [[nodiscard]] int HipsIndex() const;
    void GetUp();
    /// Where the ground is below `point`, ignoring this puppet's own muscles; `fallback` when
    /// nothing is found.
    [[nodiscard]] float GroundHeightBelow(const Vec3& point, float fallback) const;

    Ref<PuppetMaster> _master;
    Ref<Animator> _animator;
    float _knockOutDistance = 1.0f;
    float _collisionResistance = 0.001f;
    float _getUpDelay = 1.5f;
    float _blendTime = 0.5f;
    float _pinRegainSpeed = 1.0f;
    std::string _getUpProneState = "GetUp Prone";
    std::string _getUpSupineState = "GetUp Supine";

    EPuppetState _state = EPuppetState::PUPPET;
    bool _canGetUp = true;
    bool _blending = false;
    float _blendElapsed = 0.0f;
    float _lostPin = 0.0f;
    float _stillSeconds = 0.0f;
};

} // namespace Quillmont::Engine
