#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace Quillmont::Engine {

class SceneObject;

/// The pose of one scene object relative to its parent. World values are cached and
/// recomputed when the object or an ancestor moves.
class Transform {
public:
    explicit Transform(SceneObject& owner)
        : _owner(owner)
    {
    }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] SceneObject& Owner() const { return _owner; }
    [[nodiscard]] Transform* Parent() const;

    [[nodiscard]] const Vec3& LocalPosition() const { return _localPosition; }
    [[nodiscard]] const Quat& LocalRotation() const { return _localRotation; }
    [[nodiscard]] const Vec3& LocalScale() const { return _localScale; }
    [[nodiscard]] Vec3 LocalEulerAngles() const { return QuatToEuler(_localRotation); }
    void SetLocalPosition(const Vec3& value);
    void SetLocalRotation(const Quat& value);
    void SetLocalScale(const Vec3& value);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation);

    [[nodiscard]] Vec3 Position() const;
    [[nodiscard]] Quat Rotation() const;
    [[nodiscard]] Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    [[nodiscard]] Vec3 LossyScale() const;
    void SetPosition(const Vec3& value);
    void SetRotation(const Quat& value);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    [[nodiscard]] Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    [[nodiscard]] Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    [[nodiscard]] Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    /// Turns the object so that +Z points along `direction`, keeping +Y up.
    void SetForward(const Vec3& direction) { SetRotation(LookRotation(direction)); }
    /// Rotates by Euler degrees about the local axes (`local`) or the world axes.
    void Rotate(const Vec3& degrees, bool local = true);
    void LookAt(const Vec3& worldPoint, const Vec3& up = Vec3(0, 1, 0));

    [[nodiscard]] const Mat4& LocalToWorld() const;
    [[nodiscard]] Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    [[nodiscard]] Vec3 TransformPoint(const Vec3& p) const { return Vec3(LocalToWorld() * Vec4(p, 1)); }
    [[nodiscard]] Vec3 TransformDirection(const Vec3& d) const { return Rotation() * d; }
    [[nodiscard]] Vec3 TransformVector(const Vec3& v) const { return Vec3(LocalToWorld() * Vec4(v, 0)); }
    [[nodiscard]] Vec3 InverseTransformPoint(const Vec3& p) const { return Vec3(WorldToLocal() * Vec4(p, 1)); }
    [[nodiscard]] Vec3 InverseTransformDirection(const Vec3& d) const
    {
        return glm::inverse(Rotation()) * d;
    }

    /// Grows whenever this object or an ancestor is moved; a body compares it with the stamp
    /// it saw after its own last write to tell that game code teleported it.
    [[nodiscard]] std::uint64_t ChangeStamp() const;

    /// Called by the scene graph when the parent changes.
    void MarkDirty();

private:
    void MarkWorldDirty();

    SceneObject& _owner;
    Vec3 _localPosition{0.0f};
    Quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 _localScale{1.0f};
    mutable Mat4 _localToWorld{1.0f};
    // World rotation kept with the matrix: reading it is frequent (bodies, puppets, movers),
    // and walking the parents each time was a large share of a frame.
    mutable Quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The largest stamp along the parent chain, kept with the matrix: bodies and colliders
    // read it every physics step, and walking the parents each time showed in profiles.
    mutable std::uint64_t _worldStamp = 0;
    mutable bool _worldDirty = true;
    std::uint64_t _localStamp = 0;
};

} // namespace Quillmont::Engine
