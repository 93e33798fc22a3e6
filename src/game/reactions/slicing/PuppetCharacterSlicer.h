#pragma once

#include "engine/puppet/PuppetMaster.h"
#include "game/reactions/slicing/CharacterSlicer.h"

namespace Quillmont::PulpBlitz::Game {

/// The slicer of a puppet character's slicing body: before cutting, the body takes over the
/// ragdoll's pose (bones by name) and motion (bodies by their muscle's bone), after the
/// puppet's next late step, so the halves fall on from where the character was.
class PuppetCharacterSlicer : public CharacterSlicer {
public:
    using CharacterSlicer::Slice;
    /// Waits for the puppet's next late step, copies its pose and motion, then cuts.
    virtual void Slice(Engine::PuppetMaster& puppet, const Engine::Plane& plane, int sliceId, Engine::SliceCallback callback);
    /// This body at the puppet's pose and motion.
    void CopyBones(const Engine::PuppetMaster& puppet);

protected:
    CharacterSlicer& AddSlicerTo(Engine::SceneObject& piece) const override;
};

} // namespace Quillmont::PulpBlitz::Game
