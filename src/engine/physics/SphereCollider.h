#pragma once

#include "engine/physics/Collider.h"

namespace Quillmont::Engine {

/// A ball centred on `Center`.
class SphereCollider : public Collider {
public:
    /// Metres in the object's local space (default 0.5), scaled by its largest scale axis.
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius);

    void Visit(Archive& archive) override;

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

private:
    float _radius = 0.5f;
};

} // namespace Quillmont::Engine
