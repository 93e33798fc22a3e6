#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/animation/EAnimatorUpdateMode.h"
#include "engine/animation/Skeleton.h"
#include "engine/asset/AssetRef.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

/// Plays an `AnimatorController` on the bones under its object. The `AnimationSystem`
/// advances it once per frame between `Update` and `LateUpdate` (or once per physics step in
/// `PHYSICS` mode): it follows transitions, writes the blended local poses of the bound bone
/// nodes, then delivers the clip events passed to the `IAnimationEventReceiver` components
/// of its object.
///
/// Parameter writes, `Play` and cross-fades on a disabled animator, or one on an inactive
/// object, are ignored with a warning. Every enable (first activation, reactivation,
/// re-enabling) restarts in the default state with default parameters. Only layer 0 exists;
/// other layers are refused with a warning. Main thread only.
class AnimatorControllerAsset;

class Animator final : public Component {
public:
    /// The id of a parameter, state, tag or transition name; see `AnimatorHash`.
    [[nodiscard]] static constexpr int Hash(std::string_view name) { return AnimatorHash(name); }

    /// Plays `controller` (shared, immutable) from its default state; null stops animating.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& Controller() const { return _machine.Controller(); }

    [[nodiscard]] EAnimatorUpdateMode UpdateMode() const { return _updateMode; }
    /// Which clock advances it (default `NORMAL`); may change at any time.
    void SetUpdateMode(EAnimatorUpdateMode mode) { _updateMode = mode; }
    /// While frozen the state machine runs on as ever (time, transitions, parameters, clip
    /// events) but no pose is sampled or written: for a skeleton something else poses, like
    /// a dead ragdoll. The bones keep whatever pose they are given. Default off.
    void SetPoseFrozen(bool value) { _poseFrozen = value; }
    [[nodiscard]] bool IsPoseFrozen() const { return _poseFrozen; }
    [[nodiscard]] float Speed() const { return _speed; }
    /// Playback rate multiplier for every state, >= 0 (default 1).
    void SetSpeed(float speed);

    // Parameters, by id (`Hash`) or by name. Unknown names and wrong kinds are warnings.
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(Hash(name), value); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(Hash(name), value); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(Hash(name), value); }
    /// Sets a trigger; it stays set until a transition consumes it or `ResetTrigger`.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(Hash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(Hash(name)); }
    [[nodiscard]] bool GetBool(int id) const;
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(Hash(name)); }
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(Hash(name)); }
    [[nodiscard]] int GetInteger(int id) const;
    [[nodiscard]] int GetInteger(std::string_view name) const { return GetInteger(Hash(name)); }

    /// Jumps to the state at once, without a blend, dropping any transition; its pose is
    /// written at the next animator update.
    void Play(int stateHash, int layer = 0, float normalizedTime = 0.0f);
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f) { Play(Hash(state), layer, normalizedTime); }
    /// Blends to the state over `normalizedDuration` of the current state's length.
    void CrossFade(int stateHash, float normalizedDuration, int layer = 0, float normalizedTime = 0.0f);
    /// Blends to the state over `durationSeconds`.
    void CrossFadeInFixedTime(int stateHash, float durationSeconds, int layer = 0, float normalizedTime = 0.0f);

    /// The state playing (the source while a transition runs).
    [[nodiscard]] AnimatorStateInfo CurrentState(int layer = 0) const;
    /// The destination of the running transition; invalid outside one.
    [[nodiscard]] AnimatorStateInfo NextState(int layer = 0) const;
    [[nodiscard]] bool IsInTransition(int layer = 0) const;
    /// The running transition; invalid (and `HasUserName` false) outside one.
    [[nodiscard]] AnimatorTransitionInfo CurrentTransition(int layer = 0) const;

    /// Binds the bones anew (after the hierarchy under the object changed) and restarts in
    /// the default state with default parameters.
    void Rebind();
    /// The bones, as bound at the last update.
    [[nodiscard]] const Skeleton& GetSkeleton() const { return _skeleton; }

    /// Advances by `seconds` of its clock; called by the `AnimationSystem`. Does nothing
    /// while disabled or inactive.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    /// Authored fields: "controller" (an AnimatorController asset path), "updateMode"
    /// [NORMAL], "speed" [1].
    void Visit(Archive& archive) override;

private:
    struct BonePose {
        Vec3 position{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::uint8_t keyed = 0; // 1: position, 2: rotation
    };

    [[nodiscard]] bool CanWrite(const char* what) const;
    [[nodiscard]] bool CheckLayer(int layer, const char* what) const;
    /// The parameter index for `id` of kind `type` (a bool read also accepts a trigger), or -1 with a warning.
    [[nodiscard]] int ParameterFor(int id, EAnimatorParameterType type, const char* what) const;
    [[nodiscard]] int StateFor(int hash, const char* what) const;
    void BindIfNeeded();
    void Sample(const Detail::AnimatorStateMachine::Playing& playing, std::vector<BonePose>& pose) const;
    void WritePose();
    void Deliver(const std::vector<const AnimationEvent*>& events);

    AssetRef<AnimatorControllerAsset> _controllerAsset;
    Detail::AnimatorStateMachine _machine;
    Skeleton _skeleton;
    std::vector<std::vector<int>> _clipBones; // per controller clip, per channel: bone or -1
    std::vector<BonePose> _from;
    std::vector<BonePose> _to;
    std::vector<const AnimationEvent*> _eventBuffer;
    EAnimatorUpdateMode _updateMode = EAnimatorUpdateMode::NORMAL;
    float _speed = 1.0f;
    bool _bindingDirty = true;
    bool _poseFrozen = false;
};

} // namespace Quillmont::Engine
