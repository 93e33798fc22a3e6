#pragma once

#include "game/reactions/burning/BurnableBodyCharacterItem.h"

namespace Quillmont::Engine {
class PuppetMaster;
}

namespace Quillmont::PulpBlitz::Game {

/// The burning body of a ragdoll character: with a puppet burner it burns in the ragdoll's
/// pose of the puppet's next late step. Main thread only.
class BurnableBodyPuppetCharacterItem : public BurnableBodyCharacterItem {
public:
    using BurnableBodyCharacterItem::Burn;
    virtual void Burn(Engine::PuppetMaster* puppet, Engine::Material* material, std::function<void()> startCallback,
        std::function<void()> finishCallback);
};

} // namespace Quillmont::PulpBlitz::Game
