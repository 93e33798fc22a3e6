#pragma once

#include "engine/object/Ref.h"
#include "game/reactions/ramps/BaseCharacterMaterialRamp.h"

#include <functional>
#include <span>
#include <utility>

namespace Quillmont::Engine {
class BaseRenderer;
class Component;
class Material;
class PuppetMaster;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// How the puppet freezer and burner start: the body takes over the ragdoll's pose and motion
/// of the puppet's next late step (the frame's final ragdoll pose), then `ramp` runs. A puppet
/// that no longer steps gives its pose at once; no puppet, no pose. Nothing runs once `body`
/// (the ramp component on the body's root) is gone. Main thread only.
class PuppetRampPose {
public:
    static void ThenRamp(Engine::Component& body, Engine::PuppetMaster* puppet, std::function<void()> ramp);

    /// The ramp's plain entry (`CharacterFreezer::Freeze`, `CharacterBurner::Burn`).
    template <class TRamp>
    using RampEntry = void (TRamp::*)(std::span<const Engine::Ref<Engine::BaseRenderer>>, Engine::Material*,
        std::function<void()>, std::function<void()>);

    /// `entry` of `ramp` on `renderers` with `material` once the body has the puppet's pose,
    /// the renderers and the material held until then.
    template <class TRamp>
    static void ThenRamp(TRamp& ramp, Engine::PuppetMaster* puppet, std::span<const Engine::Ref<Engine::BaseRenderer>> renderers,
        Engine::Material* material, std::function<void()> startCallback, std::function<void()> finishCallback,
        RampEntry<TRamp> entry)
    {
        ThenRamp(ramp, puppet,
            [&ramp, entry, list = RampRenderers(renderers.begin(), renderers.end()), kept = Engine::Ref<Engine::Material>(material),
                startCallback = std::move(startCallback), finishCallback = std::move(finishCallback)]() mutable {
                (ramp.*entry)(list, kept.Get(), std::move(startCallback), std::move(finishCallback));
            });
    }
};

} // namespace Quillmont::PulpBlitz::Game
