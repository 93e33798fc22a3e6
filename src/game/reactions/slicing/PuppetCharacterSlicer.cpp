/*
 * Delays a cut until the ragdoll's pose for the frame is final. The body takes over pose and
 * motion first and is cut after that, because the cut works on the pose the body has when it
 * starts.
 */
#include "game/reactions/slicing/PuppetCharacterSlicer.h"

#include "engine/scene/SceneObject.h"
#include "game/reactions/bodies/PuppetPoseTransfer.h"

namespace Quillmont::PulpBlitz::Game {

void PuppetCharacterSlicer::Slice(Engine::PuppetMaster& puppet, const Engine::Plane& plane, int sliceId, Engine::SliceCallback callback)
{
    if (!puppet.IsActiveAndEnabled()) {
        // A puppet that no longer steps has no later pose to wait for.
        CopyBones(puppet);
        Slice(plane, sliceId, std::move(callback));
        return;
    }
    PuppetPoseTransfer::AfterNextLateStep(puppet,
        [self = Engine::Ref<PuppetCharacterSlicer>(this), puppetRef = Engine::Ref<Engine::PuppetMaster>(&puppet), plane, sliceId,
            callback = std::move(callback)]() mutable {
            PuppetCharacterSlicer* live = self.Get();
            if (live == nullptr) {
                return;
            }
            // If the puppet is gone by now, the body is cut in the pose it already has.
            if (const Engine::PuppetMaster* source = puppetRef.Get()) {
                live->CopyBones(*source);
            }
            // The repeat check happens in this call, after the wait; of two requests with one id
            // before the same step, the later is refused here.
            live->Slice(plane, sliceId, std::move(callback));
        });
}

void PuppetCharacterSlicer::CopyBones(const Engine::PuppetMaster& puppet)
{
    PuppetPoseTransfer::CopyBones(Owner(), puppet);
}

CharacterSlicer& PuppetCharacterSlicer::AddSlicerTo(Engine::SceneObject& piece) const
{
    return piece.AddComponent<PuppetCharacterSlicer>();
}

} // namespace Quillmont::PulpBlitz::Game
