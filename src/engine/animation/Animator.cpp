/*
 * Plays an animator controller on the bones below its scene object. Setters and play requests are
 * checked here and passed to the state machine. On each Advance the component binds clips to bones
 * if needed, moves the machine forward, samples the current state and, during a transition, the
 * next one, writes the blended pose to the transforms, and then delivers the clip events that were
 * passed. Changing the controller or enabling the component only marks the binding as stale; the
 * next Advance rebuilds it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneObject.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

namespace Quillmont::Engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    _controllerAsset.Reset(); // set in code: no longer the authored asset
    _machine.SetController(std::move(controller));
    // The bone tables are indexed by the controller's clip numbers, so those of the previous
    // controller must not be used with this one.
    _bindingDirty = true;
}

void Animator::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("controller", _controllerAsset);
    archive.Field("updateMode", _updateMode);
    archive.Field("speed", _speed);
    // Writing only passes the fields through; reading must also hand the loaded controller to the
    // machine and apply the same lower limit as SetSpeed.
    if (archive.IsReading()) {
        _speed = std::max(0.0f, _speed);
        _machine.SetController(_controllerAsset ? _controllerAsset->Controller() : nullptr);
        _bindingDirty = true;
    }
}

void Animator::SetSpeed(float speed)
{
    // Playback never runs backwards: -2 becomes 0, which pauses it. With 0 as the first argument,
    // std::max also turns a NaN into 0.
    _speed = std::max(0.0f, speed);
}

// Guards the calls that change state. The getters skip it, so values can still be read while the
// animator is disabled.
bool Animator::CanWrite(const char* what) const
{
    if (IsActiveAndEnabled()) {
        return true;
    }
    spdlog::warn("Animator on '{}': {} ignored while the animator is disabled or its object inactive", Owner().Name(), what);
    return false;
}

bool Animator::CheckLayer(int layer, const char* what) const
{
    if (layer == 0) {
        return true;
    }
    spdlog::warn("Animator on '{}': {} on layer {} ignored; only layer 0 exists", Owner().Name(), what, layer);
    return false;
}

// Maps a parameter id to its index in the machine and checks its type. Returns -1, after a
// warning, for an unknown id or a mismatch, so callers need only test the sign.
int Animator::ParameterFor(int id, EAnimatorParameterType type, const char* what) const
{
    const int index = _machine.FindParameter(id);
    if (index < 0) {
        spdlog::warn("Animator on '{}': {}: no parameter with id {}", Owner().Name(), what, id);
        return -1;
    }
    const EAnimatorParameterType actual = _machine.Parameter(index).type;
    // A trigger keeps its state in the same flag as a bool, so a request for a bool accepts one.
    // This lets GetBool tell whether a trigger is set.
    const bool readsFlag = type == EAnimatorParameterType::BOOL && actual == EAnimatorParameterType::TRIGGER;
    if (actual != type && !readsFlag) {
        spdlog::warn("Animator on '{}': {}: parameter '{}' is a {}", Owner().Name(), what, _machine.Parameter(index).name,
            EnumName(actual));
        return -1;
    }
    return index;
}

// Without a controller the result is -1 with the same warning as for an unknown state.
int Animator::StateFor(int hash, const char* what) const
{
    const AnimatorController* controller = _machine.Controller().get();
    const int state = controller != nullptr ? controller->FindState(hash) : -1;
    if (state < 0) {
        spdlog::warn("Animator on '{}': {}: no state with id {}", Owner().Name(), what, hash);
    }
    return state;
}

void Animator::SetBool(int id, bool value)
{
    if (!CanWrite("SetBool")) {
        return;
    }
    const int index = ParameterFor(id, EAnimatorParameterType::BOOL, "SetBool");
    // ParameterFor also accepts a trigger for a bool request, so the type is tested again; a
    // trigger's flag is changed only through SetTrigger and ResetTrigger.
    if (index >= 0 && _machine.Parameter(index).type == EAnimatorParameterType::BOOL) {
        _machine.ValueAt(index).flag = value;
    }
}

void Animator::SetFloat(int id, float value)
{
    if (!CanWrite("SetFloat")) {
        return;
    }
    const int index = ParameterFor(id, EAnimatorParameterType::FLOAT, "SetFloat");
    if (index >= 0) {
        _machine.ValueAt(index).number = value;
    }
}

void Animator::SetInteger(int id, int value)
{
    if (!CanWrite("SetInteger")) {
        return;
    }
    const int index = ParameterFor(id, EAnimatorParameterType::INT, "SetInteger");
    if (index >= 0) {
        _machine.ValueAt(index).integer = value;
    }
}

void Animator::SetTrigger(int id)
{
    if (!CanWrite("SetTrigger")) {
        return;
    }
    const int index = ParameterFor(id, EAnimatorParameterType::TRIGGER, "SetTrigger");
    if (index >= 0) {
        _machine.ValueAt(index).flag = true;
    }
}

void Animator::ResetTrigger(int id)
{
    if (!CanWrite("ResetTrigger")) {
        return;
    }
    const int index = ParameterFor(id, EAnimatorParameterType::TRIGGER, "ResetTrigger");
    if (index >= 0) {
        _machine.ValueAt(index).flag = false;
    }
}

bool Animator::GetBool(int id) const
{
    const int index = ParameterFor(id, EAnimatorParameterType::BOOL, "GetBool");
    return index >= 0 && _machine.ValueAt(index).flag;
}

float Animator::GetFloat(int id) const
{
    const int index = ParameterFor(id, EAnimatorParameterType::FLOAT, "GetFloat");
    return index >= 0 ? _machine.ValueAt(index).number : 0.0f;
}

int Animator::GetInteger(int id) const
{
    const int index = ParameterFor(id, EAnimatorParameterType::INT, "GetInteger");
    return index >= 0 ? _machine.ValueAt(index).integer : 0;
}

void Animator::Play(int stateHash, int layer, float normalizedTime)
{
    // The checks stop at the first failure, so a refused call logs one warning, not several.
    if (!CanWrite("Play") || !CheckLayer(layer, "Play")) {
        return;
    }
    const int state = StateFor(stateHash, "Play");
    if (state >= 0) {
        _machine.Play(state, normalizedTime);
    }
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTime)
{
    if (!CanWrite("CrossFade") || !CheckLayer(layer, "CrossFade")) {
        return;
    }
    const int state = StateFor(stateHash, "CrossFade");
    if (state >= 0) {
        // The false marks the duration as normalized; CrossFadeInFixedTime passes true for a
        // duration in seconds.
        _machine.CrossFade(state, normalizedDuration, false, normalizedTime);
    }
}

void Animator::CrossFadeInFixedTime(int stateHash, float durationSeconds, int layer, float normalizedTime)
{
    if (!CanWrite("CrossFadeInFixedTime") || !CheckLayer(layer, "CrossFadeInFixedTime")) {
        return;
    }
    const int state = StateFor(stateHash, "CrossFadeInFixedTime");
    if (state >= 0) {
        _machine.CrossFade(state, durationSeconds, true, normalizedTime);
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) const
{
    return CheckLayer(layer, "CurrentState") ? _machine.StateInfo(_machine.Current(), _speed) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::NextState(int layer) const
{
    // Outside a transition there is no next state to describe, so the result is a default one.
    if (!CheckLayer(layer, "NextState") || !_machine.InTransition()) {
        return {};
    }
    return _machine.StateInfo(_machine.Next(), _speed);
}

bool Animator::IsInTransition(int layer) const
{
    return CheckLayer(layer, "IsInTransition") && _machine.InTransition();
}

AnimatorTransitionInfo Animator::CurrentTransition(int layer) const
{
    return CheckLayer(layer, "CurrentTransition") ? _machine.TransitionInfo() : AnimatorTransitionInfo{};
}

void Animator::Rebind()
{
    _bindingDirty = true;
    _machine.Reset();
}

void Animator::OnEnable()
{
    // A pooled or re-shown object starts over, as if freshly made.
    _machine.Reset();
    // Objects below this one may have changed while it was disabled, so the bones are looked up
    // again.
    _bindingDirty = true;
    // With no system running, nothing is registered here; an AnimationSystem made later finds this
    // animator itself.
    if (AnimationSystem* animation = AnimationSystem::TryCurrent()) {
        animation->Register(*this);
    }
}

void Animator::OnDisable()
{
    if (AnimationSystem* animation = AnimationSystem::TryCurrent()) {
        animation->Unregister(*this);
    }
}

// Rebuilds the skeleton and, for each clip, a list giving the bone index of each channel. Both
// levels follow the controller's own order, so Sample can use a clip number and a channel number
// directly as indexes.
void Animator::BindIfNeeded()
{
    if (!_bindingDirty) {
        return;
    }
    _bindingDirty = false;
    _skeleton.Bind(Owner());
    _clipBones.clear();
    if (const AnimatorController* controller = _machine.Controller().get()) {
        for (const auto& clip : controller->Clips()) {
            std::vector<int>& bones = _clipBones.emplace_back();
            for (const AnimationClip::Channel& channel : clip->Channels()) {
                const int bone = _skeleton.FindBone(channel.bone);
                if (bone < 0) {
                    spdlog::debug("Animator on '{}': clip '{}' animates '{}', which is not under it", Owner().Name(),
                        clip->Name(), channel.bone);
                }
                // A missing bone is stored as a negative index, not left out, to keep the list in
                // step with the channels. If the second of three channels has no bone, the third
                // is still found at index 2.
                bones.push_back(bone);
            }
        }
    }
    // Sized to the skeleton, because Sample indexes these buffers with the bone numbers found
    // above.
    _from.assign(_skeleton.BoneCount(), BonePose{});
    _to.assign(_skeleton.BoneCount(), BonePose{});
}

void Animator::Advance(float seconds)
{
    if (!IsActiveAndEnabled() || !_machine.Controller()) {
        return;
    }
    // Must come before WritePose, which needs the bone tables to match the machine's controller.
    BindIfNeeded();
    std::vector<const AnimationEvent*> events;
    // The buffer is taken out of the member while in use, so an Advance called from an event
    // handler fills a different vector and does not disturb the one being delivered.
    events.swap(_eventBuffer);
    events.clear();
    // Speed scales the elapsed time: 0.5 seconds at speed 2 advances the machine by 1 second.
    _machine.Advance(static_cast<double>(seconds) * _speed, events);
    // Freezing stops only the writing of bones; time still moves and events are still delivered.
    // The pose is written before delivery, so handlers see the bones of this update.
    if (!_poseFrozen) {
        WritePose();
    }
    if (!events.empty()) {
        Deliver(events);
    }
    // Keep the buffer's capacity for the next update (unless a callback gave us a new one).
    if (_eventBuffer.empty()) {
        _eventBuffer.swap(events);
    }
}

// Fills one pose buffer from a playing state. Bit 1 of keyed means the position was sampled and
// bit 2 the rotation; a value whose bit is clear may be left from an earlier sample and must not
// be read. The controller must be set, which Advance checks.
void Animator::Sample(const Detail::AnimatorStateMachine::Playing& playing, std::vector<BonePose>& pose) const
{
    for (BonePose& bone : pose) {
        bone.keyed = 0;
    }
    const AnimatorController& controller = *_machine.Controller();
    if (playing.state < 0) {
        return;
    }
    const AnimatorState& state = controller.States()[static_cast<std::size_t>(playing.state)];
    // A state without a clip leaves all bones unkeyed, so a blend with it moves the other side
    // towards the rest pose.
    if (state.clip < 0) {
        return;
    }
    const AnimationClip& clip = *controller.Clips()[static_cast<std::size_t>(state.clip)];
    const std::vector<int>& bones = _clipBones[static_cast<std::size_t>(state.clip)];
    // Looping is decided by the state, not by the clip's own flag.
    const float t = clip.ClipTime(playing.seconds, state.loop);
    for (std::size_t c = 0; c < clip.Channels().size(); ++c) {
        const int bone = bones[c];
        if (bone < 0) {
            continue;
        }
        BonePose& out = pose[static_cast<std::size_t>(bone)];
        if (AnimationClip::SamplePosition(clip.Channels()[c], t, out.position)) {
            out.keyed |= 1;
        }
        if (AnimationClip::SampleRotation(clip.Channels()[c], t, out.rotation)) {
            out.keyed |= 2;
        }
    }
}

void Animator::WritePose()
{
    if (_skeleton.BoneCount() == 0) {
        return;
    }
    Sample(_machine.Current(), _from);
    const bool blending = _machine.InTransition();
    const float weight = _machine.BlendWeight();
    // Outside a transition the second buffer keeps old data, so the uses of it below all depend on
    // blending.
    if (blending) {
        Sample(_machine.Next(), _to);
    }
    for (std::size_t i = 0; i < _skeleton.BoneCount(); ++i) {
        const BonePose& a = _from[i];
        const BonePose& b = _to[i];
        const std::uint8_t keyed = static_cast<std::uint8_t>(a.keyed | (blending ? b.keyed : 0));
        // A bone that neither side animates is not touched and keeps whatever pose other code gave
        // it.
        if (keyed == 0) {
            continue;
        }
        const Skeleton::Bone& bone = _skeleton.GetBone(i);
        SceneObject* node = bone.node.Get();
        // The scene object may have been destroyed since the skeleton was bound.
        if (node == nullptr) {
            continue;
        }
        // A bone only one side animates blends against its rest pose.
        Vec3 position = (a.keyed & 1) ? a.position : bone.restPosition;
        Quat rotation = (a.keyed & 2) ? a.rotation : bone.restRotation;
        // If the current state keys x = 2, the next state has no position key, the rest x is 0 and
        // the weight is 0.25, the result is 1.5.
        if (blending) {
            position = glm::mix(position, (b.keyed & 1) ? b.position : bone.restPosition, weight);
            rotation = glm::normalize(glm::slerp(rotation, (b.keyed & 2) ? b.rotation : bone.restRotation, weight));
        }
        Transform& transform = node->GetTransform();
        // Writes only what was animated by either side. If one state keys position (1) and the
        // other rotation (2), the combined value is 3 and both are written; with a single bit set,
        // the other part of the transform stays as it is.
        if ((keyed & 3) == 3) {
            transform.SetLocalPose(position, rotation);
        } else if (keyed & 1) {
            transform.SetLocalPosition(position);
        } else {
            transform.SetLocalRotation(rotation);
        }
    }
}

void Animator::Deliver(const std::vector<const AnimationEvent*>& events)
{
    // Handlers may swap the controller or destroy things: hold the clips alive and check the
    // animator and each receiver again before every call.
    const std::shared_ptr<const AnimatorController> keepClips = _machine.Controller();
    const Ref<Animator> self(this);
    // Collected once for the whole batch, so a component added by a handler gets no events until a
    // later update.
    std::vector<Ref<Component>> receivers;
    SceneObject& owner = Owner();
    for (std::size_t i = 0; i < owner.ComponentCount(); ++i) {
        Component& component = owner.GetComponentAt(i);
        if (dynamic_cast<IAnimationEventReceiver*>(&component) != nullptr) {
            receivers.emplace_back(component);
        }
    }
    if (receivers.empty()) {
        spdlog::debug("Animator on '{}': clip events with no receiver", owner.Name());
        return;
    }
    // Each event reaches all receivers before the next event starts, which keeps the order in
    // which the clips raised them.
    for (const AnimationEvent* event : events) {
        for (const Ref<Component>& ref : receivers) {
            // The reference is tested first, because the member call may only be made on an
            // animator that still exists.
            if (!self || !IsActiveAndEnabled()) {
                return; // events never reach anyone once the animator stopped
            }
            Component* component = ref.Get();
            auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component);
            // The cast of a null pointer is null, so this also skips a receiver destroyed by an
            // earlier handler.
            if (receiver == nullptr) {
                continue;
            }
            // An exception derived from std::exception is logged and delivery goes on, so one
            // failing handler does not cost the others their events.
            try {
                DispatchAnimationEvent(*receiver, *event);
            } catch (const std::exception& e) {
                spdlog::error("{}.{} threw: {}", component->TypeName(), event->functionName, e.what());
            }
        }
    }
}

} // namespace Quillmont::Engine
