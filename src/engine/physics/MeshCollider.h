#pragma once

#include "engine/physics/Collider.h"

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

    void Visit(Archive& archive) override;

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

private:
    std::vector<Vec3> _vertices;
};

} // namespace Quillmont::Engine
