/*
 * Cuts meshes with planes and checks the halves by their geometry rather than against stored
 * results. Closed inputs must give closed halves whose volumes add up to the whole, with caps that
 * lie in the plane and face outwards. Further tests cover a skinned mesh cut in its current pose
 * and input that has to be missed or refused. CutMesh borrows a triangulator for the caps, and its
 * outcome has to be checked before the halves are read.
 */
#include "SliceMeshes.h"

#include "engine/slicing/EarClipTriangulator.h"
#include "engine/slicing/MeshCut.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <limits>

namespace Quillmont::Engine {
namespace {

using Quillmont::Testing::SliceMeshes;

MeshData SkinnedBarAtAPose()
{
    // A bar of four cells standing on y = 0, its top half bent 35 degrees about the joint.
    MeshData bar = SliceMeshes::Voxels({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}}, true);
    // Moves the joint to the origin, turns, and moves it back. The centre of the bar's top, (0.5,
    // 4, 0.5), is (0, 2, 0) from the joint and lands near (-0.65, 3.64, 0.5).
    const Mat4 bend = glm::translate(Mat4(1.0f), Vec3(0.5f, 2.0f, 0.5f)) * glm::rotate(Mat4(1.0f), glm::radians(35.0f), Vec3(0, 0, 1))
        * glm::translate(Mat4(1.0f), Vec3(-0.5f, -2.0f, -0.5f));
    // Bone 0 stays at rest and bone 1 carries the bend; Skin then applies the pose to the mesh
    // itself.
    const std::vector<Mat4> palette{Mat4(1.0f), bend};
    bar.Skin(palette);
    return bar;
}

struct CutCase {
    const char* name;
    MeshData mesh;
    Plane plane;
    // Counts separate caps on one half; a loop with a hole in it is one cap.
    std::size_t capsEachSide;
};

std::vector<CutCase> ClosedCases()
{
    // The planes through corners, edges and face diagonals put vertices exactly on the cut, where
    // choosing a side is hardest. In the last case the plane y = 1 holds the top of the C's lower
    // arm but passes through solid only in the upright column, so there is one cap and not two.
    return {
        {"cube", SliceMeshes::Cube(), Plane(Vec3(0.3f, 1.0f, 0.2f), Vec3(0.05f, 0.1f, 0.0f)), 1},
        {"sphere", SliceMeshes::Sphere(24, 12), Plane(Vec3(1.0f, 0.4f, -0.3f), Vec3(0.1f, 0.0f, 0.0f)), 1},
        // The ring's equator: each half is a ring, its cap a loop with a hole.
        {"torus through its hole", SliceMeshes::Torus(1.0f, 0.3f, 32, 16), Plane(Vec3(0.0f, 1.0f, 0.05f), Vec3(0.0f)), 1},
        // Across both arms of a C: two loops, two caps a side.
        {"C shape", SliceMeshes::Voxels({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}}),
            Plane(Vec3(1.0f, 0.1f, 0.0f), Vec3(1.5f, 1.5f, 0.5f)), 2},
        {"skinned bar at a bent pose", SkinnedBarAtAPose(), Plane(Vec3(0.2f, 1.0f, 0.0f), Vec3(0.5f, 2.2f, 0.5f)), 1},
        // Planes through the mesh's own features.
        {"cube through one corner", SliceMeshes::Cube(), Plane(Vec3(1.0f, 2.0f, 3.0f), Vec3(0.5f, -0.5f, 0.5f)), 1},
        {"cube along two edges", SliceMeshes::Cube(), Plane(Vec3(1.0f, -1.0f, 0.0f), Vec3(0.0f)), 1},
        {"cube along a face diagonal", SliceMeshes::Cube(), Plane(Vec3(0.0f, 1.0f, -1.0f), Vec3(0.0f)), 1},
        {"C shape on its inner face", SliceMeshes::Voxels({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}}),
            Plane(Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f)), 1},
    };
}

