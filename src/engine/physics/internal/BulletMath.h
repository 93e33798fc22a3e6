/*
 * Converts vectors, rotations and poses between the engine's glm types and Bullet's, and tests
 * Bullet values for NaN and infinity.
 */
#pragma once

#include "engine/math/Math.h"

#include <LinearMath/btTransform.h>

#include <cmath>

namespace Quillmont::Engine::PhysicsInternal {

inline btVector3 ToBt(const Vec3& v)
{
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBt(const Quat& q)
{
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBt(const Vec3& position, const Quat& rotation)
{
    return btTransform(ToBt(rotation), ToBt(position));
}

inline Vec3 ToVec3(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Quat ToQuat(const btQuaternion& q)
{
    // The constructor takes w first, whereas Bullet stores it last; passing x, y, z, w here would
    // compile and give a wrong rotation.
    return Quat(q.w(), q.x(), q.y(), q.z());
}

inline bool IsFinite(float v)
{
    return std::isfinite(v);
}

using Engine::IsFinite; // glm's vectors and rotations; Bullet's own types below

inline bool IsFinite(const btVector3& v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

inline bool IsFinite(const btTransform& t)
{
    const btMatrix3x3& b = t.getBasis();
    // Checks all twelve numbers, so one NaN in any basis row rejects the pose.
    return IsFinite(t.getOrigin()) && IsFinite(b[0]) && IsFinite(b[1]) && IsFinite(b[2]);
}

} // namespace Quillmont::Engine::PhysicsInternal
