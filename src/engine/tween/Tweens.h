#pragma once

#include "engine/math/Math.h"
#include "engine/tween/ERotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenMath.h"

#include <functional>
#include <type_traits>

namespace Quillmont::Engine {

class Transform;

/// Ways to make tweens. Each new tween plays with the default ease (`OUT_QUAD`) in scaled
/// frame time and first updates at the next pass of its clock, where it reads its start
/// value. Durations are seconds of its clock (negative counts as 0; a zero-length tween
/// lands on its end at its first update). Needs a current `TweenRunner`. Main thread only.
namespace Tweens {

/// Tweens a value from what `getter` returns at the first update to `endValue`, writing
/// each step through `setter`. Not bound to anything: use `SetTarget` when the getter or
/// setter reach into an object that may be destroyed. `int` values round to nearest.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
    T endValue, float durationSeconds);

/// World position to `end` (metres).
Tween Move(Transform& node, const Vec3& end, float durationSeconds);
/// World position to where `endNode` is now; later moves of `endNode` are not followed.
Tween Move(Transform& node, const Transform& endNode, float durationSeconds);
/// Local position to `end`.
Tween LocalMove(Transform& node, const Vec3& end, float durationSeconds);
/// World rotation to the Euler angles `euler` (degrees, applied z, x, y); see `ERotateMode`.
Tween Rotate(Transform& node, const Vec3& euler, float durationSeconds, ERotateMode mode = ERotateMode::FAST);
/// Local rotation to the Euler angles `euler`; `LOCAL_AXIS_ADD` turns by `euler` about the
/// node's own axes instead.
Tween LocalRotate(Transform& node, const Vec3& euler, float durationSeconds, ERotateMode mode = ERotateMode::FAST);
/// Local scale to `end`.
Tween Scale(Transform& node, const Vec3& end, float durationSeconds);
/// Local scale to `end` on every axis.
Tween Scale(Transform& node, float end, float durationSeconds);
/// Turns the node until its forward (+Z) points at `worldPoint`, keeping `up` up.
Tween LookAt(Transform& node, const Vec3& worldPoint, float durationSeconds, const Vec3& up = Vec3(0, 1, 0));
/// One jump to `end`: lerp(start, end, ease(t)) plus world up × `heightMetres` × 4t(1 − t),
/// with t the linear progress, so the arc peaks halfway whatever the ease.
Tween Jump(Transform& node, const Vec3& end, float heightMetres, float durationSeconds);
/// One jump to where `endNode` is now.
Tween Jump(Transform& node, const Transform& endNode, float heightMetres, float durationSeconds);

/// A new, empty sequence (see `Sequence`); its ease is `LINEAR`.
Sequence CreateSequence();

} // namespace Tweens
} // namespace Quillmont::Engine