TEST(MeshCutTest, BothHalvesAreClosedAddUpToTheWholeAndAreCappedInThePlane)
{
    EarClipTriangulator triangulator;
    for (const CutCase& c : ClosedCases()) {
        SCOPED_TRACE(c.name);
        // ClosedProblem gives an empty text for a closed mesh. Testing the input first keeps a bad
        // test mesh from being taken for a bad cut.
        ASSERT_EQ(SliceMeshes::ClosedProblem(c.mesh), "") << "the input itself";
        const MeshCut cut = CutMesh(c.mesh, c.plane, triangulator);
        ASSERT_EQ(cut.outcome, ESliceOutcome::CUT) << cut.refusal;
        EXPECT_EQ(SliceMeshes::ClosedProblem(cut.negative.mesh), "") << "negative half";
        EXPECT_EQ(SliceMeshes::ClosedProblem(cut.positive.mesh), "") << "positive half";
        const double whole = EnclosedVolume(c.mesh);
        const double negative = EnclosedVolume(cut.negative.mesh);
        const double positive = EnclosedVolume(cut.positive.mesh);
        EXPECT_GT(negative, 0.0);
        EXPECT_GT(positive, 0.0);
        // Allows half a percent of the whole, 0.005 for a unit cube. Lost or doubled material
        // shows here even if both halves are closed.
        EXPECT_NEAR(negative + positive, whole, 0.005 * whole);
        for (const MeshHalf* half : {&cut.negative, &cut.positive}) {
            EXPECT_EQ(half->caps.size(), c.capsEachSide);
            EXPECT_EQ(half->mesh.subMeshes.size(), c.mesh.subMeshes.size() + 1) << "the caps have a slot of their own";
            EXPECT_FALSE(half->mesh.subMeshes.back().empty());
            // A cap faces out of its own half, towards the other one: along the normal for the
            // negative half, against it for the positive.
            const Vec3 facing = half == &cut.negative ? c.plane.normal : -c.plane.normal;
            for (const SliceCap& cap : half->caps) {
                ASSERT_EQ(cap.normals.size(), cap.vertices.size());
                for (std::size_t v = 0; v < cap.vertices.size(); ++v) {
                    EXPECT_NEAR(c.plane.GetDistanceToPoint(cap.vertices[v]), 0.0f, 1e-4f);
                    EXPECT_NEAR(glm::dot(cap.normals[v], facing), 1.0f, 1e-5f);
                }
                // Cap vertices on a skinned mesh need weights of their own, and these must still
                // add up to 1 or the cap would drift from the body when posed.
                if (!c.mesh.boneWeights.empty()) {
                    ASSERT_EQ(cap.boneWeights.size(), cap.vertices.size());
                    for (const BoneWeight& w : cap.boneWeights) {
                        EXPECT_NEAR(w.weight[0] + w.weight[1] + w.weight[2] + w.weight[3], 1.0f, 1e-5f);
                    }
                }
            }
            // Weights are given either for each vertex or not at all.
            EXPECT_EQ(half->mesh.boneWeights.size(), c.mesh.boneWeights.empty() ? 0u : half->mesh.positions.size());
            if (!half->mesh.uvs.empty()) {
                // Planar texture coordinates in metres: along a cap, they are as far apart as
                // the points they belong to, so a flesh texture keeps its scale on every cut.
                const std::vector<std::uint32_t>& capTriangles = half->mesh.subMeshes.back();
                // Walks the three edges of each cap triangle; (k + 1) % 3 leads from the last
                // corner back to the first.
                for (std::size_t t = 0; t < capTriangles.size(); t += 3) {
                    for (std::size_t k = 0; k < 3; ++k) {
                        const std::uint32_t a = capTriangles[t + k];
                        const std::uint32_t b = capTriangles[t + (k + 1) % 3];
                        ASSERT_NEAR(glm::distance(half->mesh.uvs[a], half->mesh.uvs[b]),
                            glm::distance(half->mesh.positions[a], half->mesh.positions[b]), 1e-4f);
                    }
                }
            }
        }
    }
}

TEST(MeshCutTest, TheBentSkinnedBarIsCutWhereItStandsNotAtRest)
{
    // At rest the bar is upright; bent, a plane just right of it at the top catches the tip only.
    EarClipTriangulator triangulator;
    // The resting bar spans x from 0 to 1, so a plane at x = 1.2 misses it.
    const Plane plane(Vec3(1.0f, 0.0f, 0.0f), Vec3(1.2f, 0.0f, 0.0f));
    const MeshData rest = SliceMeshes::Voxels({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}}, true);
    EXPECT_EQ(CutMesh(rest, plane, triangulator).outcome, ESliceOutcome::MISSED);
    // The bend carries the top's left corner from (0, 4) to about x = -1.06. With its normal along
    // -x, the plane at x = -0.6 has that tip on its positive side.
    const MeshData bent = SkinnedBarAtAPose();
    // Bent by +35 degrees about z the top leans to -x; mirror the plane accordingly.
    const MeshCut cut = CutMesh(bent, Plane(Vec3(-1.0f, 0.0f, 0.0f), Vec3(-0.6f, 0.0f, 0.0f)), triangulator);
    ASSERT_EQ(cut.outcome, ESliceOutcome::CUT);
    EXPECT_EQ(SliceMeshes::ClosedProblem(cut.positive.mesh), "");
    for (const BoneWeight& w : cut.positive.caps.at(0).boneWeights) {
        EXPECT_EQ(w.boneIndex[0], 1) << "the tip's cap follows the bent bone";
    }
}

