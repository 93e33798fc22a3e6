/*
 * Answers ray casts, sphere casts and sphere overlaps against solid colliders, writing the results
 * into spans the caller provides. Filtering happens twice: whole objects by their combined layers
 * before any shape is tested, then the one collider the resolver names for the child that was hit.
 * Raycast uses Bullet's ray test, OverlapSphere walks the broadphase trees directly, and
 * SphereCast runs that same overlap at its start before a Bullet sweep. Accepted results pass
 * through InsertBounded, which keeps the span sorted and holds on to the smallest when it is full.
 */
#include "engine/physics/internal/QueryEngine.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ObjectTag.h"
#include "engine/physics/internal/ShapeOverlap.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine::PhysicsInternal {

namespace {

// Sweeps use at least this radius (0.1 mm); a true point sweep is a ray and reports differently.
constexpr btScalar MIN_SWEEP_RADIUS = 1e-4f;

// Ties go by creation order: the same scene answers the same way however ids were reused.
int CreationOrder(const Ref<Collider>& collider)
{
    const Collider* c = collider.Get();
    return c != nullptr ? c->InstanceId() : 0;
}

bool HitLess(const RaycastHit& x, const RaycastHit& y)
{
    // Start overlaps of a sphere cast all have distance 0, so creation order alone decides among
    // them.
    if (x.distance != y.distance) {
        return x.distance < y.distance;
    }
    return CreationOrder(x.collider) < CreationOrder(y.collider);
}

bool RefLess(const Ref<Collider>& x, const Ref<Collider>& y)
{
    return CreationOrder(x) < CreationOrder(y);
}

// Inserts into the sorted prefix out[0, count); when full, keeps the smallest.
template <class T, class Less>
void InsertBounded(std::span<T> out, int& count, const T& value, Less less)
{
    // With an empty span the full check below would hold at size 0 and read out[size - 1] before
    // the start.
    if (out.empty()) {
        return;
    }
    auto size = static_cast<std::size_t>(count);
    // When full, the last entry gives way to a smaller value. With 1, 4, 6 in three slots, 7 is
    // refused, while 3 drops the 6, moves the 4 up and leaves 1, 3, 4.
    if (size == out.size()) {
        if (!less(value, out[size - 1])) {
            return;
        }
        --size;
    }
    std::size_t at = size;
    while (at > 0 && less(value, out[at - 1])) {
        out[at] = out[at - 1];
        --at;
    }
    out[at] = value;
    count = static_cast<int>(size + 1);
}

bool Queryable(const btCollisionObject& object, LayerMask mask)
{
    // The object's layers are those of all its colliders together, so this is only a coarse test.
    // A body with colliders on layers 2 and 5 passes a mask for layer 5 alone, and a hit on its
    // layer 2 collider is then dropped by OnMask.
    return !IsTriggerObject(object) && (QueryLayers(object) & mask) != 0;
}

bool OnMask(const Collider& collider, LayerMask mask)
{
    return (LayerBit(collider.Owner().Layer()) & mask) != 0;
}

RaycastHit MakeHit(Collider& collider, const Vec3& point, const Vec3& normal, float distance)
{
    RaycastHit hit;
    hit.collider = Ref<Collider>(collider);
    hit.rigidbody = Ref<Rigidbody>(collider.AttachedRigidbody());
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    return hit;
}

Vec3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace)
{
    // A local normal is only rotated, as a direction has no position. A zero normal is returned as
    // zero instead of being divided by its length.
    btVector3 n = inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
    const btScalar length = n.length();
    return length > 0 ? ToVec3(n / length) : Vec3(0.0f);
}

int ChildOf(const btCollisionWorld::LocalShapeInfo* info)
{
    // Bullet passes the child index of a compound in m_triangleIndex. Without shape info the
    // result is -1, the same index ForEachChild gives to an object's single shape.
    return info != nullptr ? info->m_triangleIndex : -1;
}

struct RayCollector final : btCollisionWorld::RayResultCallback {
    const QueryEngine::Resolver& resolve;
    LayerMask mask;
    btVector3 from;
    btVector3 direction;
    btScalar length;
    std::span<RaycastHit> out;
    int count = 0;

