#pragma once

#include "engine/puppet/PuppetMaster.h"

#include <functional>

namespace Quillmont::Engine {
class SceneObject;
class Transform;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// A reaction body taking over a ragdoll's last pose and motion, so that it goes on from where
/// the character was: bones by name, bodies by the name of their muscle's target. Used by the
/// slicing, freezing and burning bodies of puppet characters. Main thread only.
class PuppetPoseTransfer {
public:
    /// Runs `action` once, after the puppet's next late step (on the frame's final ragdoll
    /// pose). Dropped when the puppet goes first.
    static void AfterNextLateStep(Engine::PuppetMaster& puppet, std::function<void()> action);
    /// `body` at the puppet's target root, then `CopyBonesPositions` and
    /// `CopyRigidbodiesProperties`.
    static void CopyBones(Engine::SceneObject& body, const Engine::PuppetMaster& puppet);
    /// Every node under `target` (itself first, in subtree order) takes the world position and
    /// rotation of the first node under `source` with its name; unmatched nodes stay.
    static void CopyBonesPositions(Engine::SceneObject& target, const Engine::SceneObject& source);
    /// Every rigid body under `target` takes mass, drag, angular drag, velocity and angular
    /// velocity from the first muscle whose target has its object's name.
    static void CopyRigidbodiesProperties(Engine::SceneObject& target, const Engine::PuppetMaster& puppet);
};

} // namespace Quillmont::PulpBlitz::Game
