/*
 * Exercises the mesh container on a four-vertex quad: derived normals and bounds, validation
 * messages, cloning with version counting, and handles that notice when a mesh is freed. Each test
 * makes its own quad through Quad(), so it can damage or free it without affecting the others.
 */
#include "engine/mesh/Mesh.h"
#include "engine/object/Ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Quillmont::Engine {
namespace {

// One quad in the XY plane seen from -Z (a camera at the origin looking along +Z): the
// vertices go clockwise on screen, so its front faces -Z.
std::unique_ptr<Mesh> Quad()
{
    auto mesh = std::make_unique<Mesh>("quad");
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST(MeshTest, NormalsFollowClockwiseFronts)
{
    auto mesh = Quad();
    // For the first triangle the edges are (0, 2, 0) and (2, 2, 0); their cross product (0, 0, -4)
    // normalises to (0, 0, -1).
    mesh->RecalculateNormals();
    for (const Vec3& n : mesh->Normals()) {
        EXPECT_TRUE(ApproximatelyEqual(n, {0, 0, -1})) << n.x << " " << n.y << " " << n.z;
    }
}

TEST(MeshTest, BoundsFollowVerticesUntilSetExplicitly)
{
    auto mesh = Quad();
    EXPECT_EQ(mesh->GetBounds(), Bounds::FromMinMax({-1, -1, 0}, {1, 1, 0}));
    // New vertices must update the bounds without a separate call.
    mesh->SetVertices({{0, 0, 0}, {4, 0, 0}, {0, 2, 0}, {0, 0, 6}});
    EXPECT_EQ(mesh->GetBounds(), Bounds::FromMinMax({0, 0, 0}, {4, 2, 6}));
    // Differs from the box around the current vertices, so equality shows that the explicit value
    // wins.
    const Bounds fixed{{1, 1, 1}, {5, 5, 5}};
    mesh->SetBounds(fixed);
    EXPECT_EQ(mesh->GetBounds(), fixed);
}

TEST(MeshTest, ValidateNamesWhatIsInconsistent)
{
    struct Case {
        const char* what;
        std::function<void(Mesh&)> spoil;
        const char* expected;
    };
    // Indices count from 0, so vertex 4 of 4 and bone 2 of 2 are each one past the end.
    const std::vector<Case> cases{
        {"index past the vertices", [](Mesh& m) { m.SetTriangles({0, 1, 4}); }, "uses vertex 4 of 4"},
        {"ragged index list", [](Mesh& m) { m.SetTriangles({0, 1}); }, "not a multiple of 3"},
        {"short normals", [](Mesh& m) { m.SetNormals({{0, 0, 1}}); }, "normals has 1 entries for 4 vertices"},
        {"bone past the bind poses",
            [](Mesh& m) {
                // Four weights for four vertices keep the count valid, leaving the bone index as
                // the only fault.
                m.SetBoneWeights(std::vector<BoneWeight>(4, BoneWeight::Single(2)));
                m.SetBindPoses({Mat4(1.0f), Mat4(1.0f)});
            },
            "uses bone 2 of 2"},
    };
    // Shows that the untouched quad is valid, so each message below comes from its spoil step.
    EXPECT_EQ(Quad()->Validate(), "");
    for (const Case& c : cases) {
        auto mesh = Quad();
        c.spoil(*mesh);
        EXPECT_NE(mesh->Validate().find(c.expected), std::string::npos) << c.what << ": " << mesh->Validate();
    }
}

TEST(MeshTest, CloneIsIndependentAndVersionsGrowOnChange)
{
    auto original = Quad();
    const auto version = original->Version();
    auto copy = original->Clone("copy");
    EXPECT_NE(copy->Id(), original->Id());
    // Read after cloning, because the copy's version need not equal the original's.
    const auto copyVersion = copy->Version();
    copy->SetTriangles({0, 1, 2});
    EXPECT_EQ(original->Triangles().size(), 6u);
    EXPECT_EQ(original->Version(), version);
    EXPECT_GT(copy->Version(), copyVersion);
}

TEST(MeshTest, HandleReadsAbsentOnceTheMeshIsFreed)
{
    auto mesh = Quad();
    // The handle does not own the mesh; the unique_ptr does, and resetting it must make the handle
    // read as null instead of dangling.
    Ref<Mesh> handle(mesh.get());
    EXPECT_TRUE(handle);
    mesh.reset();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
}

} // namespace
} // namespace Quillmont::Engine
