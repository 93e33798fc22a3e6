#pragma once

#include "EngineFixture.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace Quillmont::Engine::Testing {

/// Collects what reaches an animated object: clip events, and optionally its own Update and
/// LateUpdate, so tests can check order.
class EventRecorder : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string>* log = nullptr;
    bool recordUpdates = false;

    void Update() override
    {
        if (recordUpdates) {
            log->push_back("Update");
        }
    }
    void LateUpdate() override
    {
        if (recordUpdates) {
            log->push_back("LateUpdate");
        }
    }
    void InvokeStringCallback(std::string_view value) override { log->push_back("string:" + std::string(value)); }
    void InvokeIntCallback(int value) override { log->push_back("int:" + std::to_string(value)); }
    void InvokeFloatCallback(float value) override { log->push_back("float:" + std::to_string(value)); }
    void InvokeNamedCallback(std::string_view function, const AnimationEvent& event) override
    {
        log->push_back(std::string(function) + ":" + event.stringParameter);
    }
};

/// The engine core plus an animation system; the first frame (which has no elapsed time)
/// has run, so each later frame is exactly 1/60 s unless a test changes the clock.
class AnimationFixture : public EngineFixture {
protected:
    AnimationFixture() { RunFrames(1); }

    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0))); }

    /// Builds a controller that must load; fails the test otherwise.
    static std::shared_ptr<const AnimatorController> Controller(const nlohmann::json& json)
    {
        auto result = AnimatorController::FromJson(json, "test.json");
        for (const AnimationLoadError& error : result.errors) {
            ADD_FAILURE() << error.ToString();
        }
        return result.asset;
    }

public:
    /// A clip recipe of one bone turning about X from 0 to `degrees` over `seconds`, with
    /// events given as {time, payload} string events.
    static nlohmann::json TurnClip(float seconds, float degrees, bool loop,
        const std::vector<std::pair<float, std::string>>& events = {}, const std::string& bone = "Arm")
    {
        nlohmann::json clip = {{"loop", loop},
            {"poses",
                {{{"time", 0.0}, {"bones", {{bone, {{"rotation", {0, 0, 0}}}}}}},
                    {{"time", seconds}, {"bones", {{bone, {{"rotation", {degrees, 0, 0}}}}}}}}}};
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [time, payload] : events) {
            list.push_back({{"time", time}, {"function", "InvokeStringCallback"}, {"string", payload}});
        }
        clip["events"] = list;
        return clip;
    }

protected:
    /// An object with an animator, an event recorder and one child bone per name.
    Animator& MakeAnimated(const std::shared_ptr<const AnimatorController>& controller,
        const std::vector<std::string>& bones = {"Arm"}, const std::string& name = "Character")
    {
        SceneObject& object = GetWorld().CreateObject(name);
        for (const std::string& bone : bones) {
            object.CreateChild(bone);
        }
        Animator& animator = object.AddComponent<Animator>();
        animator.SetController(controller);
        EventRecorder& recorder = object.AddComponent<EventRecorder>();
        recorder.log = &events;
        return animator;
    }

    /// The X angle of a bone, degrees.
    static float BoneAngle(const Animator& animator, const std::string& bone)
    {
        const SceneObject* node = animator.Owner().Find(bone);
        const Vec3 euler = QuatToEuler(node->GetTransform().LocalRotation());
        return euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    }

    std::vector<std::string> events;
    AnimationSystem system;
};

} // namespace Quillmont::Engine::Testing
