/*
 * Copies a target's world position and rotation onto its own node in the late update; without a
 * live target the node stays where it is.
 */
#include "core/cameras/PointFollower.h"

#include "engine/asset/Archive.h"

namespace Quillmont::Tools {

void PointFollower::LateUpdate()
{
    if (Engine::SceneObject* target = _targetTransform.Get()) {
        const Engine::Transform& from = target->GetTransform();
        GetTransform().SetPositionAndRotation(from.Position(), from.Rotation());
    }
}

void PointFollower::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("targetTransform", _targetTransform);
}

} // namespace Quillmont::Tools
