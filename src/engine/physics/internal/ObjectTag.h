#pragma once

#include "engine/object/ObjectId.h"
#include "engine/physics/LayerMask.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <bit>
#include <cstdint>

namespace Quillmont::Engine::PhysicsInternal {

// What our Bullet objects carry, so that anything Bullet reports resolves through the object
// registry and a destroyed owner reads absent:
//   user index / index 2: the owning component's id (the Rigidbody of a body, the Collider
//                          of a static or trigger object);
//   user index 3:          the layers of the colliders it holds, for query masks;
//   user pointer:          for a trigger that moves with a body, that body's id packed into
//                          the pointer's bits (never dereferenced).

static_assert(sizeof(void*) >= sizeof(std::uint64_t), "the body id is packed into the user pointer");

inline void SetOwner(btCollisionObject& object, ObjectId id)
{
    object.setUserIndex(std::bit_cast<int>(id.index));
    object.setUserIndex2(std::bit_cast<int>(id.generation));
}

inline ObjectId OwnerOf(const btCollisionObject& object)
{
    return {std::bit_cast<std::uint32_t>(object.getUserIndex()), std::bit_cast<std::uint32_t>(object.getUserIndex2())};
}

inline void SetQueryLayers(btCollisionObject& object, LayerMask layers)
{
    object.setUserIndex3(std::bit_cast<int>(layers));
}

inline LayerMask QueryLayers(const btCollisionObject& object)
{
    return std::bit_cast<LayerMask>(object.getUserIndex3());
}

inline void SetCarrierBody(btCollisionObject& object, ObjectId body)
{
    const std::uint64_t packed = (static_cast<std::uint64_t>(body.generation) << 32) | body.index;
    object.setUserPointer(reinterpret_cast<void*>(static_cast<std::uintptr_t>(packed)));
}

inline ObjectId CarrierBodyOf(const btCollisionObject& object)
{
    const auto packed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object.getUserPointer()));
    return {static_cast<std::uint32_t>(packed & 0xFFFFFFFFu), static_cast<std::uint32_t>(packed >> 32)};
}

} // namespace Quillmont::Engine::PhysicsInternal
