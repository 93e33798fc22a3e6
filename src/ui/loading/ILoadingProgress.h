#pragma once

#include "engine/object/Event.h"

namespace Quillmont::Project::Game {

/// Progress of the scene load the loading screen shows. The loading scene's controller
/// implements it and is bound by it. Main thread only.
class ILoadingProgress {
public:
    virtual ~ILoadingProgress() = default;

    /// Load progress, 0..1, never decreasing, ending at exactly 1.
    Engine::Event<float> onProgress;
};

} // namespace Quillmont::Project::Game