    RayCollector(const QueryEngine::Resolver& r, LayerMask m, const btVector3& f, const btVector3& d, btScalar l, std::span<RaycastHit> o)
        : resolve(r)
        , mask(m)
        , from(f)
        , direction(d)
        , length(l)
        , out(o)
    {
    }

    // Replaces Bullet's own group and mask test, so a query depends on the query layers and not on
    // the collision matrix.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Queryable(*static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        Collider* collider = resolve(*result.m_collisionObject, ChildOf(result.m_localShapeInfo));
        if (collider != nullptr && OnMask(*collider, mask)) {
            // Bullet reports a fraction of the whole ray: 0.25 of a length of 8 is a distance of
            // 2. The hit point is rebuilt from that distance, so distances are true lengths only
            // if direction has length 1.
            const btScalar distance = result.m_hitFraction * length;
            InsertBounded(out, count,
                MakeHit(*collider, ToVec3(from + direction * distance),
                    WorldNormal(*result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace), distance),
                HitLess);
        }
        // The ray is never shortened: every collider along it counts.
        return m_closestHitFraction;
    }
};

// Child shapes of an object, with their world poses: the compound's children or the object.
template <class Visit>
void ForEachChild(const btCollisionObject& object, Visit&& visit)
{
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& world = object.getWorldTransform();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            visit(*compound->getChildShape(i), world * compound->getChildTransform(i), i);
        }
    } else {
        visit(*shape, world, -1);
    }
}

// Tests one child only, so overlapping one collider of a compound at the start does not hide sweep
// hits on its other children.
bool ChildOverlaps(const btCollisionObject& object, int child, const btVector3& centre, btScalar radius)
{
    bool overlaps = false;
    ForEachChild(object, [&](const btCollisionShape& shape, const btTransform& pose, int index) {
        if (index == child) {
            overlaps = SphereOverlapsShape(centre, radius, shape, pose);
        }
    });
    return overlaps;
}

// Unlike the ray collector, this one holds count by reference: the start overlaps are already in
// the span, and sweep hits must be sorted in among them.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    const QueryEngine::Resolver& resolve;
    LayerMask mask;
    btVector3 origin;
    btScalar radius;
    btScalar length;
    std::span<RaycastHit> out;
    int& count;

    SweepCollector(const QueryEngine::Resolver& r, LayerMask m, const btVector3& o, btScalar rad, btScalar l,
        std::span<RaycastHit> hits, int& c)
        : resolve(r)
        , mask(m)
        , origin(o)
        , radius(rad)
        , length(l)
        , out(hits)
        , count(c)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Queryable(*static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const btCollisionObject& object = *result.m_hitCollisionObject;
        const int child = ChildOf(result.m_localShapeInfo);
        Collider* collider = resolve(object, child);
        // Start overlaps were reported before the sweep, at distance 0.
        if (collider != nullptr && OnMask(*collider, mask) && !ChildOverlaps(object, child, origin, radius)) {
            // Despite its name, m_hitPointLocal is in world space for convex sweeps, so it is used
            // without a transform.
            InsertBounded(out, count,
                MakeHit(*collider, ToVec3(result.m_hitPointLocal),
                    WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace), result.m_hitFraction * length),
                HitLess);
        }
        // Returning the unchanged fraction keeps the sweep at full length, so colliders behind the
        // first hit are reported too.
        return m_closestHitFraction;
    }
};

template <class Visit>
void WalkTree(const btDbvtNode* node, const btDbvtVolume& volume, Visit& visit)
{
    // A parent's volume encloses those of its children, so one miss rules out the whole subtree.
    // The null check covers an empty tree.
    if (node == nullptr || !Intersect(node->volume, volume)) {
        return;
    }
    if (node->isinternal()) {
        WalkTree(node->childs[0], volume, visit);
        WalkTree(node->childs[1], volume, visit);
    } else {
        visit(*static_cast<const btCollisionObject*>(static_cast<const btDbvtProxy*>(node->data)->m_clientObject));
    }
}

