#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PreparedHull.h"

#include <vector>

namespace Quillmont::Engine {

/// The convex hull of a set of points, for irregular pieces such as sliced halves. The points
/// are in the object's local space and scale with it; `Center` shifts them.
class MeshCollider : public Collider {
public:
    [[nodiscard]] const std::vector<Vec3>& Vertices() const { return _vertices; }
    /// Non-finite points are dropped. Points that span no volume (fewer than four, all on a
    /// line or a plane) give their bounding box, at least 1 mm thick, with a log line.
    void SetVertices(std::vector<Vec3> vertices);
    /// The same with the shape already built for these points (`PreparedHull::Build`), so
    /// placing the collider computes no hull. It is used when the object's lossy scale is the
    /// one it was built for; otherwise the shape is built as usual.
    void SetVertices(std::vector<Vec3> vertices, PreparedHull prepared);

    void Visit(Archive& archive) override;

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

private:
    std::vector<Vec3> _vertices;
    /// Handed over by the first `CreateShape` (which is const: placing reads the fields).
    mutable PreparedHull _prepared;
};

} // namespace Quillmont::Engine
