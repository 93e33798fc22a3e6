/*
 * Cuts props and decorative objects, and checks the blood decals left on the cut faces. Most tests
 * build a melon from a template written on the spot, slice it with a knife or directly, and look
 * for the pieces under the stage. The skinned test makes no cut: it hands the slicer a ready cut
 * face, so that the choice of bone and the decal's placement can be checked by number. The last
 * two tests cover components that start a cut by themselves once frames run, one for show and one
 * as a warm-up made once per process.
 */
#include "SlicingFixture.h"

#include "engine/render/DecalRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/reactions/slicing/CharacterSlicerInitializer.h"
#include "game/reactions/slicing/FakeSlicingObject.h"
#include "game/reactions/slicing/MeshSliceableItem.h"
#include "game/reactions/slicing/MeshSlicer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Adds to the slicing fixture a blood decal template and a prop that refers to it by path.
class PropSlicingTest : public SlicingFixture {
protected:
    PropSlicingTest()
    {
        Write("Effects/Blood", R"({"type": "Template", "name": "Blood", "components": [{"type": "DecalRenderer", "size": [0.3, 0.3]}]})");
    }

    /// A melon prop under the stage at `position`: a scaled cube that bleeds where it is cut.
    Engine::SceneObject& MakeMelon(const Engine::Vec3& position, const std::string& extra = "")
    {
        // The extra text goes in right after the last component, so it must begin with a comma.
        // The root's scale of 2 makes the 0.6 by 1 by 0.6 cube 1.2 by 2 by 1.2 m, centred on the
        // prop's position.
        Write("Props/Melon", R"({"type": "Template", "name": "Melon", "scale": [2, 2, 2], "components": [
            {"type": "MeshSliceableItem", "slicer": "#MeshSlicer"},
            {"type": "MeshSlicer", "bloodTemplate": "Effects/Blood", "decalDirection": [0, 1, 0], "alignDecalSize": true},
            {"type": "Rigidbody", "useGravity": false})" + extra + R"(],
            "children": [{"name": "Look", "components": [{"type": "MeshRenderer", "mesh": "Meshes/Cube"}]}]})");
        Engine::SceneObject& melon = Instantiate("Props/Melon");
        melon.SetParent(&stage, false);
        melon.GetTransform().SetLocalPosition(position);
        return melon;
    }

    // Collects the decals on the piece and everything below it, so a decal hung from a child is
    // counted too.
    static std::vector<Engine::DecalRenderer*> Decals(Engine::SceneObject& piece)
    {
        std::vector<Engine::DecalRenderer*> decals;
        piece.GetComponentsInChildren(decals);
        return decals;
    }
};

TEST_F(PropSlicingTest, AKnifeCutsAPropAndEachCutFaceBleedsFacingOutOfItsHalfAtItsAuthoredSize)
{
    Engine::SceneObject& melon = MakeMelon(Engine::Vec3(1.0f, 0.0f, 0.0f));
    // The prop spans heights -1 to 1, so a level cut at 0.2 gives a lower part 1.2 m tall and an
    // upper one of 0.8 m. The unequal parts keep a decal at the prop's middle from passing for one
    // on the cut.
    TestKnife& knife = MakeKnife(Engine::Plane(Engine::Vec3(0.0f, 1.0f, 0.0f), Engine::Vec3(1.0f, 0.2f, 0.0f)));
    Strike(*melon.GetComponent<MeshSliceableItem>(), knife);
    ASSERT_TRUE(RunUntil([&] { return Pieces().size() == 2; }));
    EXPECT_FALSE(knife.active);
    for (Engine::SceneObject* piece : Pieces()) {
        SCOPED_TRACE(piece->Name());
        ASSERT_NE(piece->GetComponent<MeshSliceableItem>(), nullptr) << "a cut prop stays a prop";
        const auto decals = Decals(*piece);
        ASSERT_EQ(decals.size(), 1u);
        const Engine::Transform& decal = decals.front()->GetTransform();
        // Lower half: its face looks up; upper half: down. Both lie in the cut plane.
        const bool lower = piece->GetTransform().Position().y < 0.2f;
        // The template names y as the decal's direction, so the decal's own y axis is the one that
        // has to point out of the cut face.
        EXPECT_NEAR((decal.Rotation() * Engine::Vec3(0.0f, 1.0f, 0.0f)).y, lower ? 1.0f : -1.0f, 1e-4f);
        EXPECT_NEAR(decal.Position().y, 0.2f, 1e-3f);
        EXPECT_NEAR(decal.Position().x, 1.0f, 1e-3f);
        EXPECT_TRUE(Engine::ApproximatelyEqual(decal.LossyScale(), Engine::Vec3(1.0f))) << "the prop's scale of 2 undone";
    }
}

