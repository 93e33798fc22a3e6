/*
 * Builds tweens for plain values and for scene nodes and registers them with the current runner.
 * Plain properties become a getter and setter pair, while jumps, look-at turns and added rotations
 * use a startup function that captures the start state and an apply function that computes the
 * pose from it. Those two share a small heap state, since they are separate closures that outlive
 * the factory call. Node closures hold a Ref rather than a pointer, and the tween is bound to the
 * owner's id, so it ends when that object is destroyed.
 */
#include "engine/tween/Tweens.h"

#include "engine/object/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CustomTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <memory>

namespace Quillmont::Engine::Tweens {

namespace {

// Duration and target are set before ownership moves to the runner. A negative duration becomes
// zero, and such a tween, unless endless, completes on the first step that reaches its start.
TweenId Register(std::unique_ptr<Detail::TweenCore> core, float durationSeconds, ObjectId target)
{
    core->durationSeconds = std::max(0.0f, durationSeconds);
    core->target = target;
    return TweenRunner::Current().Add(std::move(core));
}

// The getter is stored, not called, so the start value is not fixed at creation. A tween made now
// with a delay begins from wherever the value is when the delay ends.
template <TweenValue T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float durationSeconds, ObjectId target)
{
    auto core = std::make_unique<Detail::ValueTween<T>>(std::move(getter), std::move(setter), end);
    return Tween(Register(std::move(core), durationSeconds, target));
}

Tween MakeCustom(std::function<void(bool)> startup, Detail::CustomTween::Apply apply, float durationSeconds, ObjectId target)
{
    auto core = std::make_unique<Detail::CustomTween>(std::move(startup), std::move(apply));
    return Tween(Register(std::move(core), durationSeconds, target));
}

// Node tweens hold the node's object by handle; the runner never calls them once it is gone
// (the tween is bound to it), and the null checks only guard against misuse.
template <class Read>
auto NodeGetter(const Ref<SceneObject>& node, Read read)
{
    // Captures are copies because the closure runs long after this function returns. The decltype
    // expression is not evaluated, so it names the value type for the fallback without touching
    // the null object.
    return [node, read]() {
        SceneObject* object = node.Get();
        return object != nullptr ? read(object->GetTransform()) : decltype(read(object->GetTransform())){};
    };
}

template <class Value, class Write>
auto NodeSetter(const Ref<SceneObject>& node, Write write)
{
    // Value cannot be deduced from the arguments, so callers name it, as in NodeSetter with Vec3.
    return [node, write](Value value) {
        if (SceneObject* object = node.Get()) {
            write(object->GetTransform(), value);
        }
    };
}

// The local flag picks the same space for reading and writing; mixing the two would make a node
// under a rotated parent jump on its first update.
Tween RotateTween(Transform& node, const Vec3& euler, float durationSeconds, ERotateMode mode, bool local)
{
    const Ref<SceneObject> ref(node.Owner());
    const ObjectId target = node.Owner().Id();
    switch (mode) {
    case ERotateMode::FAST:
        // Both ends are orientations, so Euler ends a full turn apart are equivalent and the extra
        // turn is not played.
        return MakeValue<Quat>(
            NodeGetter(ref, [local](const Transform& t) { return local ? t.LocalRotation() : t.Rotation(); }),
            NodeSetter<Quat>(ref, [local](Transform& t, const Quat& q) { local ? t.SetLocalRotation(q) : t.SetRotation(q); }),
            EulerToQuat(euler), durationSeconds, target);
    case ERotateMode::FAST_BEYOND_360:
        // The three angles are interpolated as plain numbers, so whole turns survive: from 0 to
        // 720 with linear easing, the halfway value is 360.
        return MakeValue<Vec3>(
            NodeGetter(ref, [local](const Transform& t) { return local ? t.LocalEulerAngles() : t.EulerAngles(); }),
            NodeSetter<Vec3>(ref, [local](Transform& t, const Vec3& e) { local ? t.SetLocalEulerAngles(e) : t.SetEulerAngles(e); }),
            euler, durationSeconds, target);
    case ERotateMode::LOCAL_AXIS_ADD: {
        // Written by the startup closure and read by the apply closure; it holds the identity
        // rotation until then.
        auto base = std::make_shared<Quat>(1.0f, 0.0f, 0.0f, 0.0f);
        return MakeCustom(
            [ref, base, local](bool) {
                if (SceneObject* object = ref.Get()) {
                    const Transform& t = object->GetTransform();
                    *base = local ? t.LocalRotation() : t.Rotation();
                }
            },
            [ref, base, euler, local](float eased, float, int cycleIndex) {
                if (SceneObject* object = ref.Get()) {
                    // Multiplying on the right turns about the node's own starting axes. The angle
                    // is rebuilt from the base on each call, so errors do not build up and time
                    // can run backwards. With a Y of 90, cycleIndex 2 and eased 0.5, the turn is
                    // 225.
                    const Quat q = *base * EulerToQuat(euler * (static_cast<float>(cycleIndex) + eased));
                    local ? object->GetTransform().SetLocalRotation(q) : object->GetTransform().SetRotation(q);
                }
            },
            durationSeconds, target);
    }
    }
    // Reached when mode matches none of the cases; the default handle has a null id, so it reads
    // as inactive.
    return {};
}

// World-space ends of a jump, filled in at startup and read on each update through a shared
// pointer.
struct JumpState {
    Vec3 start{0.0f};
    Vec3 end{0.0f};
};

} // namespace