TEST(MeshCutTest, AwkwardInputGivesASoundResultOrAClearRefusal)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    MeshData withSliver = SliceMeshes::Cube();
    // Taken before the new vertices go in, so base, base + 1 and base + 2 are exactly the three
    // added.
    const auto base = static_cast<std::uint32_t>(withSliver.positions.size());
    // Three points on one line make a triangle without area, and the triple 0, 0, 0 below makes
    // another. Normals, uvs and colours grow by three as well, since each has to match the vertex
    // count.
    withSliver.positions.insert(withSliver.positions.end(), {Vec3(0.0f), Vec3(0.1f, 0.0f, 0.0f), Vec3(0.2f, 0.0f, 0.0f)});
    withSliver.normals.insert(withSliver.normals.end(), 3, Vec3(0.0f, 1.0f, 0.0f));
    withSliver.uvs.insert(withSliver.uvs.end(), 3, Vec2(0.0f));
    withSliver.colors.insert(withSliver.colors.end(), 3, Color{1.0f, 1.0f, 1.0f, 1.0f});
    withSliver.subMeshes[0].insert(withSliver.subMeshes[0].end(), {base, base + 1, base + 2, 0, 0, 0});
    MeshData broken = SliceMeshes::Cube();
    // The two valid indices that follow complete the triangle, so the index out of range is the
    // only thing wrong with it.
    broken.subMeshes[0].push_back(9999);
    broken.subMeshes[0].push_back(0);
    broken.subMeshes[0].push_back(1);
    MeshData notFinite = SliceMeshes::Cube();
    notFinite.positions[0].x = nan;
    struct Case {
        const char* name;
        MeshData mesh;
        Plane plane;
        ESliceOutcome outcome;
    };
    // Cuts the cube just off its centre. It is shared by the cases where the mesh, not the plane,
    // is unusual.
    const Plane through(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.05f, 0.0f, 0.0f));
    Plane nanPlane;
    nanPlane.normal = Vec3(nan, 1.0f, 0.0f);
    Plane infPlane;
    infPlane.distance = inf;
    Plane zeroPlane;
    zeroPlane.normal = Vec3(0.0f);
    // A plane that only touches a face or a corner leaves all the solid on one side, so it counts
    // as a miss and not as a cut with an empty half. Triangles without area are tolerated, while
    // bad indices and non-finite numbers are refused.
    const std::vector<Case> cases{
        {"a plane that misses", SliceMeshes::Cube(), Plane(Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 3.0f, 0.0f)), ESliceOutcome::MISSED},
        {"a plane on a face", SliceMeshes::Cube(), Plane(Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 0.5f, 0.0f)), ESliceOutcome::MISSED},
        {"a plane touching a corner", SliceMeshes::Cube(), Plane(Vec3(1.0f), Vec3(0.5f)), ESliceOutcome::MISSED},
        {"zero-area triangles", withSliver, through, ESliceOutcome::CUT},
        {"an empty mesh", MeshData{}, through, ESliceOutcome::REFUSED},
        {"a triangle past the vertices", broken, through, ESliceOutcome::REFUSED},
        {"a non-finite vertex", notFinite, through, ESliceOutcome::REFUSED},
        {"a NaN normal", SliceMeshes::Cube(), nanPlane, ESliceOutcome::REFUSED},
        {"an infinite distance", SliceMeshes::Cube(), infPlane, ESliceOutcome::REFUSED},
        {"a zero normal", SliceMeshes::Cube(), zeroPlane, ESliceOutcome::REFUSED},
    };
    EarClipTriangulator triangulator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshCut cut = CutMesh(c.mesh, c.plane, triangulator);
        EXPECT_EQ(cut.outcome, c.outcome);
        // A reason is given exactly when the cut is refused, so a miss comes without one.
        EXPECT_EQ(cut.refusal.empty(), c.outcome != ESliceOutcome::REFUSED);
        if (c.outcome == ESliceOutcome::CUT) {
            // Problem() returns null for a consistent mesh, so the zero-area triangles must not
            // spoil either half.
            EXPECT_EQ(cut.negative.mesh.Problem(), nullptr);
            EXPECT_EQ(cut.positive.mesh.Problem(), nullptr);
        }
    }
}

} // namespace
} // namespace Quillmont::Engine
