// The reference physics scene stepped through our layer and through raw Bullet, side by side:
// 20 ragdolls of 11 bodies with joints on a ground box among 50 static boxes, plus 30 sphere
// sweeps (16 hits each) and 200 rays per step. Both sides build the same bodies, shapes and
// constraints from one table, reset every 150 steps so that each measures the same falls.
// Counters report heap allocations (ours and Bullet's) per step and during the sweeps.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/VirtualClock.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

// Counts allocations only, as frees leave it unchanged. Readers take the difference of two loads
// around the work they measure, so the absolute value, which includes start-up, does not matter.
// Relaxed order is enough because no other data is published through it.
std::atomic<long> g_allocations{0};

// Shared by operator new and by Bullet's allocator hook, so both kinds of allocation land in one
// counter. A size of 0 becomes 1 because malloc(0) may return null, which operator new would take
// for exhausted memory and throw.
void* CountedMalloc(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

// Kept out of line: inlined into a replaced operator delete, GCC pairs the free() with the
// new-expression it can see and reports a mismatch that is not there.
[[gnu::noinline]] void CountedFree(void* memory)
{
    std::free(memory);
}

} // namespace

// Replaces the global operator for the whole program. The standard library's array form forwards
// to it, so new[] and the containers are counted as well.
void* operator new(std::size_t size)
{
    if (void* memory = CountedMalloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    CountedFree(memory);
}
// The sized form is replaced along with the plain one, so memory from CountedMalloc goes back
// through free whichever form the compiler picks.
void operator delete(void* memory, std::size_t) noexcept
{
    CountedFree(memory);
}

namespace {

using namespace Quillmont::Engine;

constexpr float STEP = 0.02f;
// At 0.02 s a step, 150 steps are 3 s of simulated fall.
constexpr int STEPS_PER_DROP = 150;
constexpr int RAGDOLLS = 20;
constexpr int STATIC_BOXES = 50;
// The counter name allocs_in_30_sweeps spells this value out, so change both together.
constexpr int SWEEPS = 30;
constexpr int RAYS = 200;

enum class EShape { BOX, CAPSULE_X, CAPSULE_Y };
enum class EJoint { NONE, CONE, HINGE };

// One row of the table both scenes build from. Positions and anchors share the ragdoll's origin,
// so each scene derives its own local joint frames from them.
struct Part {
    Vec3 position; // relative to the ragdoll's origin
    EShape shape;
    Vec3 size; // box: edges; capsule: radius, full height
    // Index of the row this part hangs on, or -1 for the root. It must be lower than the part's
    // own index, because both Drop methods fill bodies[] in row order and read bodies[parent]
    // while building the child.
    int parent;
    EJoint joint;
    Vec3 anchor; // relative to the ragdoll's origin
    Vec3 axis;   // world
};

// Anchors lie between the two parts they join: row 4 at x -0.68 hangs on row 3 at x -0.36, and its
// anchor is at -0.52. Rows with EJoint::NONE leave anchor and axis zero, and neither is read for
// them.
const std::array<Part, 11> RAGDOLL{{
    {{0.0f, 1.0f, 0.0f}, EShape::BOX, {0.35f, 0.2f, 0.2f}, -1, EJoint::NONE, {}, {}},
    {{0.0f, 1.3f, 0.0f}, EShape::BOX, {0.35f, 0.35f, 0.2f}, 0, EJoint::CONE, {0.0f, 1.11f, 0.0f}, {0.0f, 1.0f, 0.0f}},
    {{0.0f, 1.66f, 0.0f}, EShape::CAPSULE_Y, {0.11f, 0.3f, 0.0f}, 1, EJoint::CONE, {0.0f, 1.49f, 0.0f}, {0.0f, 1.0f, 0.0f}},
    {{-0.36f, 1.4f, 0.0f}, EShape::CAPSULE_X, {0.06f, 0.3f, 0.0f}, 1, EJoint::CONE, {-0.2f, 1.4f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
    {{-0.68f, 1.4f, 0.0f}, EShape::CAPSULE_X, {0.05f, 0.3f, 0.0f}, 3, EJoint::HINGE, {-0.52f, 1.4f, 0.0f}, {0.0f, 0.0f, 1.0f}},
    {{0.36f, 1.4f, 0.0f}, EShape::CAPSULE_X, {0.06f, 0.3f, 0.0f}, 1, EJoint::CONE, {0.2f, 1.4f, 0.0f}, {1.0f, 0.0f, 0.0f}},
    {{0.68f, 1.4f, 0.0f}, EShape::CAPSULE_X, {0.05f, 0.3f, 0.0f}, 5, EJoint::HINGE, {0.52f, 1.4f, 0.0f}, {0.0f, 0.0f, 1.0f}},
    {{-0.1f, 0.66f, 0.0f}, EShape::CAPSULE_Y, {0.08f, 0.44f, 0.0f}, 0, EJoint::CONE, {-0.1f, 0.89f, 0.0f}, {0.0f, -1.0f, 0.0f}},
    {{-0.1f, 0.22f, 0.0f}, EShape::CAPSULE_Y, {0.07f, 0.42f, 0.0f}, 7, EJoint::HINGE, {-0.1f, 0.44f, 0.0f}, {1.0f, 0.0f, 0.0f}},
    {{0.1f, 0.66f, 0.0f}, EShape::CAPSULE_Y, {0.08f, 0.44f, 0.0f}, 0, EJoint::CONE, {0.1f, 0.89f, 0.0f}, {0.0f, -1.0f, 0.0f}},
    {{0.1f, 0.22f, 0.0f}, EShape::CAPSULE_Y, {0.07f, 0.42f, 0.0f}, 9, EJoint::HINGE, {0.1f, 0.44f, 0.0f}, {1.0f, 0.0f, 0.0f}},
}};

// Limits are in degrees. OurScene passes them on as they are, while RawScene converts them with
// glm::radians.
constexpr float TWIST = 20.0f;
constexpr float SWING = 45.0f;
constexpr float HINGE_MIN = 0.0f;
constexpr float HINGE_MAX = 120.0f;

// The column is index % 5 and the row index / 5. Index 7 gives column 2, row 1 and height step 1,
// so the origin is (0, 0.35, -1.25).
Vec3 RagdollOrigin(int index)
{
    // A 5 x 4 grid, slightly raised and tipped so that they fall over.
    return {static_cast<float>(index % 5) * 2.5f - 5.0f, 0.3f + 0.05f * static_cast<float>(index % 3),
        static_cast<float>(index / 5) * 2.5f - 3.75f};
}

Vec3 StaticBoxPosition(int index)
{
    // A multiplicative hash scatters the boxes the same way on every run and in both scenes;
    // unsigned overflow wraps by definition. Index 1 gives h = 2654435761, so h % 2400 = 2161 and
    // x = 9.61, while h / 2400 = 1106014 leaves 14 and z = -9.86. Overall x stays within -12 to
    // 11.99 and z within -10 to 9.99.
    const unsigned h = static_cast<unsigned>(index) * 2654435761u;
    return {static_cast<float>(h % 2400u) / 100.0f - 12.0f, 0.5f, static_cast<float>((h / 2400u) % 2000u) / 100.0f - 10.0f};
}

Vec3 SweepOrigin(int index)
{
    // Starts left of the box field, whose centres begin at x = -12, and the 28 unit sweep ends at
    // x = 14 beyond it. The lowest sphere, of radius 0.2 at height 0.3, clears the ground's top at
    // 0 by 0.1.
    return {-14.0f, 0.3f + 0.1f * static_cast<float>(index % 10), static_cast<float>(index) * 0.7f - 10.0f};
}

Vec3 RayOrigin(int index)
{
    // A grid of 20 columns by 10 rows. Each ray starts at height 6 and is 10 long, so it ends at
    // -4, below the ground box.
    return {static_cast<float>(index % 20) * 1.2f - 12.0f, 6.0f, static_cast<float>(index / 20) * 2.0f - 10.0f};
}

// Builds a rotation whose x axis is the given axis; y and z are any perpendicular pair, but the
// same pair for both scenes. The axis must not be zero, since normalizing it would give NaN;
// callers skip rows without a joint.
Quat JointFrame(const Vec3& axis)
{
    const Vec3 x = glm::normalize(axis);
    // The helper must not be parallel to x, or the projection below would leave a zero vector. For
    // the axis (0, 1, 0) it switches to (1, 0, 0), which gives y = (1, 0, 0) and z = (0, 0, -1).
    const Vec3 helper = std::abs(x.y) < 0.9f ? Vec3(0.0f, 1.0f, 0.0f) : Vec3(1.0f, 0.0f, 0.0f);
    const Vec3 y = glm::normalize(helper - x * glm::dot(helper, x));
    // Taking z as x cross y keeps the matrix right-handed, so it is a pure rotation that a
    // quaternion can represent.
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

// ---------------------------------------------------------------------------------------------
// Our layer.

class OurScene {
public:
    OurScene()
        : _runtime(std::make_unique<VirtualClock>(), 0)
    {
        SceneObject& ground = _runtime.GetWorld().CreateObject("Ground");
        ground.GetTransform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
        // The size is given as full edges, and with the centre at -0.5 the top face lies at height
        // 0. RawScene states the same box as half extents of 20, 0.5 and 20.
        ground.AddComponent<BoxCollider>().SetSize(Vec3(40.0f, 1.0f, 40.0f));
        for (int i = 0; i < STATIC_BOXES; ++i) {
            SceneObject& box = _runtime.GetWorld().CreateObject("Box");
            box.GetTransform().SetPosition(StaticBoxPosition(i));
            // Keeps the collider's default size. The raw counterpart is a unit cube, so the scenes
            // match only while that default is one too.
            box.AddComponent<BoxCollider>();
        }
        Drop();
    }

    // Removes the previous ragdolls and builds new ones in the table's starting pose. On the first
    // call, from the constructor, the list is empty and only the building happens.
    void Drop()
    {
        World& world = _runtime.GetWorld();
        for (SceneObject* object : _ragdollParts) {
            world.Destroy(*object);
        }
        // Flushed before anything new is created, so the old ragdolls are dealt with before the
        // next ones take their place. The pointers are dropped straight after, since their objects
        // have been handed over for destruction.
        world.FlushDestroys();
        _ragdollParts.clear();
        for (int r = 0; r < RAGDOLLS; ++r) {
            const Vec3 origin = RagdollOrigin(r);
            std::array<Rigidbody*, RAGDOLL.size()> bodies{};
            for (std::size_t p = 0; p < RAGDOLL.size(); ++p) {
                const Part& part = RAGDOLL[p];
                SceneObject& object = world.CreateObject("Part");
                object.GetTransform().SetPosition(origin + part.position);
                if (part.shape == EShape::BOX) {
                    object.AddComponent<BoxCollider>().SetSize(part.size);
                } else {
                    auto& capsule = object.AddComponent<CapsuleCollider>();
                    capsule.SetRadius(part.size.x);
                    capsule.SetHeight(part.size.y);
                    capsule.SetDirection(part.shape == EShape::CAPSULE_X ? ECapsuleDirection::X_AXIS : ECapsuleDirection::Y_AXIS);
                }
                // Mass is left at the component's default here, while RawScene passes 1.0
                // explicitly; the two have to agree for the falls to match.
                bodies[p] = &object.AddComponent<Rigidbody>();
                bodies[p]->SetAngularDrag(0.0f); // raw Bullet bodies have no damping either
                if (part.joint != EJoint::NONE) {
                    // Subtracting the positions is enough to make the anchor local because parts
                    // are created without a rotation. Row 1 gives 1.11 - 1.3 = -0.19 in y.
                    const Vec3 anchor = part.anchor - part.position;
                    const Quat frame = JointFrame(part.axis);
                    if (part.joint == EJoint::CONE) {
                        auto& joint = object.AddComponent<ConfigurableJoint>();
                        joint.SetAnchor(anchor);
                        // Rotating the unit x and y axes by the frame yields its first two
                        // columns. Passing both pins down the whole joint frame, so the swing axes
                        // agree with those RawScene uses.
                        joint.SetAxis(frame * Vec3(1.0f, 0.0f, 0.0f));
                        joint.SetSecondaryAxis(frame * Vec3(0.0f, 1.0f, 0.0f));
                        joint.SetTwistLimits({-TWIST, TWIST});
                        joint.SetSwing1Limit(SWING);
                        joint.SetSwing2Limit(SWING);
                        // The parent's row comes earlier in the table, so its body is already in
                        // the array.
                        joint.SetConnectedBody(bodies[static_cast<std::size_t>(part.parent)]);
                    } else {
                        auto& joint = object.AddComponent<HingeJoint>();
                        joint.SetAnchor(anchor);
                        joint.SetAxis(frame * Vec3(1.0f, 0.0f, 0.0f));
                        joint.SetSecondaryAxis(frame * Vec3(0.0f, 1.0f, 0.0f));
                        joint.SetUseLimits(true);
                        joint.SetLimits({HINGE_MIN, HINGE_MAX});
                        joint.SetConnectedBody(bodies[static_cast<std::size_t>(part.parent)]);
                    }
                }
                _ragdollParts.push_back(&object);
            }
            // A small spin on the root part helps tip the ragdoll over. RawScene sets the same
            // value.
            bodies[0]->SetAngularVelocity(Vec3(0.5f, 0.0f, 0.3f));
        }
        // New components join the simulation lazily, at the next step or query; build them
        // now, as the raw scene does in its Drop, so the timed steps compare like with like.
        RaycastHit unused;
        // Starts 100 below the origin and points down for 1 unit, far under the ground box, so the
        // query is made for its side effect and its result is ignored.
        _physics.Raycast(Ray{Vec3(0.0f, -100.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f)}, unused, 1.0f);
    }

    // Advances the simulation first, so the queries see the poses of this step. The returned hit
    // total feeds the hits_per_step counter, which lets the two scenes be checked against each
    // other.
    int Step()
    {
        _physics.Simulate(STEP);
        // Part of the cost of a step in our layer; RawScene has no counterpart.
        _physics.DeliverPhysicsCallbacks();
        return Sweeps() + Rays();
    }

    int Sweeps()
    {
        int found = 0;
        for (int i = 0; i < SWEEPS; ++i) {
            // The 16 elements of _hits cap what one sweep can return, so a full pass adds at most
            // 30 * 16 = 480. Each call reuses the buffer, and only the count is kept.
            found += _physics.SphereCastNonAlloc(SweepOrigin(i), 0.2f, Vec3(1.0f, 0.0f, 0.0f), _hits, 28.0f);
        }
        return found;
    }

    int Rays()
    {
        int found = 0;
        for (int i = 0; i < RAYS; ++i) {
            found += _physics.RaycastNonAlloc(Ray{RayOrigin(i), Vec3(0.0f, -1.0f, 0.0f)}, _hits, 10.0f);
        }
        return found;
    }

private:
    // Declared before _physics, so the runtime is constructed first and destroyed after it.
    Runtime _runtime;
    PhysicsWorld _physics;
    // Non-owning: the world creates and destroys these objects, and Drop keeps the pointers only
    // to find the old ragdolls.
    std::vector<SceneObject*> _ragdollParts;
    std::array<RaycastHit, 16> _hits;
};

// ---------------------------------------------------------------------------------------------
// Raw Bullet, configured as our layer configures it.

btVector3 Bt(const Vec3& v)
{
    return {v.x, v.y, v.z};
}

// Bullet's constructor takes w last, whereas glm's takes it first, so the components are named one
// by one.
btQuaternion Bt(const Quat& q)
{
    return {q.x, q.y, q.z, q.w};
}

// Counts every object along the sweep instead of keeping the nearest, to do the same work as a
// multi-hit query in our layer.
struct SweepHits final : btCollisionWorld::ConvexResultCallback {
    int count = 0;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override
    {
        // Capped at 16 like the _hits buffer in OurScene, so the totals stay comparable. Further
        // hits still arrive but are not counted.
        if (count < 16) {
            ++count;
        }
        benchmark::DoNotOptimize(result.m_hitPointLocal);
        // Returning the fraction unchanged leaves the sweep at its full length. Returning the
        // hit's own fraction would shorten it and drop objects farther away.
        return m_closestHitFraction;
    }
};

// The ray version of SweepHits, with the same cap of 16 and the same unshortened fraction.
struct RayHits final : btCollisionWorld::RayResultCallback {
    int count = 0;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override
    {
        if (count < 16) {
            ++count;
        }
        benchmark::DoNotOptimize(result.m_hitFraction);
        return m_closestHitFraction;
    }
};

class RawScene {
public:
    // The world keeps pointers to the dispatcher, broadphase, solver and configuration, so all
    // four are members declared before it.
    RawScene()
        : _dispatcher(&_configuration)
        , _world(&_dispatcher, &_broadphase, &_solver, &_configuration)
    {
        _world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // With this off, a step refreshes the bounds of active objects only, so the sleeping
        // static boxes cost nothing there.
        _world.setForceUpdateAllAabbs(false);
        // btBoxShape takes half extents, so this is the 40 by 1 by 40 ground.
        AddStatic(std::make_unique<btBoxShape>(btVector3(20.0f, 0.5f, 20.0f)), Vec3(0.0f, -0.5f, 0.0f));
        for (int i = 0; i < STATIC_BOXES; ++i) {
            AddStatic(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)), StaticBoxPosition(i));
        }
        Drop();
    }

    // The vectors are declared after _world and are therefore destroyed before it. Everything has
    // to be taken out of the world here, or it would still hold pointers to freed objects while it
    // is torn down.
    ~RawScene()
    {
        Clear();
        for (auto& object : _statics) {
            _world.removeCollisionObject(object.get());
        }
    }

    void Drop()
    {
        Clear();
        for (int r = 0; r < RAGDOLLS; ++r) {
            const Vec3 origin = RagdollOrigin(r);
            std::array<btRigidBody*, RAGDOLL.size()> bodies{};
            for (std::size_t p = 0; p < RAGDOLL.size(); ++p) {
                const Part& part = RAGDOLL[p];
                std::unique_ptr<btCollisionShape> shape;
                if (part.shape == EShape::BOX) {
                    shape = std::make_unique<btBoxShape>(Bt(part.size * 0.5f));
                } else {
                    // Bullet's capsule height leaves out the round caps, while the table gives the
                    // full height. Row 2 has height 0.3 and radius 0.11, so the cylinder is 0.3 -
                    // 0.22 = 0.08. A capsule shorter than its diameter is clamped to 0, a sphere.
                    const float cylinder = std::max(0.0f, part.size.y - 2.0f * part.size.x);
                    if (part.shape == EShape::CAPSULE_X) {
                        shape = std::make_unique<btCapsuleShapeX>(part.size.x, cylinder);
                    } else {
                        shape = std::make_unique<btCapsuleShape>(part.size.x, cylinder);
                    }
                }
                btVector3 inertia;
                shape->calculateLocalInertia(1.0f, inertia);
                // There is no motion state, so the start pose comes from m_startWorldTransform.
                // All fields of info must be set before the body is constructed, because the
                // constructor copies them.
                btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape.get(), inertia);
                info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), Bt(origin + part.position));
                // These replace Bullet's defaults of 0.8 and 1.0. Sleeping sets in at a different
                // moment with other values, which changes how much work a step does.
                info.m_linearSleepingThreshold = 0.15f;
                info.m_angularSleepingThreshold = 0.2f;
                auto body = std::make_unique<btRigidBody>(info);
                _world.addRigidBody(body.get());
                bodies[p] = body.get();
                if (part.joint != EJoint::NONE) {
                    btRigidBody& parent = *bodies[static_cast<std::size_t>(part.parent)];
                    // One joint frame in world space is expressed in both bodies' local space, so
                    // the constraint starts without error. For row 1 the anchor is at y 0.11 in
                    // the parent and -0.19 in the part.
                    const btTransform joint(Bt(JointFrame(part.axis)), Bt(origin + part.anchor));
                    const btTransform inParent = parent.getWorldTransform().inverse() * joint;
                    const btTransform inSelf = body->getWorldTransform().inverse() * joint;
                    std::unique_ptr<btTypedConstraint> constraint;
                    if (part.joint == EJoint::CONE) {
                        auto cone = std::make_unique<btGeneric6DofSpring2Constraint>(parent, *body, inParent, inSelf, RO_XYZ);
                        // Equal lower and upper limits lock an axis, so the anchors stay together
                        // and only rotation is left free.
                        cone->setLinearLowerLimit(btVector3(0, 0, 0));
                        cone->setLinearUpperLimit(btVector3(0, 0, 0));
                        // The x axis of the joint frame carries the twist, y and z the two swings.
                        cone->setAngularLowerLimit(btVector3(glm::radians(-TWIST), glm::radians(-SWING), glm::radians(-SWING)));
                        cone->setAngularUpperLimit(btVector3(glm::radians(TWIST), glm::radians(SWING), glm::radians(SWING)));
                        constraint = std::move(cone);
                    } else {
                        // btHingeConstraint turns about its local z, while JointFrame puts the
                        // axis on x. The columns of this matrix send z to x, x to y and y to z, a
                        // pure rotation.
                        const btTransform toHinge(btMatrix3x3(0, 0, 1, 1, 0, 0, 0, 1, 0));
                        auto hinge = std::make_unique<btHingeConstraint>(parent, *body, inParent * toHinge, inSelf * toHinge, false);
                        // The range 0 to 120 becomes -120 to 0: both ends change sign and swap
                        // places, so the lower limit still comes first.
                        hinge->setLimit(glm::radians(-HINGE_MAX), glm::radians(-HINGE_MIN));
                        constraint = std::move(hinge);
                    }
                    // The second argument turns off collisions between the two linked bodies,
                    // whose shapes lie close together at the joint.
                    _world.addConstraint(constraint.get(), true);
                    _constraints.push_back(std::move(constraint));
                }
                // Bullet holds plain pointers to shapes and bodies, so these vectors keep them
                // alive. Moving a unique_ptr does not move its object, so the pointers in bodies[]
                // stay valid.
                _shapes.push_back(std::move(shape));
                _bodies.push_back(std::move(body));
            }
            bodies[0]->setAngularVelocity(btVector3(0.5f, 0.0f, 0.3f));
        }
    }

    int Step()
    {
        // With 0 substeps Bullet takes exactly one step of the given length, without accumulating
        // or interpolating time.
        _world.stepSimulation(STEP, 0);
        return Sweeps() + Rays();
    }

    int Sweeps()
    {
        int found = 0;
        const btSphereShape sphere(0.2f);
        for (int i = 0; i < SWEEPS; ++i) {
            // A fresh callback for each sweep, as the count and the fraction belong to a single
            // query.
            SweepHits hits;
            const btVector3 from = Bt(SweepOrigin(i));
            _world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                btTransform(btQuaternion::getIdentity(), from + btVector3(28.0f, 0.0f, 0.0f)), hits);
            found += hits.count;
        }
        return found;
    }

    int Rays()
    {
        int found = 0;
        for (int i = 0; i < RAYS; ++i) {
            RayHits hits;
            const btVector3 from = Bt(RayOrigin(i));
            _world.rayTest(from, from - btVector3(0.0f, 10.0f, 0.0f), hits);
            found += hits.count;
        }
        return found;
    }