// The type_identity_t wrappers keep the callables out of deduction, so T comes from endValue alone
// and lambdas convert to std::function.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
    T endValue, float durationSeconds)
{
    // A null target counts as alive, so the tween keeps calling both functions until it ends.
    // Whatever they capture must last that long, unless SetTarget binds the tween to an object.
    return MakeValue<T>(std::move(getter), std::move(setter), endValue, durationSeconds, ObjectId{});
}

// The template body is in this source file, so other files can link only against the kinds
// instantiated here. A type added to TweenValue needs its own line.
template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween To<Vec4>(std::function<Vec4()>, std::function<void(Vec4)>, Vec4, float);
template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween To<Quat>(std::function<Quat()>, std::function<void(Quat)>, Quat, float);

Tween Move(Transform& node, const Vec3& end, float durationSeconds)
{
    const Ref<SceneObject> ref(node.Owner());
    return MakeValue<Vec3>(NodeGetter(ref, [](const Transform& t) { return t.Position(); }),
        NodeSetter<Vec3>(ref, [](Transform& t, const Vec3& p) { t.SetPosition(p); }), end, durationSeconds,
        node.Owner().Id());
}

Tween Move(Transform& node, const Transform& endNode, float durationSeconds)
{
    // The end position is read once, now; later movement of endNode is not followed.
    return Move(node, endNode.Position(), durationSeconds);
}

Tween LocalMove(Transform& node, const Vec3& end, float durationSeconds)
{
    const Ref<SceneObject> ref(node.Owner());
    return MakeValue<Vec3>(NodeGetter(ref, [](const Transform& t) { return t.LocalPosition(); }),
        NodeSetter<Vec3>(ref, [](Transform& t, const Vec3& p) { t.SetLocalPosition(p); }), end, durationSeconds,
        node.Owner().Id());
}

Tween Rotate(Transform& node, const Vec3& euler, float durationSeconds, ERotateMode mode)
{
    return RotateTween(node, euler, durationSeconds, mode, false);
}

Tween LocalRotate(Transform& node, const Vec3& euler, float durationSeconds, ERotateMode mode)
{
    return RotateTween(node, euler, durationSeconds, mode, true);
}

Tween Scale(Transform& node, const Vec3& end, float durationSeconds)
{
    const Ref<SceneObject> ref(node.Owner());
    return MakeValue<Vec3>(NodeGetter(ref, [](const Transform& t) { return t.LocalScale(); }),
        NodeSetter<Vec3>(ref, [](Transform& t, const Vec3& s) { t.SetLocalScale(s); }), end, durationSeconds,
        node.Owner().Id());
}

Tween Scale(Transform& node, float end, float durationSeconds)
{
    return Scale(node, Vec3(end), durationSeconds);
}

Tween LookAt(Transform& node, const Vec3& worldPoint, float durationSeconds, const Vec3& up)
{
    const Ref<SceneObject> ref(node.Owner());
    // First is the start rotation and second the facing one, both set at startup.
    auto ends = std::make_shared<std::pair<Quat, Quat>>();
    return MakeCustom(
        [ref, ends, worldPoint, up](bool) {
            if (SceneObject* object = ref.Get()) {
                const Transform& t = object->GetTransform();
                ends->first = t.Rotation();
                // The direction is taken from the node's position at startup. If the node moves
                // during the turn, the end rotation is not recomputed.
                ends->second = LookRotation(worldPoint - t.Position(), up);
            }
        },
        [ref, ends](float eased, float, int) {
            if (SceneObject* object = ref.Get()) {
                object->GetTransform().SetRotation(Detail::TweenMath<Quat>::Lerp(ends->first, ends->second, eased));
            }
        },
        durationSeconds, node.Owner().Id());
}

Tween Jump(Transform& node, const Vec3& end, float heightMetres, float durationSeconds)
{
    const Ref<SceneObject> ref(node.Owner());
    auto state = std::make_shared<JumpState>();
    return MakeCustom(
        [ref, state, end](bool relative) {
            if (SceneObject* object = ref.Get()) {
                state->start = object->GetTransform().Position();
                // A relative end is an offset from the start: from x 2 with an end of 3, the jump
                // lands at x 5.
                state->end = relative ? state->start + end : end;
            }
        },
        [ref, state, heightMetres](float eased, float linear, int cycleIndex) {
            if (SceneObject* object = ref.Get()) {
                Vec3 position = Detail::TweenMath<Vec3>::Lerp(state->start, state->end, eased);
                // Shifts the path by whole jumps. With x from 0 to 3, eased 0.5 and cycleIndex 2,
                // the 1.5 from the interpolation becomes 7.5.
                position = Detail::TweenMath<Vec3>::Offset(position, state->start, state->end, cycleIndex);
                // A parabola that is zero at both ends and peaks at the full height halfway: a
                // height of 2 adds 1.5 at a quarter and 2 at a half. It uses linear progress, so
                // easing changes the travel but not the timing of the arc.
                position.y += heightMetres * 4.0f * linear * (1.0f - linear);
                object->GetTransform().SetPosition(position);
            }
        },
        durationSeconds, node.Owner().Id());
}

Tween Jump(Transform& node, const Transform& endNode, float heightMetres, float durationSeconds)
{
    return Jump(node, endNode.Position(), heightMetres, durationSeconds);
}

Sequence CreateSequence()
{
    // Skips Register because a sequence computes its own duration and starts without a target.
    return Sequence(TweenRunner::Current().Add(std::make_unique<Detail::SequenceCore>()));
}

} // namespace Quillmont::Engine::Tweens
