#pragma once

#include <functional>

namespace Quillmont::Engine {
class Component;
class PuppetMaster;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// How the puppet freezer and burner start: the body takes over the ragdoll's pose and motion
/// of the puppet's next late step (the frame's final ragdoll pose), then `ramp` runs. A puppet
/// that no longer steps gives its pose at once; no puppet, no pose. Nothing runs once `body`
/// (the ramp component on the body's root) is gone. Main thread only.
class PuppetRampPose {
public:
    static void ThenRamp(Engine::Component& body, Engine::PuppetMaster* puppet, std::function<void()> ramp);
};

} // namespace Quillmont::PulpBlitz::Game