/// A cut face of a skinned mesh, weighted over three bones; the bones are scaled twice, as a
/// rig scaled up in its scene would be.
struct SkinnedCapCase {
    const char* name;
    // One entry for each vertex of the cut face, in the same order as its positions.
    std::vector<Engine::BoneWeight> weights;
    /// The bone the decal hangs from; -1: no decal.
    int bone;
};

// Fills the slots from the first one on, in the order given, and leaves the rest at their
// defaults. The list must not be longer than the weight's arrays.
Engine::BoneWeight Weights(std::initializer_list<std::pair<int, float>> shares)
{
    Engine::BoneWeight weight;
    std::size_t k = 0;
    for (const auto& [bone, share] : shares) {
        weight.boneIndex[k] = bone;
        weight.weight[k] = share;
        ++k;
    }
    return weight;
}

TEST_F(PropSlicingTest, ASkinnedCutFaceBleedsFromTheBoneItsVerticesFollowMostPlacedThroughItsBindPose)
{
    // Shares added over the three vertices decide the bone. In the first case bone 1 gets 0.7 +
    // 1.0 + 0.4 = 2.1 against 0.3 and 0.6. In the second, bones 1 and 2 both reach 1.5 and the
    // lower index wins. In the third, bone 2 has 1.8 against 1.0 and 0.2. The last names bone 5
    // where the renderer has three, so nothing can carry a decal.
    const std::vector<SkinnedCapCase> cases{
        {"mostly the middle bone", {Weights({{0, 0.3f}, {1, 0.7f}}), Weights({{1, 1.0f}}), Weights({{2, 0.6f}, {1, 0.4f}})}, 1},
        {"a tie goes to the lower bone", {Weights({{2, 1.0f}}), Weights({{1, 1.0f}}), Weights({{1, 0.5f}, {2, 0.5f}})}, 1},
        {"the top bone", {Weights({{2, 1.0f}}), Weights({{2, 0.8f}, {0, 0.2f}}), Weights({{1, 1.0f}})}, 2},
        {"a bone the renderer lacks", {Weights({{5, 1.0f}}), Weights({{5, 1.0f}}), Weights({{5, 1.0f}})}, -1},
    };
    // The melon is here only to supply a slicer with its blood settings; it is never cut.
    Engine::SceneObject& melon = MakeMelon(Engine::Vec3(0.0f));
    auto& slicer = *melon.GetComponent<MeshSlicer>();
    Engine::SceneObject& rig = GetWorld().CreateObject("Rig");
    // The rig stands away from the origin, so mixing up mesh space and world space would give a
    // wrong position.
    rig.GetTransform().SetPosition(Engine::Vec3(5.0f, 0.0f, 0.0f));
    std::vector<Engine::Ref<Engine::SceneObject>> bones;
    std::vector<Engine::Mat4> bindPoses;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& bone = rig.CreateChild("Bone" + std::to_string(i));
        bone.GetTransform().SetLocalPosition(Engine::Vec3(0.0f, static_cast<float>(i), 0.0f));
        bone.GetTransform().SetLocalScale(Engine::Vec3(2.0f));
        bones.emplace_back(&bone);
        // At rest each bone stands at its height, unscaled: mesh space to bone space.
        bindPoses.push_back(glm::translate(Engine::Mat4(1.0f), Engine::Vec3(0.0f, -static_cast<float>(i), 0.0f)));
    }
    Engine::Mesh mesh("Skin");
    mesh.SetBindPoses(bindPoses);
    auto& renderer = rig.AddComponent<Engine::SkinnedMeshRenderer>();
    renderer.SetSharedMesh(&mesh);
    renderer.SetBones(bones);

    for (const SkinnedCapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SliceCap cap;
        // The middle of these three points is (0.3, 1.5, 0.1), from which the expected decal
        // positions below follow.
        cap.vertices = {Engine::Vec3(0.2f, 1.5f, 0.0f), Engine::Vec3(0.4f, 1.5f, 0.0f), Engine::Vec3(0.3f, 1.5f, 0.3f)};
        cap.normals.assign(3, Engine::Vec3(0.0f, 0.0f, 1.0f));
        cap.boneWeights = c.weights;
        slicer.SetBleedingObjects(cap, &renderer);
        std::vector<Engine::DecalRenderer*> decals;
        rig.GetComponentsInChildren(decals);
        if (c.bone < 0) {
            EXPECT_TRUE(decals.empty());
            continue;
        }
        ASSERT_EQ(decals.size(), 1u);
        Engine::Transform& decal = decals.front()->GetTransform();
        EXPECT_EQ(decal.Owner().Parent(), bones[static_cast<std::size_t>(c.bone)].Get());
        EXPECT_TRUE(Engine::ApproximatelyEqual(decal.LocalPosition(), Engine::Vec3(0.3f, 1.5f - static_cast<float>(c.bone), 0.1f)))
            << "the face's middle in the bone's rest space";
        EXPECT_TRUE(Engine::ApproximatelyEqual(decal.LocalRotation() * Engine::Vec3(0.0f, 1.0f, 0.0f), Engine::Vec3(0.0f, 0.0f, 1.0f)))
            << "the decal's axis turned onto the face's normal";
        EXPECT_TRUE(Engine::ApproximatelyEqual(decal.LossyScale(), Engine::Vec3(1.0f))) << "the bone's scale of 2 undone";
        // The rig is shared by all cases, so the decal must be gone, after a frame, before the
        // next case searches it.
        GetWorld().Destroy(decal.Owner());
        RunFrames(1);
    }
}

