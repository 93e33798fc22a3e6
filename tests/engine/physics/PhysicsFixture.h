/*
 * Gives physics tests a stepped world, short builders for common objects and a recorder for
 * collision callbacks. The fixture sets frame time and physics step to the same length and creates
 * the PhysicsWorld; tests then add objects with Ground, Box and Ball and advance them with
 * RunSteps. Listeners attached through Listen write into one log owned by the fixture, so the
 * order of events between different objects can be compared, and LogOf picks out the lines of one
 * receiver.
 */
#pragma once

#include "EngineFixture.h"
#include "LogCapture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine::Testing {

// STATIC means a collider without a Rigidbody; the other two add one and differ in its kinematic
// flag.
enum class EBody { STATIC, DYNAMIC, KINEMATIC };

/// Writes every physics callback it gets into a shared log as "<tag> enter|exit|hit <other>".
class RecordingListener : public Component {
public:
    // Borrowed from the fixture by Listen. While it is null no lines are written, but collisions
    // and contacts are still recorded.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    std::vector<Collision> collisions;
    std::vector<std::vector<ContactPoint>> contacts;

    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(const Collision& collision) override
    {
        Write("hit", *collision.collider);
        collisions.push_back(collision);
        // The points are copied into a vector of their own so that a test can read them after the
        // callback has returned. Entry i here belongs to entry i of collisions.
        contacts.emplace_back(collision.contacts.begin(), collision.contacts.end());
    }

private:
    void Write(const char* what, const Collider& other)
    {
        if (log != nullptr) {
            log->push_back(tag + " " + what + " " + other.Owner().Name());
        }
    }
};

/// Moves its node by `velocity` every physics step, as game movers and physics-step tweens do.
class StepMover : public Component {
public:
    Vec3 velocity{0.0f};
    void FixedUpdate() override
    {
        Transform& t = GetTransform();
        // Under PhysicsFixture the time step is 0.02 s, so a velocity of 1 m/s moves the node 0.02
        // m per step.
        t.SetPosition(t.Position() + velocity * Time::Current().DeltaTime());
    }
};

/// A headless engine with a physics world, one 0.02 s physics step per frame.
class PhysicsFixture : public EngineFixture {
protected:
    static constexpr float STEP = 0.02f;

    PhysicsFixture()
    {
        GetClock().SetFrameSeconds(STEP);
        GetTime().SetFixedDeltaTime(STEP);
        // Created after both times are set, so the world never sees another step length.
        _physics = std::make_unique<PhysicsWorld>();
    }
    // Ends the physics world while the engine of the base fixture still exists.
    ~PhysicsFixture() override { _physics.reset(); }

    PhysicsWorld& Physics() { return *_physics; }

    /// Runs frames until `steps` physics steps have run.
    void RunSteps(int steps)
    {
        // Counts physics steps and not frames, since a frame need not run exactly one. Should a
        // frame run several, the total can pass the requested number; zero or less runs nothing.
        int done = 0;
        while (done < steps) {
            RunFrames(1);
            done += GetRuntime().GetLoop().LastStepCount();
        }
    }

    /// A static 40 x 1 x 40 box whose top is at y = `top`.
    SceneObject& Ground(float top = 0.0f)
    {
        SceneObject& ground = GetWorld().CreateObject("Ground");
        // The box is 1 m high and centred on its node, so the centre goes half a metre below the
        // top: top = 2 gives 1.5.
        ground.GetTransform().SetPosition(Vec3(0.0f, top - 0.5f, 0.0f));
        ground.AddComponent<BoxCollider>().SetSize(Vec3(40.0f, 1.0f, 40.0f));
        return ground;
    }

    // The position is the centre and size holds full edge lengths. Without a body argument a box
    // stays fixed, whereas a Ball falls.
    SceneObject& Box(const std::string& name, const Vec3& position, const Vec3& size, EBody body = EBody::STATIC)
    {
        SceneObject& object = GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize(size);
        AddBody(object, body);
        return object;
    }

    SceneObject& Ball(const std::string& name, const Vec3& position, float radius, EBody body = EBody::DYNAMIC)
    {
        SceneObject& object = GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<SphereCollider>().SetRadius(radius);
        AddBody(object, body);
        return object;
    }

    // The tag becomes the first word of each line, so give each receiver its own if LogOf is to
    // separate them.
    RecordingListener& Listen(SceneObject& object, std::string tag)
    {
        auto& listener = object.AddComponent<RecordingListener>();
        listener.log = &log;
        listener.tag = std::move(tag);
        return listener;
    }

    /// The log lines of one receiver, in order.
    [[nodiscard]] std::vector<std::string> LogOf(const std::string& tag) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log) {
            // Searching from position 0 tests for a prefix. The added space keeps the tag "a" from
            // also matching lines of "ab".
            if (line.rfind(tag + " ", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::vector<std::string> log;

private:
    static void AddBody(SceneObject& object, EBody body)
    {
        if (body != EBody::STATIC) {
            object.AddComponent<Rigidbody>().SetIsKinematic(body == EBody::KINEMATIC);
        }
    }

    std::unique_ptr<PhysicsWorld> _physics;
};

} // namespace Quillmont::Engine::Testing
