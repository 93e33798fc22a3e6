/*
 * Checks how a JSON recipe of shapes becomes a skinned mesh, and what comes back when the recipe
 * is wrong. FromJson returns a mesh, or errors that each carry the file, a pointer to the field
 * and a reason. MeshRecipe::Parse appends such errors to the caller's list, and
 * FromJsonOrPlaceholder logs them as a single line and returns a magenta mesh instead. The recipes
 * are written inline and compared by vertex positions, colours, bone indices and error pointers.
 */
#include "LogCapture.h"

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRecipe.h"

#include <gtest/gtest.h>

#include <spdlog/spdlog.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

// Only a label in these tests, with no file read from it. It comes back as the mesh's name and as
// the file of each error.
constexpr const char* Source = "content/Meshes/Test.json";

// Turns inline text into JSON for the recipe reader, and is not MeshRecipe::Parse. The text must
// be well-formed: the broken recipes below are wrong in content, not in syntax.
Json Parse(const char* text)
{
    return Json::parse(text);
}

TEST(MeshRecipeTest, PartsBecomeColouredBoneBoundGeometry)
{
    const auto result = MeshRecipe::FromJson(Parse(R"({
        "type": "MeshRecipe",
        "bones": [{"name": "Hips", "position": [0, 1, 0]}, {"name": "Head", "position": [0, 1.6, 0]}],
        "parts": [
            {"shape": "capsule", "radius": 0.2, "height": 0.8, "position": [0, 1, 0], "color": [0.2, 0.4, 0.6], "bone": "Hips"},
            {"shape": "sphere", "radius": 0.15, "position": [0, 1.6, 0], "color": "#ff8000", "bone": "Head"}
        ]})"),
        Source);
    ASSERT_TRUE(result.Ok()) << (result.errors.empty() ? "" : result.errors.front().reason);
    const Mesh& mesh = *result.mesh;
    EXPECT_EQ(mesh.Name(), Source);
    // An empty string means that validation found nothing wrong.
    EXPECT_EQ(mesh.Validate(), "");
    EXPECT_EQ(mesh.BoneNames(), (std::vector<std::string>{"Hips", "Head"}));
    ASSERT_EQ(mesh.BindPoses().size(), 2u);
    // A bind pose takes mesh space into the bone's rest space.
    EXPECT_TRUE(ApproximatelyEqual(Vec3(mesh.BindPoses()[1] * Vec4(0, 1.6f, 0, 1)), Vec3(0.0f)));

    // Counted so that a mesh bound entirely to one bone cannot pass by never entering the other
    // branch.
    int hips = 0;
    int head = 0;
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        const BoneWeight& w = mesh.BoneWeights()[i];
        // Each vertex follows a single bone with full weight, as a part names one bone and nothing
        // is blended.
        EXPECT_EQ(w.weight[0], 1.0f);
        if (w.boneIndex[0] == 0) {
            ++hips;
            EXPECT_EQ(mesh.Colors()[i], (Color{0.2f, 0.4f, 0.6f, 1.0f}));
            // The height of 0.8 includes the round ends, so around y = 1 the capsule reaches from
            // 0.6 to 1.4, which is 0.4 either way plus a rounding margin.
            EXPECT_NEAR(mesh.Vertices()[i].y, 1.0f, 0.4f + 1e-4f);
        } else {
            ++head;
            // "#ff8000" is read as pairs of hex digits: ff is 255 and gives 1, 80 is 128 and gives
            // about 0.502, 00 gives 0. Alpha is not written and becomes 1.
            EXPECT_EQ(mesh.Colors()[i], (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
            EXPECT_NEAR(glm::distance(mesh.Vertices()[i], Vec3(0, 1.6f, 0)), 0.15f, 1e-4f);
        }
    }
    EXPECT_GT(hips, 0);
    EXPECT_GT(head, 0);
}

TEST(MeshRecipeTest, WithoutABoneListBonesAreNumberedByFirstUse)
{
    const auto result = MeshRecipe::FromJson(Parse(R"({"parts": [
            {"shape": "box", "size": [1, 1, 1]},
            {"shape": "box", "size": [1, 1, 1], "bone": "Arm"},
            {"shape": "box", "size": [1, 1, 1], "bone": "Leg"},
            {"shape": "box", "size": [1, 1, 1], "bone": "Arm"}]})"),
        Source);
    ASSERT_TRUE(result.Ok());
    const Mesh& mesh = *result.mesh;
    // Arm is met first and gets index 0, Leg gets 1, and the second use of Arm adds no new entry.
    EXPECT_EQ(mesh.BoneNames(), (std::vector<std::string>{"Arm", "Leg"}));
    // Without a bone list there are no rest positions, so both bind poses are the identity.
    EXPECT_EQ(mesh.BindPoses(), (std::vector<Mat4>(2, Mat4(1.0f))));
    // 24 vertices a box: the unbound first box follows the first bone.
    const auto& w = mesh.BoneWeights();
    EXPECT_EQ(w[0].boneIndex[0], 0);
    EXPECT_EQ(w[24].boneIndex[0], 0);
    // Vertex 48 starts the third box, bound to Leg. Vertex 72 starts the fourth, which goes back
    // to Arm's index 0.
    EXPECT_EQ(w[48].boneIndex[0], 1);
    EXPECT_EQ(w[72].boneIndex[0], 0);
}