TEST_F(PropSlicingTest, APropWithoutABloodTemplateIsCutWithoutDecals)
{
    Engine::SceneObject& melon = MakeMelon(Engine::Vec3(0.0f));
    // Takes away the template that the melon's own data had set, so the rest of the prop is the
    // same as in the bleeding test.
    melon.GetComponent<MeshSlicer>()->SetBloodTemplate(nullptr);
    melon.GetComponent<MeshSliceableItem>()->Slice(Engine::Plane(Engine::Vec3(1.0f, 0.0f, 0.0f), Engine::Vec3(0.0f)), 1, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Pieces().size() == 2; }));
    for (Engine::SceneObject* piece : Pieces()) {
        EXPECT_TRUE(Decals(*piece).empty());
    }
}

// Nothing here asks for the cut: the component makes it as frames run. The object stays outside
// the stage, so the halves are looked up among its own children.
TEST_F(PropSlicingTest, ADecorativeObjectShowsItselfCutInTwoAndHidesTheWhole)
{
    Write("Props/HalvedMelon", R"({"type": "Template", "name": "Decor", "components": [
            {"type": "FakeSlicingObject", "sceneObject": "Whole", "slicer": "Whole#MeshSlicer"}],
        "children": [{"name": "Whole", "components": [{"type": "MeshSlicer"}, {"type": "Rigidbody", "useGravity": false}],
            "children": [{"name": "Look", "components": [{"type": "MeshRenderer", "mesh": "Meshes/Cube"}]}]}]})");
    Engine::SceneObject& decor = Instantiate("Props/HalvedMelon");
    decor.GetTransform().SetPosition(Engine::Vec3(0.0f, 0.0f, 4.0f));
    // There is a single child before the cut, so the wait needs both conditions: two halves
    // present and the whole no longer found.
    ASSERT_TRUE(RunUntil([&] { return decor.ChildCount() == 2 && decor.Find("Whole") == nullptr; }));
    std::vector<Engine::SceneObject*> halves;
    for (std::size_t i = 0; i < decor.ChildCount(); ++i) {
        halves.push_back(&decor.GetChild(i));
    }
    ASSERT_EQ(halves.size(), 2u);
    // The object stands at x = 0, so a negative product means opposite sides, whichever half comes
    // first.
    EXPECT_LT(halves[0]->GetTransform().Position().x * halves[1]->GetTransform().Position().x, 0.0f) << "one each side of world right";
}

TEST_F(PropSlicingTest, TheWarmUpCutIsMadeOncePerProcessAndLeavesNothingBehind)
{
    // The flag lasts for the whole process and an earlier test may have set it, so its value is
    // read before any copy is made.
    const bool warmedBefore = CharacterSlicerInitializer::IsInitialized();
    for (int i = 0; i < 2; ++i) {
        WriteBody("Bodies/WarmUp");
        Write("Props/WarmUp", R"({"type": "Template", "name": "WarmUp", "components": [
            {"type": "CharacterSlicerInitializer", "characterSlicer": "Body#CharacterSlicer"}],
            "children": [{"template": "Bodies/WarmUp", "name": "Body"}]})");
        Engine::SceneObject& warmUp = Instantiate("Props/WarmUp");
        warmUp.SetParent(&stage, false);
    }
    RunFrames(5);
    EXPECT_TRUE(CharacterSlicerInitializer::IsInitialized());
    // Each copy holds its body, unless its warm-up cut replaced it with pieces that went.
    int bodies = 0;
    int strays = 0;
    for (std::size_t i = 0; i < stage.ChildCount(); ++i) {
        Engine::SceneObject& warmUp = stage.GetChild(i);
        bodies += warmUp.Find("Body") != nullptr ? 1 : 0;
        // Counts children other than the body. A copy whose body was cut should have none; two
        // leftover pieces would count as 2.
        strays += static_cast<int>(warmUp.ChildCount()) - (warmUp.Find("Body") != nullptr ? 1 : 0);
    }
    // If the warm-up had already run, both copies keep their bodies; otherwise one of them gave up
    // its body to the cut.
    EXPECT_EQ(bodies, warmedBefore ? 2 : 1) << "at most one cut in the process";
    EXPECT_EQ(strays, 0) << "the warm-up's pieces are thrown away";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
