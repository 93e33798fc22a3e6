/*
 * Builds a table of convex shapes through the mesh builder and checks the resulting geometry:
 * consistency, outward winding, normals, size, colours, bones and sub-meshes. ConvexShapes
 * supplies a name, a callback and an expected size; the two shape tests give each entry its own
 * builder, build the mesh and pass it to ExpectOutwardFaces. That helper relies on convexity, so a
 * concave shape would fail it even when correctly wound. The last two tests bypass the table and
 * look at how style data ends up on vertices and triangles.
 */
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilder.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

// The style is an argument of the callback instead of part of the entry, so one table serves both
// the plain and the mirrored run.
struct ShapeCase {
    std::string name;
    std::function<void(MeshBuilder&, const ShapeStyle&)> add;
    Vec3 expectedSize;
};

std::vector<ShapeCase> ConvexShapes()
{
    // Points are radius and height, from bottom to top. Both ends sit on the axis, which closes
    // the solid; the largest radius 0.5 and the heights -0.5 to 0.5 give the expected size of 1 on
    // each axis.
    const std::vector<Vec2> bulb{{0.0f, -0.5f}, {0.4f, -0.3f}, {0.5f, 0.1f}, {0.3f, 0.45f}, {0.0f, 0.5f}};
    // Expected sizes are full extents. The ellipsoid takes radii, so 0.3, 0.8, 0.5 become 0.6,
    // 1.6, 1.0, while the capsule's height already includes its round ends and stays 1.5.
    return {
        {"box", [](MeshBuilder& b, const ShapeStyle& s) { b.AddBox({1, 2, 3}, s); }, {1, 2, 3}},
        {"sphere", [](MeshBuilder& b, const ShapeStyle& s) { b.AddSphere(0.5f, 16, 8, s); }, {1, 1, 1}},
        {"ellipsoid", [](MeshBuilder& b, const ShapeStyle& s) { b.AddEllipsoid({0.3f, 0.8f, 0.5f}, 16, 8, s); },
            {0.6f, 1.6f, 1.0f}},
        {"capsule", [](MeshBuilder& b, const ShapeStyle& s) { b.AddCapsule(0.25f, 1.5f, 12, 4, s); }, {0.5f, 1.5f, 0.5f}},
        {"cylinder", [](MeshBuilder& b, const ShapeStyle& s) { b.AddCylinder(0.5f, 2.0f, 12, true, s); }, {1, 2, 1}},
        {"cone", [](MeshBuilder& b, const ShapeStyle& s) { b.AddCone(0.5f, 1.0f, 12, true, s); }, {1, 1, 1}},
        {"lathe", [bulb](MeshBuilder& b, const ShapeStyle& s) { b.AddLathe(bulb, 12, 45.0f, s); }, {1, 1, 1}},
    };
}

// For a convex solid around the origin every face must point away from the centre, and every
// vertex normal must lean the same way as the faces it belongs to.
void ExpectOutwardFaces(const Mesh& mesh, const Vec3& centre, const std::string& name)
{
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& tris = mesh.Triangles(0);
    // With no triangles the loop below would pass without checking anything.
    ASSERT_FALSE(tris.empty()) << name;
    int inward = 0;
    int disagreeing = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        const Vec3 a = v[tris[i]];
        const Vec3 b = v[tris[i + 1]];
        const Vec3 c = v[tris[i + 2]];
        // The order of the two edges decides which side counts as the front; its length is twice
        // the triangle's area.
        const Vec3 face = glm::cross(b - a, c - a);
        // Has to come before the direction tests: a zero-length face gives a dot product of 0 and
        // would be miscounted as inward.
        ASSERT_GT(glm::length(face), 1e-9f) << name << ": zero-area triangle " << i / 3;
        if (glm::dot(face, (a + b + c) / 3.0f - centre) <= 0.0f) {
            ++inward;
        }
        // A vertex shared by several triangles is compared with each of them, so smoothed normals
        // must stay within 90 degrees of every adjoining face.
        for (std::size_t k = 0; k < 3; ++k) {
            if (glm::dot(n[tris[i + k]], face) <= 0.0f) {
                ++disagreeing;
            }
        }
    }
    EXPECT_EQ(inward, 0) << name << ": triangles winding inwards";
    EXPECT_EQ(disagreeing, 0) << name << ": vertex normals against their faces";
}