TEST(MeshRecipeTest, PartTransformPlacesTheShape)
{
    const auto result = MeshRecipe::FromJson(
        Parse(R"({"parts": [{"shape": "box", "size": [2, 1, 1], "position": [5, 0, 0], "rotation": [0, 90, 0]}]})"), Source);
    ASSERT_TRUE(result.Ok());
    const Bounds bounds = result.mesh->GetBounds();
    // The box is turned about its own centre and then moved. Moved first, it would have been swung
    // off the X axis by the rotation.
    EXPECT_TRUE(ApproximatelyEqual(bounds.center, {5, 0, 0}));
    // Turned a quarter about Y, the long side lies along Z.
    EXPECT_NEAR(bounds.Size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, 2.0f, 1e-4f);
}

TEST(MeshRecipeTest, BrokenRecipesNameTheFieldAndWhatIsWrong)
{
    // The pointer must match exactly, with an empty one meaning the whole document, while the
    // reason only has to contain the given words.
    struct Case {
        const char* json;
        const char* pointer;
        const char* reason;
    };
    // A field is checked against its shape, so "radius" is unknown on a box though valid on a
    // sphere. Some errors point at the whole field, like the size with a 0 in it, and others at
    // one element: "/parts/0/profile/1/0" is the first number of the second point.
    const std::vector<Case> cases{
        {R"([1, 2])", "", "expected an object"},
        {R"({"name": "x"})", "/parts", "missing required field"},
        {R"({"parts": []})", "/parts", "at least one part"},
        {R"({"parts": [{"radius": 1}]})", "/parts/0/shape", "missing required field"},
        {R"({"parts": [{"shape": "sphre"}]})", "/parts/0/shape", "unknown shape \"sphre\""},
        {R"({"parts": [{"shape": "sphere", "radius": -1}]})", "/parts/0/radius", "out of range"},
        {R"({"parts": [{"shape": "sphere", "radiuss": 1}]})", "/parts/0/radiuss", "unknown field"},
        {R"({"parts": [{"shape": "box", "radius": 1}]})", "/parts/0/radius", "unknown field"},
        {R"({"parts": [{"shape": "box", "size": [1, 0, 1]}]})", "/parts/0/size", "greater than 0"},
        {R"({"parts": [{"shape": "capsule", "radius": 0.5, "height": 0.5}]})", "/parts/0/height", "twice the radius"},
        {R"({"parts": [{"shape": "sphere", "segments": 2}]})", "/parts/0/segments", "out of range"},
        {R"({"parts": [{"shape": "sphere", "segments": 8.5}]})", "/parts/0/segments", "expected an integer"},
        {R"({"parts": [{"shape": "box", "color": "red"}]})", "/parts/0/color", "is not a colour"},
        {R"({"parts": [{"shape": "box", "color": [1, 2, 0]}]})", "/parts/0/color/1", "out of range [0, 1]"},
        {R"({"parts": [{"shape": "box", "position": [1, 2]}]})", "/parts/0/position", "array of 3 numbers"},
        {R"({"parts": [{"shape": "lathe", "profile": [[0, 0]]}]})", "/parts/0/profile", "at least 2 points"},
        {R"({"parts": [{"shape": "lathe", "profile": [[0, 0], [-1, 1]]}]})", "/parts/0/profile/1/0", "negative"},
        {R"({"parts": [{"shape": "lathe"}]})", "/parts/0/profile", "missing required field"},
        {R"({"bones": [{"name": "A"}], "parts": [{"shape": "box", "bone": "B"}]})", "/parts/0/bone", "unknown bone \"B\""},
        {R"({"bones": [{"name": "A"}, {"name": "A"}], "parts": [{"shape": "box"}]})", "/bones/1/name", "listed twice"},
        {R"({"parts": [{"shape": "box"}], "colour": [1, 1, 1]})", "/colour", "unknown field"},
    };
    for (const Case& c : cases) {
        const auto result = MeshRecipe::FromJson(Parse(c.json), Source);
        EXPECT_FALSE(result.Ok()) << c.json;
        // Searches the whole list, because the expected error need not be the first or the only
        // one.
        const auto match = std::find_if(result.errors.begin(), result.errors.end(), [&](const ContentError& e) {
            return e.pointer == c.pointer && e.reason.find(c.reason) != std::string::npos;
        });
        EXPECT_NE(match, result.errors.end()) << c.json << " -> " << (result.errors.empty() ? "no error" : result.errors.front().pointer + ": " + result.errors.front().reason);
        for (const ContentError& e : result.errors) {
            EXPECT_EQ(e.file, Source);
        }
    }
}

