#pragma once

#include "engine/puppet/PuppetMaster.h"
#include "game/reactions/slicing/SliceableCharacterItem.h"

namespace Quillmont::PulpBlitz::Game {

/// `SliceableCharacterItem` for a puppet character: a puppet body first takes over the
/// ragdoll's pose and motion. Content, besides its base's: puppet (the `PuppetMaster`).
class SliceablePuppetCharacterItem : public SliceableCharacterItem {
public:
    using SliceableCharacterItem::Slice;
    void Slice(SliceableBodyCharacterItem* slicer, int sliceIndex, const Engine::Plane& plane, std::function<void()> callback) override;
    void Slice(SliceableBodyCharacterItem* slicer, int sliceIndex, const Engine::Plane& plane, float eForce,
        const Engine::Vec3& ePosition, float eRadius, std::function<void()> callback) override;

    void SetPuppet(Engine::PuppetMaster* puppet) { _puppet = Engine::Ref<Engine::PuppetMaster>(puppet); }
    void Visit(Engine::Archive& archive) override;

private:
    Engine::Ref<Engine::PuppetMaster> _puppet;
};

} // namespace Quillmont::PulpBlitz::Game