private:
    // Adds an immovable object and takes over its shape, which must outlive the object that points
    // to it.
    void AddStatic(std::unique_ptr<btCollisionShape> shape, const Vec3& position)
    {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(position)));
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Marked as sleeping so that the step's bounds update passes it by.
        object->setActivationState(ISLAND_SLEEPING);
        // The exclusive or clears the static bit from the mask, so static objects are not paired
        // with each other.
        _world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        _shapes.push_back(std::move(shape));
        _statics.push_back(std::move(object));
    }

    // Constraints refer to bodies, so they leave the world first and are freed first. The static
    // objects are untouched and stay for the next drop.
    void Clear()
    {
        for (auto& constraint : _constraints) {
            _world.removeConstraint(constraint.get());
        }
        for (auto& body : _bodies) {
            _world.removeRigidBody(body.get());
        }
        _constraints.clear();
        _bodies.clear();
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _statics;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> _constraints;
};

// Every iteration is one step with its queries; the scene is dropped afresh every
// STEPS_PER_DROP steps (outside the timing), so both sides measure the same motion.
template <class Scene>
void ReferenceScene(benchmark::State& state)
{
    // Installed before the scene is built, so whatever Bullet allocates for it is counted and is
    // later released by the matching function.
    btAlignedAllocSetCustom(CountedMalloc, CountedFree);
    Scene scene;
    int step = 0;
    long hits = 0;
    long allocations = 0;
    long sweepAllocations = 0;
    for (auto _ : state) {
        // The scene's constructor has already made the first drop, so in 600 iterations this runs
        // before iterations 150, 300 and 450, counted from 0.
        if (step == STEPS_PER_DROP) {
            state.PauseTiming();
            scene.Drop();
            step = 0;
            state.ResumeTiming();
        }
        // Read after a possible drop, so the allocations of rebuilding the ragdolls stay out of
        // the per-step figure.
        const long before = g_allocations.load(std::memory_order_relaxed);
        hits += scene.Step();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++step;
    }
    // The sweeps alone, once warmed up.
    scene.Sweeps();
    // Read after one untimed pass, so buffers that grow on first use do not count against the
    // sweeps.
    const long before = g_allocations.load(std::memory_order_relaxed);
    benchmark::DoNotOptimize(scene.Sweeps());
    sweepAllocations = g_allocations.load(std::memory_order_relaxed) - before;

    // kAvgIterations divides the total by the number of iterations. The sweep counter below is a
    // plain number, as it comes from a single pass.
    state.counters["hits_per_step"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["allocs_in_30_sweeps"] = static_cast<double>(sweepAllocations);
}

void BM_ReferenceScene_Ours(benchmark::State& state)
{
    ReferenceScene<OurScene>(state);
}

void BM_ReferenceScene_RawBullet(benchmark::State& state)
{
    ReferenceScene<RawScene>(state);
}

// One 16-hit sphere sweep across the whole scene, through our layer.
void BM_SphereCast16(benchmark::State& state)
{
    OurScene scene;
    // One simulated second, so the sweeps meet ragdolls that have started to fall. Nothing steps
    // inside the timed loop, so each iteration queries the same frozen scene.
    for (int i = 0; i < 50; ++i) {
        scene.Step();
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.Sweeps());
    }
    // Each iteration makes 30 sweeps, so the reported rate is per sweep while the time is per
    // pass.
    state.SetItemsProcessed(state.iterations() * SWEEPS);
}

} // namespace

// Equal iteration counts: both sides run the same 600 steps (four drops).
BENCHMARK(BM_ReferenceScene_Ours)->Iterations(600)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceScene_RawBullet)->Iterations(600)->Repetitions(3)->Unit(benchmark::kMicrosecond);
// No fixed iteration count here: the scene does not change between iterations, so the library may
// choose how many it needs.
BENCHMARK(BM_SphereCast16)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
