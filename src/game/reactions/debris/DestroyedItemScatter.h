#pragma once

#include "engine/scene/Component.h"

namespace Quillmont::PulpBlitz::Game {

/// Sends the pieces of a debris object flying when it appears: every rigid body below its
/// node gets one push of up to `force` metres per second, from `depth` metres below the node, reaching
/// `radius` metres (a negative depth puts the centre above the node, which throws the pieces
/// outwards rather than up).
///
/// Content: `force` [3], `radius` [2], `depth` [0.3]. Main thread only.
class DestroyedItemScatter : public Engine::Component {
public:
    void Visit(Engine::Archive& archive) override;
    void Start() override;

private:
    float _force = 3.0f;
    float _radius = 2.0f;
    float _depth = 0.3f;
};

} // namespace Quillmont::PulpBlitz::Game