// A file of a few kilobytes must not make a mesh of millions of vertices: the parts' total is
// capped, and the part that tips it over is named.
TEST(MeshRecipeTest, AMeshTooLargeForTheGameIsRefusedAtThePartThatTipsIt)
{
    const std::string finest = R"({"shape": "sphere", "segments": 256, "rings": 128})"; // 129 x 257 vertices
    // Repeats one part count times in a single recipe, with commas only between the copies.
    auto recipe = [](const std::string& part, int count) {
        std::string text = R"({"parts": [)";
        for (int i = 0; i < count; ++i) {
            text += (i > 0 ? ", " : "") + part;
        }
        return text + "]}";
    };
    // One lathe with 600 profile points, each at radius 1 and one unit higher than the last. It
    // shows that the cap also stops a single oversized part.
    std::string longProfile = R"({"shape": "lathe", "segments": 256, "profile": [)";
    for (int i = 0; i < 600; ++i) {
        longProfile += (i > 0 ? ", [1, " : "[1, ") + std::to_string(i) + "]";
    }
    longProfile += "]}";
    struct Case {
        std::string json;
        const char* tipping; // the part named, or nullptr when the mesh is within the cap
    };
    // A sphere has 129 x 257 = 33153 vertices. Seven make 232071, under the cap of 250000, and the
    // eighth makes 265224, so the part at index 7 is named. At 24 vertices each, 2000 boxes come
    // to only 48000: the cap is on vertices, not on parts.
    const std::vector<Case> cases{
        {recipe(finest, 7), nullptr},
        {recipe(finest, 8), "/parts/7"},
        {recipe(R"({"shape": "capsule", "radius": 0.5, "height": 2, "segments": 256, "rings": 128})", 4), "/parts/3"},
        {recipe(longProfile, 1), "/parts/0"},
        {recipe(R"({"shape": "box"})", 2000), nullptr},
    };
    for (const Case& c : cases) {
        std::vector<ContentError> errors;
        (void)MeshRecipe::Parse(Parse(c.json.c_str()), Source, errors);
        if (c.tipping == nullptr) {
            // The streamed message is evaluated only when the check fails, so front() is never
            // called on an empty list.
            EXPECT_TRUE(errors.empty()) << c.json.substr(0, 80) << " -> " << errors.front().reason;
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << c.json.substr(0, 80);
        EXPECT_EQ(errors[0].pointer, c.tipping);
        EXPECT_NE(errors[0].reason.find("more than 250000 vertices"), std::string::npos) << errors[0].reason;
    }
}

TEST(MeshRecipeTest, EveryProblemOfAFileIsReportedInOnePass)
{
    const auto result = MeshRecipe::FromJson(
        Parse(R"({"parts": [{"shape": "sphere", "radius": -1}, {"shape": "cube"}, {"shape": "box", "color": [1]}]})"), Source);
    std::vector<std::string> pointers;
    for (const ContentError& e : result.errors) {
        pointers.push_back(e.pointer);
    }
    // The list follows the order of the parts: a bad part does not stop the ones after it from
    // being checked.
    EXPECT_EQ(pointers, (std::vector<std::string>{"/parts/0/radius", "/parts/1/shape", "/parts/2/color"}));
}

TEST(MeshRecipeTest, ABrokenRecipeLogsOneLineAndGivesTheMagentaPlaceholder)
{
    std::vector<std::string> lines;
    std::unique_ptr<Mesh> mesh;
    {
        // The capture lives only for the conversion, and its lines are copied out before it ends.
        // The mesh is declared outside the block so that it can be examined afterwards.
        const Testing::LogCapture log;
        mesh = MeshRecipe::FromJsonOrPlaceholder(Parse(R"({"parts": [{"shape": "cube"}, {"shape": "blob"}]})"), Source);
        lines = log.Lines();
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(std::string(Source) + ": /parts/0/shape"), std::string::npos) << lines[0];
    // Both shapes are unknown. The first is named in the line and the other only counted, giving
    // "1 more".
    EXPECT_NE(lines[0].find("1 more"), std::string::npos) << lines[0];
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Validate(), "");
    // The placeholder must have something to draw, since the colour loop below would pass on a
    // mesh without vertices.
    EXPECT_GT(mesh->TriangleCount(), 0u);
    for (const Color& c : mesh->Colors()) {
        EXPECT_EQ(c, (Color{1, 0, 1, 1}));
    }
}

} // namespace
} // namespace Quillmont::Engine
