/*
 * Holds a body's ramp back until the ragdoll's pose has been copied onto the body, and guards the
 * wait against either object going away.
 */
#include "game/reactions/rampedbodies/PuppetRampPose.h"

#include "engine/object/Ref.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/scene/Component.h"
#include "game/reactions/bodies/PuppetPoseTransfer.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game {

void PuppetRampPose::ThenRamp(Engine::Component& body, Engine::PuppetMaster* puppet, std::function<void()> ramp)
{
    // An inactive puppet has no next late step to wait for, so the ramp runs inside this call.
    if (puppet == nullptr || !puppet->IsActiveAndEnabled()) {
        if (puppet != nullptr) {
            PuppetPoseTransfer::CopyBones(body.Owner(), *puppet);
        }
        ramp();
        return;
    }
    PuppetPoseTransfer::AfterNextLateStep(*puppet,
        [self = Engine::Ref<Engine::Component>(&body), puppetRef = Engine::Ref<Engine::PuppetMaster>(puppet),
            ramp = std::move(ramp)] {
            Engine::Component* live = self.Get();
            if (live == nullptr) {
                return;
            }
            // A puppet gone during the wait costs only the pose; the ramp still runs.
            if (const Engine::PuppetMaster* source = puppetRef.Get()) {
                PuppetPoseTransfer::CopyBones(live->Owner(), *source);
            }
            ramp();
        });
}

} // namespace Quillmont::PulpBlitz::Game