// Calls visit(collider) for every queryable collider on `mask` overlapping the sphere, each once.
template <class Visit>
void ForEachOverlap(const btDbvtBroadphase& broadphase, const QueryEngine::Resolver& resolve, const btVector3& centre,
    btScalar radius, LayerMask mask, Visit&& visit)
{
    // The box around the sphere only picks candidates; SphereOverlapsShape decides for each child.
    const btDbvtVolume volume = btDbvtVolume::FromCR(centre, radius);
    auto visitObject = [&](const btCollisionObject& object) {
        if (!Queryable(object, mask)) {
            return;
        }
        ForEachChild(object, [&](const btCollisionShape& shape, const btTransform& pose, int child) {
            if (!SphereOverlapsShape(centre, radius, shape, pose)) {
                return;
            }
            if (Collider* collider = resolve(object, child); collider != nullptr && OnMask(*collider, mask)) {
                visit(*collider);
            }
        });
    };
    // Bullet keeps recently moved proxies in the first tree and settled ones in the second. A
    // proxy sits in one of them at a time, so walking both finds each object once.
    WalkTree(broadphase.m_sets[0].m_root, volume, visitObject);
    WalkTree(broadphase.m_sets[1].m_root, volume, visitObject);
}

} // namespace

QueryEngine::QueryEngine(BulletWorld& world, Resolver resolver)
    : _world(world)
    , _resolver(std::move(resolver))
{
}

int QueryEngine::Raycast(const Vec3& origin, const Vec3& direction, float length, std::span<RaycastHit> hits, LayerMask mask) const
{
    // Without a positive length there is no ray to test, and the answer is no hits.
    if (hits.empty() || length <= 0.0f) {
        return 0;
    }
    const btVector3 from = ToBt(origin);
    const btVector3 dir = ToBt(direction);
    RayCollector collector(_resolver, mask, from, dir, length, hits);
    _world.Dynamics().rayTest(from, from + dir * length, collector);
    return collector.count;
}

int QueryEngine::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float length,
    std::span<RaycastHit> hits, LayerMask mask) const
{
    if (hits.empty()) {
        return 0;
    }
    const btVector3 centre = ToBt(origin);
    // A zero or negative radius is raised to the minimum. The overlap and the sweep must share
    // this value, because the collector repeats the start test to leave out colliders already
    // reported.
    const btScalar sweepRadius = std::max(btScalar(radius), MIN_SWEEP_RADIUS);
    int count = 0;
    ForEachOverlap(_world.Broadphase(), _resolver, centre, sweepRadius, mask, [&](Collider& collider) {
        // A start overlap has no single contact point, so the point is left at zero and the normal
        // faces back along the cast.
        InsertBounded(hits, count, MakeHit(collider, Vec3(0.0f), -direction, 0.0f), HitLess);
    });
    // With a length of zero or less the start overlaps are still returned.
    if (length > 0.0f) {
        const btSphereShape sphere(sweepRadius);
        const btTransform start(btQuaternion::getIdentity(), centre);
        const btTransform end(btQuaternion::getIdentity(), centre + ToBt(direction) * length);
        SweepCollector collector(_resolver, mask, centre, sweepRadius, length, hits, count);
        _world.Dynamics().convexSweepTest(&sphere, start, end, collector, 0.0f);
    }
    return count;
}

int QueryEngine::OverlapSphere(const Vec3& centre, float radius, std::span<Ref<Collider>> colliders, LayerMask mask) const
{
    int count = 0;
    ForEachOverlap(_world.Broadphase(), _resolver, ToBt(centre), std::max(btScalar(radius), MIN_SWEEP_RADIUS), mask,
        [&](Collider& collider) { InsertBounded(colliders, count, Ref<Collider>(collider), RefLess); });
    // This is the number of colliders stored, so it never exceeds the span's size even when more
    // overlap; an empty span gives 0.
    return count;
}

float QueryEngine::Reach(const Vec3& origin) const
{
    btVector3 min;
    btVector3 max;
    _world.Broadphase().getBroadphaseAabb(min, max);
    const btVector3 o = ToBt(origin);
    // Picks the farther side of the world's bounds on each axis. With x from -10 to 30 and an
    // origin at 5, the distances are 15 and 25, so 30 is taken.
    const btVector3 far((o - min).absolute().x() > (o - max).absolute().x() ? min.x() : max.x(),
        (o - min).absolute().y() > (o - max).absolute().y() ? min.y() : max.y(),
        (o - min).absolute().z() > (o - max).absolute().z() ? min.z() : max.z());
    // The distance to the farthest corner, plus a margin of 1, is long enough to cross the whole
    // bounds in any direction.
    return (far - o).length() + 1.0f;
}

} // namespace Quillmont::Engine::PhysicsInternal
