#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/reactions/slicing/MeshSlicer.h"

namespace Quillmont::PulpBlitz::Game {

/// Scenery that shows itself already cut (a halved melon on a counter): when it starts, its
/// slicer cuts it along world right through its node, the halves are kept under `transform`
/// and `sceneObject` (the whole one) is hidden.
///
/// Content: sceneObject, transform (its own when left out), slicer. Main thread only.
class FakeSlicingObject : public Engine::Component {
public:
    void Start() override;
    virtual void Slice();
    virtual void SliceByPlane(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback);

    void Visit(Engine::Archive& archive) override;
    void Validate(Engine::ComponentValidation& validation) const override;

private:
    [[nodiscard]] Engine::SceneObject& Node() const;

    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::SceneObject> _transform;
    Engine::Ref<MeshSlicer> _slicer;
};

} // namespace Quillmont::PulpBlitz::Game
