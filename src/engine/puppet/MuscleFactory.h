#pragma once

#include "engine/puppet/MuscleSettings.h"

#include <cstdint>

namespace Quillmont::Engine {

class PuppetBehaviour;
class Rigidbody;
class SceneObject;

/// Builds the scene object of one muscle body: a child of the puppet's object at the bone's
/// world pose (and scale), with its rigid body, collider, joint to the parent muscle and hit
/// receiver. Used by `PuppetMaster` when it wakes.
class MuscleFactory {
public:
    struct Request {
        const MuscleSettings* settings = nullptr;
        SceneObject* puppet = nullptr;
        SceneObject* bone = nullptr;
        Rigidbody* parentBody = nullptr;
        PuppetBehaviour* behaviour = nullptr;
        int index = 0;
        int layer = 0;
        std::uint32_t collisionGroup = 0;
    };

    /// The new muscle's body.
    static Rigidbody& Create(const Request& request);
};

} // namespace Quillmont::Engine
