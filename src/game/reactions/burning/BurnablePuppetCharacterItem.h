#pragma once

#include "engine/object/Ref.h"
#include "engine/puppet/PuppetMaster.h"
#include "game/reactions/burning/BurnableCharacterItem.h"

namespace Quillmont::PulpBlitz::Game {

/// `BurnableCharacterItem` for a puppet character: a puppet body first takes over the
/// ragdoll's pose and motion. Content, besides its base's: puppet (the `PuppetMaster`).
class BurnablePuppetCharacterItem : public BurnableCharacterItem {
public:
    using BurnableCharacterItem::Burn;
    void Burn(BurnableBodyCharacterItem* body, Engine::Material* material, std::function<void()> startCallback,
        std::function<void()> finishCallback) override;

    void SetPuppet(Engine::PuppetMaster* puppet) { _puppet = Engine::Ref<Engine::PuppetMaster>(puppet); }
    void Visit(Engine::Archive& archive) override;

private:
    Engine::Ref<Engine::PuppetMaster> _puppet;
};

} // namespace Quillmont::PulpBlitz::Game
