#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Quillmont::Engine {

Transform* Transform::Parent() const
{
    SceneObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(const Vec3& value)
{
    _localPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& value)
{
    _localRotation = glm::normalize(value);
    MarkDirty();
}

void Transform::SetLocalScale(const Vec3& value)
{
    _localScale = value;
    MarkDirty();
}

void Transform::SetLocalPose(const Vec3& position, const Quat& rotation)
{
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    MarkDirty();
}

Vec3 Transform::Position() const
{
    return Vec3(LocalToWorld()[3]);
}

Quat Transform::Rotation() const
{
    if (_worldDirty) {
        static_cast<void>(LocalToWorld());
    }
    return _worldRotation;
}

Vec3 Transform::LossyScale() const
{
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const Vec3& value)
{
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(const Quat& value)
{
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation)
{
    const Transform* parent = Parent();
    if (parent) {
        SetLocalPose(parent->InverseTransformPoint(position), glm::inverse(parent->Rotation()) * rotation);
    } else {
        SetLocalPose(position, rotation);
    }
}

void Transform::Rotate(const Vec3& degrees, bool local)
{
    const Quat delta = EulerToQuat(degrees);
    if (local) {
        SetLocalRotation(_localRotation * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& up)
{
    SetRotation(LookRotation(worldPoint - Position(), up));
}

namespace {

// Translation * rotation * scale written out: the columns are the scaled rotation axes and the
// position, without the two full 4x4 products the general form costs on every bone write.
Mat4 ComposeLocal(const Vec3& position, const Quat& rotation, const Vec3& scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return Mat4(Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f), Vec4(position, 1.0f));
}

// Product of two affine matrices (bottom row 0 0 0 1), which every pose in the graph is:
// a quarter fewer multiplications than the general product and the same result.
Mat4 AffineProduct(const Mat4& a, const Mat4& b)
{
    const Vec3 a0(a[0]);
    const Vec3 a1(a[1]);
    const Vec3 a2(a[2]);
    const Vec3 a3(a[3]);
    Mat4 result;
    for (int i = 0; i < 3; ++i) {
        result[i] = Vec4(a0 * b[i].x + a1 * b[i].y + a2 * b[i].z, 0.0f);
    }
    result[3] = Vec4(a0 * b[3].x + a1 * b[3].y + a2 * b[3].z + a3, 1.0f);
    return result;
}

} // namespace

const Mat4& Transform::LocalToWorld() const
{
    if (_worldDirty) {
        const Mat4 local = ComposeLocal(_localPosition, _localRotation, _localScale);
        const Transform* parent = Parent();
        if (parent) {
            _localToWorld = AffineProduct(parent->LocalToWorld(), local);
            _worldRotation = glm::normalize(parent->_worldRotation * _localRotation);
            _worldStamp = std::max(_localStamp, parent->_worldStamp);
        } else {
            _localToWorld = local;
            _worldRotation = _localRotation;
            _worldStamp = _localStamp;
        }
        _worldDirty = false;
    }
    return _localToWorld;
}

namespace {
std::uint64_t g_lastStamp = 0;
}

std::uint64_t Transform::ChangeStamp() const
{
    // Any move of this node or an ancestor leaves this node dirty, so a clean node's stamp
    // is still the one computed with its matrix.
    if (_worldDirty) {
        static_cast<void>(LocalToWorld());
    }
    return _worldStamp;
}

void Transform::MarkDirty()
{
    _localStamp = ++g_lastStamp;
    MarkWorldDirty();
}

void Transform::MarkWorldDirty()
{
    // A dirty node always has dirty descendants (computing a child computes its parent first),
    // so the walk can stop there.
    if (_worldDirty) {
        return;
    }
    _worldDirty = true;
    for (std::size_t i = 0; i < _owner.ChildCount(); ++i) {
        _owner.GetChild(i).GetTransform().MarkWorldDirty();
    }
}

} // namespace Quillmont::Engine
