/*
 * Reduces the contact manifolds of a finished step to a sorted list of touching collider pairs and
 * turns the differences from the previous step's list into events. Scan gathers the pairs, Merge
 * sorts and filters them, Diff walks both lists and queues events, and a swap then makes the new
 * list the previous one. Deliver sends the queue later, in a call of its own. Both lists must stay
 * in PairLess order, because the binary search in Merge and the parallel walk in Diff depend on
 * it. Pairs carry ids instead of pointers, since a handler may end a collider before its event is
 * sent.
 */
#include "engine/physics/internal/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/scene/SceneObject.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

namespace Quillmont::Engine::PhysicsInternal {

namespace {

// A pair is two colliders and whether it is a trigger overlap or a solid contact.
template <class P>
bool PairLess(const P& p, const P& q)
{
    // The trigger flag is compared last, so the same two colliders can hold a solid and a trigger
    // entry side by side: (3, 7, false) comes before (3, 7, true), which comes before (3, 8,
    // false).
    if (p.orderA != q.orderA) {
        return p.orderA < q.orderA;
    }
    return p.orderB != q.orderB ? p.orderB < q.orderB : p.trigger < q.trigger;
}

template <class P>
bool SamePair(const P& p, const P& q)
{
    // Distance and contact points are left out, so a pair keeps its identity from step to step
    // while its points move.
    return p.orderA == q.orderA && p.orderB == q.orderB && p.trigger == q.trigger;
}

Collider* FindCollider(ObjectId id)
{
    // The cast is unchecked, so the id must have been taken from a Collider, as the ids in pairs
    // are.
    return static_cast<Collider*>(ObjectRegistry::Get().Find(id));
}

} // namespace

ContactTracker::ContactTracker(Resolver resolver)
    : _resolver(std::move(resolver))
{
}

void ContactTracker::Scan(btCollisionDispatcher& dispatcher)
{
    _current.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        // Bullet can keep a manifold without points while only the bounding boxes overlap; that is
        // not a contact.
        if (points == 0) {
            continue;
        }
        const btCollisionObject& body0 = *manifold->getBody0();
        const btCollisionObject& body1 = *manifold->getBody1();
        const bool trigger = IsTriggerObject(body0) || IsTriggerObject(body1);
        // Points of a manifold between two single shapes all belong to one collider pair;
        // only compounds need resolving point by point.
        const bool compound = body0.getCollisionShape()->isCompound() || body1.getCollisionShape()->isCompound();
        Collider* c0 = nullptr;
        Collider* c1 = nullptr;
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            if (compound || k == 0) {
                c0 = _resolver(body0, point.m_index0);
                c1 = _resolver(body1, point.m_index1);
            }
            // For a compound this drops one point and the next is resolved afresh; for two single
            // shapes the result of point 0 stands, so it drops them all.
            if (c0 == nullptr || c1 == nullptr || c0 == c1) {
                continue;
            }
            // The collider with the lower InstanceId becomes a. If c0 has 9 and c1 has 4, c1
            // becomes a and the normal is negated, so that it still points from b towards a.
            const bool swapped = c1->InstanceId() < c0->InstanceId();
            // Bullet's normal points from body1 towards body0.
            const Vec3 normal = ToVec3(point.m_normalWorldOnB);
            const ContactPoint contact{ToVec3((point.m_positionWorldOnA + point.m_positionWorldOnB) * 0.5f),
                swapped ? -normal : normal, point.getDistance()};
            // Getting here with k > 0 means point 0 passed the checks above, so the last entry is
            // this manifold's own pair. Points beyond MAX_CONTACTS are not stored but still lower
            // the closest distance.
            if (!compound && k > 0 && !_current.empty()) {
                Pair& pair = _current.back();
                pair.closest = std::min(pair.closest, contact.separation);
                if (pair.contactCount < MAX_CONTACTS) {
                    pair.contacts[pair.contactCount++] = contact;
                }
                continue;
            }
            Pair pair;
            pair.a = swapped ? c1->Id() : c0->Id();
            pair.b = swapped ? c0->Id() : c1->Id();
            pair.orderA = swapped ? c1->InstanceId() : c0->InstanceId();
            pair.orderB = swapped ? c0->InstanceId() : c1->InstanceId();
            pair.trigger = trigger;
            pair.closest = contact.separation;
            pair.contacts[0] = contact;
            pair.contactCount = 1;
            _current.push_back(pair);
        }
    }
    // The order matters: Diff needs the sorted, filtered list, and both steps read _previous
    // before the swap replaces it.
    Merge();
    Diff();
    _previous.swap(_current);
}

void ContactTracker::Merge()
{
    // Sorting puts entries of the same pair next to each other, so one pass can join them. Two
    // entries with three points each become one with four: all of the first and one of the second.
    std::sort(_current.begin(), _current.end(), PairLess<Pair>);
    std::size_t out = 0;
    for (std::size_t i = 0; i < _current.size(); ++i) {
        if (out > 0 && SamePair(_current[out - 1], _current[i])) {
            Pair& merged = _current[out - 1];
            merged.closest = std::min(merged.closest, _current[i].closest);
            for (std::size_t c = 0; c < _current[i].contactCount && merged.contactCount < MAX_CONTACTS; ++c) {
                merged.contacts[merged.contactCount++] = _current[i].contacts[c];
            }
            continue;
        }
        // out never runs ahead of i, so compacting in place overwrites no entry that is still to
        // be read.
        _current[out++] = _current[i];
    }
    _current.resize(out);
    // A pair that touched stays touching while Bullet keeps points for it; a new pair needs
    // a point that really touches.
    std::erase_if(_current, [this](const Pair& pair) {
        // With a limit of 0.001, a pair whose closest point is at 0.004 is dropped if it is new
        // and kept if it was touching in the last step.
        if (pair.closest <= ENTER_DISTANCE) {
            return false;
        }
        return !std::binary_search(_previous.begin(), _previous.end(), pair, PairLess<Pair>);
    });
}