TEST(MeshBuilderTest, EveryShapeIsClosedOutwardAndOfItsSize)
{
    for (const ShapeCase& shape : ConvexShapes()) {
        MeshBuilder builder;
        shape.add(builder, {});
        const auto mesh = builder.Build(shape.name);
        EXPECT_EQ(mesh->Validate(), "") << shape.name;
        EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size()) << shape.name;
        EXPECT_EQ(mesh->Uvs().size(), mesh->Vertices().size()) << shape.name;
        ExpectOutwardFaces(*mesh, Vec3(0.0f), shape.name);
        const Vec3 size = mesh->GetBounds().Size();
        // Round shapes touch their extremes only at the seams of the tessellation.
        EXPECT_NEAR(size.x, shape.expectedSize.x, 0.05f) << shape.name;
        // Height is held to a tighter tolerance than width and depth, because poles, caps and
        // profile ends lie exactly at the top and bottom.
        EXPECT_NEAR(size.y, shape.expectedSize.y, 1e-4f) << shape.name;
        EXPECT_NEAR(size.z, shape.expectedSize.z, 0.05f) << shape.name;
        for (const Vec3& normal : mesh->Normals()) {
            EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f) << shape.name;
        }
    }
}

TEST(MeshBuilderTest, PlacedAndMirroredShapesStillFaceOutwards)
{
    const Vec3 offset(2.0f, -1.0f, 0.5f);
    for (const ShapeCase& shape : ConvexShapes()) {
        ShapeStyle style;
        // The scale applies first, then the move, so the shape ends up centred on offset. The -1
        // on X makes the determinant negative (-2), which turns every triangle inside out unless
        // the builder reverses the winding.
        style.transform = glm::translate(Mat4(1.0f), offset) * glm::scale(Mat4(1.0f), Vec3(-1.0f, 2.0f, 1.0f));
        MeshBuilder builder;
        shape.add(builder, style);
        const auto mesh = builder.Build(shape.name);
        ExpectOutwardFaces(*mesh, offset, shape.name + " mirrored");
    }
}

TEST(MeshBuilderTest, PartsKeepTheirColourBoneAndSubMesh)
{
    MeshBuilder builder;
    ShapeStyle head;
    head.color = {1, 0, 0, 1};
    head.bone = 1;
    builder.AddSphere(0.2f, 8, 4, head);
    // Taken between the two shapes: vertices are appended in call order, so indices below this
    // count belong to the sphere and the rest to the box.
    const std::size_t headVertices = builder.VertexCount();
    ShapeStyle body;
    body.color = {0, 0, 1, 1};
    body.bone = 0;
    body.subMesh = 1;
    builder.AddBox(Vec3(0.5f), body);
    const auto mesh = builder.Build("figure");

    ASSERT_TRUE(mesh->IsSkinned());
    ASSERT_EQ(mesh->BoneWeights().size(), mesh->Vertices().size());
    for (std::size_t i = 0; i < mesh->Vertices().size(); ++i) {
        const bool isHead = i < headVertices;
        EXPECT_EQ(mesh->Colors()[i], isHead ? head.color : body.color);
        EXPECT_EQ(mesh->BoneWeights()[i], BoneWeight::Single(isHead ? 1 : 0));
    }
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    // Six faces of two triangles with three indices each make 36.
    EXPECT_EQ(mesh->Triangles(1).size(), 36u) << "the box went to sub-mesh 1";
    // Sub-meshes index one shared vertex list, so a box triangle landing here would show up as an
    // index at or above headVertices.
    for (std::uint32_t index : mesh->Triangles(0)) {
        EXPECT_LT(index, headVertices) << "sub-mesh 0 holds only the sphere";
    }
}

TEST(MeshBuilderTest, UnboundShapesMakeNoBoneData)
{
    MeshBuilder builder;
    // The default style names no bone, and without any bound shape the mesh must stay unskinned.
    builder.AddBox(Vec3(1.0f), {});
    EXPECT_FALSE(builder.Build("box")->IsSkinned());
}

} // namespace
} // namespace Quillmont::Engine
