#include "engine/physics/internal/BulletWorld.h"

#include "engine/object/ObjectRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ObjectTag.h"

#include <bit>

namespace Quillmont::Engine::PhysicsInternal {

namespace {

// The body an object moves with: a body is its own, a trigger riding on a body carries that
// body's id, a static object has none.
ObjectId CarrierOf(const btCollisionObject& object)
{
    if (IsBodyObject(object)) {
        return OwnerOf(object);
    }
    if (object.isKinematicObject()) {
        return CarrierBodyOf(object);
    }
    return {};
}

bool IsDynamicBody(const btCollisionObject& object)
{
    return IsBodyObject(object) && !object.isStaticOrKinematicObject();
}

// The collision group of the body behind `carrier`; 0 for none.
std::uint32_t CollisionGroupOf(ObjectId carrier)
{
    if (carrier.IsNull()) {
        return 0;
    }
    const auto* body = dynamic_cast<const Rigidbody*>(ObjectRegistry::Get().Find(carrier));
    return body != nullptr ? body->CollisionGroup() : 0;
}

int GroupBits(LayerMask mask)
{
    return std::bit_cast<int>(mask);
}

} // namespace

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const
{
    const bool layersMeet = (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0
        && (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
    if (!layersMeet) {
        return false;
    }
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const ObjectId carrierA = CarrierOf(*a);
    const ObjectId carrierB = CarrierOf(*b);
    if (carrierA.IsNull() && carrierB.IsNull()) {
        return false;
    }
    if (carrierA == carrierB) {
        return false;
    }
    const std::uint32_t groupA = CollisionGroupOf(carrierA);
    if (groupA != 0 && groupA == CollisionGroupOf(carrierB)) {
        return false;
    }
    if (IsTriggerObject(*a) || IsTriggerObject(*b)) {
        return true;
    }
    return IsDynamicBody(*a) || IsDynamicBody(*b);
}

BulletWorld::BulletWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>())
    , _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get()))
    , _broadphase(std::make_unique<btDbvtBroadphase>())
    , _solver(std::make_unique<btSequentialImpulseConstraintSolver>())
    , _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _configuration.get()))
{
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
    // Objects that do not move keep their bounds; we refresh them when we move one.
    _world->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld()
{
    // Whatever is still registered belongs to components; take it out before the world goes.
    for (int i = _world->getNumConstraints() - 1; i >= 0; --i) {
        _world->removeConstraint(_world->getConstraint(i));
    }
    btCollisionObjectArray& objects = _world->getCollisionObjectArray();
    while (objects.size() > 0) {
        _world->removeCollisionObject(objects[objects.size() - 1]);
    }
}

void BulletWorld::AddBody(btRigidBody& body, int layer, LayerMask collidesWith)
{
    _world->addRigidBody(&body, GroupBits(LayerBit(layer)), GroupBits(collidesWith));
}

void BulletWorld::AddObject(btCollisionObject& object, int layer, LayerMask collidesWith)
{
    _world->addCollisionObject(&object, GroupBits(LayerBit(layer)), GroupBits(collidesWith));
}

void BulletWorld::Remove(btCollisionObject& object)
{
    if (object.getBroadphaseHandle() == nullptr) {
        return;
    }
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        _world->removeRigidBody(body);
    } else {
        _world->removeCollisionObject(&object);
    }
}

void BulletWorld::Step(float seconds)
{
    // maxSubSteps = 0: one step of exactly `seconds`; the player loop owns the fixed step.
    _world->stepSimulation(seconds, 0);
}

} // namespace Quillmont::Engine::PhysicsInternal