void ContactTracker::Diff()
{
    std::size_t i = 0;
    std::size_t j = 0;
    // Walks both sorted lists in parallel. With A, B before and B, C now, A has ended, B is passed
    // over and C is an enter.
    while (i < _previous.size() || j < _current.size()) {
        if (j == _current.size() || (i < _previous.size() && PairLess(_previous[i], _current[j]))) {
            // The end of a solid contact queues nothing; there is no exit event for collisions.
            if (_previous[i].trigger) {
                _events.push_back(Event{EEvent::TRIGGER_EXIT, _previous[i]});
            }
            ++i;
        } else if (i == _previous.size() || PairLess(_current[j], _previous[i])) {
            _events.push_back(Event{_current[j].trigger ? EEvent::TRIGGER_ENTER : EEvent::COLLISION_ENTER, _current[j]});
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
}

void ContactTracker::Forget(ObjectId collider)
{
    // Erasing keeps the remaining pairs in order, so the list needs no new sort before the next
    // scan.
    std::erase_if(_previous, [collider](const Pair& pair) { return pair.a == collider || pair.b == collider; });
}

void ContactTracker::Deliver()
{
    // Handlers cannot scan, so the queue holds still while it is sent.
    for (const EEvent kind : {EEvent::TRIGGER_EXIT, EEvent::TRIGGER_ENTER, EEvent::COLLISION_ENTER}) {
        // One pass per kind keeps the pair order that Diff queued within each kind.
        for (const Event& event : _events) {
            if (event.kind == kind) {
                Send(event);
            }
        }
    }
    _events.clear();
}

void ContactTracker::Send(const Event& event)
{
    Collider* a = FindCollider(event.pair.a);
    Collider* b = FindCollider(event.pair.b);
    if (a == nullptr || b == nullptr) {
        return;
    }
    SendTo(*a, *b, event, false);
    // The handlers just called may have destroyed either collider, so both are looked up again; if
    // one is gone, the second side is not told.
    a = FindCollider(event.pair.a);
    b = FindCollider(event.pair.b);
    if (a == nullptr || b == nullptr) {
        return;
    }
    // Stored normals point towards a, so they are flipped for b and each receiver sees normals
    // pointing towards itself.
    SendTo(*b, *a, event, true);
}

void ContactTracker::SendTo(Collider& receiver, Collider& other, const Event& event, bool flipNormals)
{
    // The receivers are the components of the collider's object and of its body's object.
    std::array<Ref<SceneObject>, 2> targets{Ref<SceneObject>(receiver.Owner()), Ref<SceneObject>()};
    // When body and collider share an object, the second target stays empty; otherwise its
    // components would be told twice.
    if (Rigidbody* body = receiver.AttachedRigidbody(); body != nullptr && &body->Owner() != &receiver.Owner()) {
        targets[1] = Ref<SceneObject>(body->Owner());
    }
    const ObjectId otherId = other.Id();

    std::array<ContactPoint, MAX_CONTACTS> contacts{};
    Collision collision;
    if (event.kind == EEvent::COLLISION_ENTER) {
        for (std::size_t i = 0; i < event.pair.contactCount; ++i) {
            contacts[i] = event.pair.contacts[i];
            if (flipNormals) {
                contacts[i].normal = -contacts[i].normal;
            }
        }
        collision.collider = Ref<Collider>(other);
        collision.rigidbody = Ref<Rigidbody>(other.AttachedRigidbody());
        // The span points into the local array, so a handler that wants the contacts after it
        // returns must copy them.
        collision.contacts = std::span<const ContactPoint>(contacts.data(), event.pair.contactCount);
    }

    for (const Ref<SceneObject>& targetRef : targets) {
        // Goes by index and checks everything again before each call, because a handler may change
        // the component list while it is being walked.
        for (std::size_t i = 0;; ++i) {
            SceneObject* target = targetRef.Get();
            Collider* otherNow = FindCollider(otherId);
            // Handlers may switch the receiver off or end the other side mid-way.
            if (target == nullptr || otherNow == nullptr || !target->ActiveInHierarchy() || i >= target->ComponentCount()) {
                break;
            }
            Component& component = target->GetComponentAt(i);
            // A std::exception from one handler is logged and the loop goes on to the next
            // component.
            try {
                switch (event.kind) {
                case EEvent::TRIGGER_ENTER:
                    component.OnTriggerEnter(*otherNow);
                    break;
                case EEvent::TRIGGER_EXIT:
                    component.OnTriggerExit(*otherNow);
                    break;
                case EEvent::COLLISION_ENTER:
                    component.OnCollisionEnter(collision);
                    break;
                }
            } catch (const std::exception& e) {
                spdlog::error("{}.{} threw: {}", component.TypeName(),
                    event.kind == EEvent::COLLISION_ENTER ? "OnCollisionEnter"
                        : event.kind == EEvent::TRIGGER_ENTER ? "OnTriggerEnter" : "OnTriggerExit",
                    e.what());
            }
        }
    }
}

} // namespace Quillmont::Engine::PhysicsInternal
