#pragma once

#include "engine/object/ObjectId.h"
#include "engine/physics/Collision.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class btCollisionDispatcher;
class btCollisionObject;

namespace Quillmont::Engine {
class Collider;
}

namespace Quillmont::Engine::PhysicsInternal {

/// Turns the contact manifolds Bullet leaves after a step into trigger enter/exit and
/// collision enter events per pair of colliders, and delivers them after the step.
///
/// A pair starts touching when a point comes within `ENTER_DISTANCE` and keeps touching while
/// Bullet keeps any point for it, so resting contacts do not flicker. A collider that leaves
/// the simulation (disabled, deactivated, destroyed) is
/// forgotten without an exit; if it comes back inside, that is a new enter.
class ContactTracker {
public:
    /// The collider a Bullet object (and compound child) stands for, or nullptr.
    using Resolver = std::function<Collider*(const btCollisionObject&, int child)>;

    static constexpr float ENTER_DISTANCE = 0.001f;
    static constexpr std::size_t MAX_CONTACTS = 4;

    explicit ContactTracker(Resolver resolver);

    /// Compares this step's touching pairs with the last step's and queues the differences.
    void Scan(btCollisionDispatcher& dispatcher);
    /// Drops every pair of `collider` silently.
    void Forget(ObjectId collider);
    /// Sends the queued events: trigger exits, then trigger enters, then collision enters,
    /// each in pair order (by the colliders' creation order; the older collider's side is
    /// told first). Clears the queue.
    void Deliver();
    /// Pairs touching after the last scan (for tests).
    [[nodiscard]] std::size_t TouchingPairCount() const { return _previous.size(); }

private:
    enum class EEvent : std::uint8_t { TRIGGER_EXIT, TRIGGER_ENTER, COLLISION_ENTER };

    // a is the collider made first (lower InstanceId), so pair order is creation order.
    struct Pair {
        ObjectId a;
        ObjectId b;
        int orderA = 0;
        int orderB = 0;
        bool trigger = false;
        float closest = 0.0f;
        std::uint8_t contactCount = 0;
        // Normals point from b towards a.
        std::array<ContactPoint, MAX_CONTACTS> contacts;
    };
    struct Event {
        EEvent kind;
        Pair pair;
    };

    void Merge();
    void Diff();
    void Send(const Event& event);
    void SendTo(Collider& receiver, Collider& other, const Event& event, bool flipNormals);

    Resolver _resolver;
    std::vector<Pair> _current;
    std::vector<Pair> _previous;
    std::vector<Event> _events;
};

} // namespace Quillmont::Engine::PhysicsInternal
