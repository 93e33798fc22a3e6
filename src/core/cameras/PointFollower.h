#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::Tools {

/// Keeps its node on a target: every frame, after all updates, copies the target's world
/// position and rotation. Content field: targetTransform.
class PointFollower : public Engine::Component {
public:
    [[nodiscard]] Engine::SceneObject* GetTargetTransform() const { return _targetTransform.Get(); }
    void SetTargetTransform(Engine::SceneObject* target) { _targetTransform = target; }

    void LateUpdate() override;
    void Visit(Engine::Archive& archive) override;

private:
    Engine::Ref<Engine::SceneObject> _targetTransform;
};

} // namespace Quillmont::Tools
