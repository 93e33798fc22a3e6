#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <span>
#include <string_view>

class btCollisionShape;

namespace Quillmont::Engine {

/// The Bullet shape of a `MeshCollider`, built ahead of time for one object scale. Computing a
/// hull is the costly part of placing a hull collider, so code that makes many at once (the
/// pieces of a cut) builds them on a worker and hands them to `MeshCollider::SetVertices`; the
/// main thread then only inserts the finished shape. Built on any thread, used on the main one.
class PreparedHull {
public:
    PreparedHull();
    ~PreparedHull();
    PreparedHull(PreparedHull&& other) noexcept;
    PreparedHull& operator=(PreparedHull&& other) noexcept;
    PreparedHull(const PreparedHull&) = delete;
    PreparedHull& operator=(const PreparedHull&) = delete;

    /// The shape a `MeshCollider` with `vertices` builds on an object of lossy `scale` (the same
    /// rules and log lines; `owner` names the object in them). Empty when the points give no
    /// usable shape. Safe on any thread.
    [[nodiscard]] static PreparedHull Build(std::span<const Vec3> vertices, const Vec3& scale, std::string_view owner);

    [[nodiscard]] bool Empty() const { return _shape == nullptr; }
    /// The object scale the shape was built for.
    [[nodiscard]] const Vec3& Scale() const { return _scale; }

private:
    friend class MeshCollider;

    std::unique_ptr<btCollisionShape> _shape;
    Vec3 _scale{0.0f};
};

} // namespace Quillmont::Engine
