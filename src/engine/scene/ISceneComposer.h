#pragma once

namespace Quillmont::Engine {

class Scene;

/// Composes and tears down whatever a scene needs beyond its objects (its DI context).
/// The scene manager calls it at the fixed points of a scene switch.
class ISceneComposer {
public:
    virtual ~ISceneComposer() = default;
    /// The scene's objects exist, held (no `Awake` yet).
    virtual void Compose(Scene& scene) = 0;
    /// Before the scene's objects are destroyed.
    virtual void TearDown(Scene& scene) = 0;
};

} // namespace Quillmont::Engine
