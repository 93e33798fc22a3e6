/*
 * Redraws the collision objects' wireframes into a line list by lending the world a collecting
 * drawer for the length of the call.
 */
#include "engine/physics/internal/DebugLineCollector.h"

#include "engine/physics/internal/BulletWorld.h"

namespace Quillmont::Engine::PhysicsInternal {

void DrawColliders(btCollisionWorld& world, PhysicsDebugLines& out)
{
    out.Clear();
    DebugLineCollector collector(out);
    // The collector is a local, so the earlier drawer must be put back before returning or the
    // world would keep a dangling pointer.
    btIDebugDraw* previous = world.getDebugDrawer();
    world.setDebugDrawer(&collector);
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject& object = *objects[i];
        btVector3 color(0.6f, 0.6f, 0.6f); // static
        // Triggers are tested first, so one flagged kinematic still gets the trigger colour.
        if (IsTriggerObject(object)) {
            color.setValue(1.0f, 0.2f, 1.0f);
        } else if (object.isKinematicObject()) {
            color.setValue(1.0f, 0.9f, 0.2f);
        } else if (IsBodyObject(object)) {
            color = object.getActivationState() == ISLAND_SLEEPING ? btVector3(0.3f, 0.4f, 1.0f) : btVector3(0.2f, 1.0f, 0.3f);
        }
        world.debugDrawObject(object.getWorldTransform(), object.getCollisionShape(), color);
    }
    world.setDebugDrawer(previous);
}

} // namespace Quillmont::Engine::PhysicsInternal
