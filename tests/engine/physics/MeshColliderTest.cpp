#include "PhysicsFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PreparedHull.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::LogCapture;
using Testing::PhysicsFixture;

std::vector<Vec3> Cube()
{
    std::vector<Vec3> points;
    for (int i = 0; i < 8; ++i) {
        points.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    }
    return points;
}

/// The upper half of a ball of radius 0.3 as a cut leaves it: points spread over the dome
/// (five or six hull faces meet at each) and a flat face at y = 0.
std::vector<Vec3> Dome()
{
    std::vector<Vec3> points;
    const int count = 60;
    const float turn = 3.14159265f * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        const float y = 1.0f - (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float ring = std::sqrt(1.0f - y * y);
        points.push_back(0.3f * Vec3(ring * std::cos(turn * static_cast<float>(i)), y, ring * std::sin(turn * static_cast<float>(i))));
        points.push_back(Vec3(points.back().x / std::max(ring, 1e-3f) * 0.3f, 0.0f, points.back().z / std::max(ring, 1e-3f) * 0.3f));
    }
    return points;
}

struct HullCase {
    std::string name;
    std::vector<Vec3> points;
    Vec3 scale;
    /// The scale the shape was built for ahead of time, if it was.
    std::optional<Vec3> preparedFor;
};

void PrintTo(const HullCase& c, std::ostream* out)
{
    *out << c.name;
}

class MeshColliderTest : public PhysicsFixture, public ::testing::WithParamInterface<HullCase> {
protected:
    LogCapture logs;
};

TEST_P(MeshColliderTest, TheSurfaceIsWhereThePointsAreWhateverFacesMeetAtACorner)
{
    const HullCase& c = GetParam();
    SceneObject& object = GetWorld().CreateObject("Hull");
    object.GetTransform().SetLocalScale(c.scale);
    auto& collider = object.AddComponent<MeshCollider>();
    if (c.preparedFor) {
        collider.SetVertices(c.points, PreparedHull::Build(c.points, *c.preparedFor, "Hull"));
    } else {
        collider.SetVertices(c.points);
    }
    // Rays from far out that meet the surface square on: at the middle of a cube's faces, at the
    // dome's points (where the faces meet nearly flat) and at its flat underside. Sharp edges
    // and corners are rounded by the collision margin, as in every hull Bullet simulates.
    std::vector<std::pair<Vec3, Vec3>> aims; // where the ray enters, the direction from there
    if (c.points.size() == 8) {
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.0f, 1.0f}) {
                Vec3 normal(0.0f);
                normal[axis] = side;
                aims.emplace_back(normal * 0.5f * c.scale, -normal);
            }
        }
    } else {
        for (const Vec3& point : c.points) {
            if (point.y > 0.1f) {
                aims.emplace_back(point * c.scale, -glm::normalize(point * c.scale));
            }
        }
        aims.emplace_back(Vec3(0.05f, 0.0f, -0.05f) * c.scale, Vec3(0.0f, 1.0f, 0.0f));
    }
    for (const auto& [entry, direction] : aims) {
        RaycastHit hit;
        ASSERT_TRUE(Physics().Raycast(Ray{entry - direction * 5.0f, direction}, hit)) << c.name;
        EXPECT_LT(glm::distance(hit.point, entry), 0.006f) << c.name << ": the ray at " << entry.x << ", " << entry.y << ", " << entry.z;
    }
    EXPECT_FALSE(logs.Contains("MeshCollider")) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Hulls, MeshColliderTest,
    ::testing::Values(HullCase{"cube", Cube(), Vec3(1.0f), std::nullopt}, HullCase{"scaled cube", Cube(), Vec3(2.0f, 1.0f, 0.5f), std::nullopt},
        HullCase{"dome", Dome(), Vec3(1.0f), std::nullopt}, HullCase{"dome built ahead", Dome(), Vec3(1.5f), Vec3(1.5f)},
        HullCase{"dome built ahead for another scale", Dome(), Vec3(2.0f), Vec3(1.0f)}),
    [](const ::testing::TestParamInfo<HullCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == ' ') {
                ch = '_';
            }
        }
        return name;
    });

} // namespace
} // namespace Quillmont::Engine
