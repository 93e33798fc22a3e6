#pragma once

#include "engine/object/Ref.h"
#include "engine/puppet/PuppetMaster.h"
#include "game/reactions/freezing/FreezableCharacterItem.h"

namespace Quillmont::PulpBlitz::Game {

/// `FreezableCharacterItem` for a puppet character: a puppet body first takes over the
/// ragdoll's pose and motion. Content, besides its base's: puppet (the `PuppetMaster`).
class FreezablePuppetCharacterItem : public FreezableCharacterItem {
public:
    using FreezableCharacterItem::Freeze;
    void Freeze(FreezableBodyCharacterItem& body, Engine::Material* material, std::function<void()> startCallback,
        std::function<void()> finishCallback) override;
    void Freeze(FreezableBodyCharacterItem& body, Engine::Material* material, float eForce, const Engine::Vec3& ePosition,
        float eRadius, std::function<void()> startCallback, std::function<void()> finishCallback) override;

    void SetPuppet(Engine::PuppetMaster* puppet) { _puppet = Engine::Ref<Engine::PuppetMaster>(puppet); }
    void Visit(Engine::Archive& archive) override;

private:
    Engine::Ref<Engine::PuppetMaster> _puppet;
};

} // namespace Quillmont::PulpBlitz::Game
