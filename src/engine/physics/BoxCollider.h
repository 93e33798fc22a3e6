#pragma once

#include "engine/physics/Collider.h"

namespace Quillmont::Engine {

/// A box centred on `Center`, aligned with the object's axes.
class BoxCollider : public Collider {
public:
    /// Full edge lengths in the object's local space (default 1, 1, 1), scaled with it.
    [[nodiscard]] const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size);

    void Visit(Archive& archive) override;

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

private:
    Vec3 _size{1.0f};
};

} // namespace Quillmont::Engine
