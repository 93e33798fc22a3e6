#pragma once

#include "game/reactions/freezing/FreezableBodyCharacterItem.h"

namespace Quillmont::Engine {
class PuppetMaster;
}

namespace Quillmont::PulpBlitz::Game {

/// The freezing body of a ragdoll character: with a puppet freezer it freezes in the
/// ragdoll's pose of the puppet's next late step. Main thread only.
class FreezableBodyPuppetCharacterItem : public FreezableBodyCharacterItem {
public:
    using FreezableBodyCharacterItem::Freeze;
    virtual void Freeze(Engine::PuppetMaster* puppet, Engine::Material* material, std::function<void()> startCallback,
        std::function<void()> finishCallback);
    virtual void Freeze(Engine::PuppetMaster* puppet, Engine::Material* material, float eForce, const Engine::Vec3& ePosition,
        float eRadius, std::function<void()> startCallback, std::function<void()> finishCallback);
};

} // namespace Quillmont::PulpBlitz::Game
