#pragma once

#include "engine/object/EnumNames.h"
#include "engine/physics/Collider.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// The local axis a capsule runs along.
enum class ECapsuleDirection : std::uint8_t { X_AXIS, Y_AXIS, Z_AXIS };

template <>
struct EnumTraits<ECapsuleDirection> {
    static constexpr std::array entries{
        std::pair{ECapsuleDirection::X_AXIS, std::string_view("X_AXIS")},
        std::pair{ECapsuleDirection::Y_AXIS, std::string_view("Y_AXIS")},
        std::pair{ECapsuleDirection::Z_AXIS, std::string_view("Z_AXIS")},
    };
};

/// A cylinder with hemispherical ends, centred on `Center`.
class CapsuleCollider : public Collider {
public:
    /// Metres (default 0.5), scaled by the larger scale of the two cross axes.
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// Full length including both ends, metres (default 2), scaled along `Direction`. A height
    /// below twice the radius gives a ball.
    [[nodiscard]] float Height() const { return _height; }
    void SetHeight(float height);
    /// Default Y_AXIS.
    [[nodiscard]] ECapsuleDirection Direction() const { return _direction; }
    void SetDirection(ECapsuleDirection direction);

    void Visit(Archive& archive) override;

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    ECapsuleDirection _direction = ECapsuleDirection::Y_AXIS;
};

} // namespace Quillmont::Engine
