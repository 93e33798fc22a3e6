#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::Tools {

/// A convenient base for components handed out by a `SimplePoolManager`: switches its object
/// and moves its node. Content field: sceneObject (defaults to its own object).
class BaseSimplePoolItem : public Engine::Component {
public:
    /// The object shown and hidden: the authored one, else its own.
    [[nodiscard]] Engine::SceneObject& GetSceneObject() const;
    /// Switches its scene object on or off.
    void SetVisible(bool value);
    /// Moves its node under `root` (null: a root of its scene); `worldPositionStays` keeps the
    /// world pose, false keeps the local values.
    void SetParent(Engine::SceneObject* root, bool worldPositionStays);

    void Visit(Engine::Archive& archive) override;

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
};

} // namespace Quillmont::Tools
