/*
 * Follows a cut from Slice() on a scene object to the pieces that replace it. Slice() starts the
 * work, a later frame lands it, and the callback then receives the result; a request that cannot
 * start is answered at once with null. The tests check what the pieces inherit (mass, motion,
 * scale, generation count, parting settings) and what happens when the object is busy, missed,
 * destroyed or used without a slicing system. Most of them run one frame to land a cut, which
 * relies on the runtime's deterministic mode.
 */
#include "EngineFixture.h"
#include "SliceMeshes.h"
#include "StaticTestSlicer.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/slicing/SliceDataBuilder.h"
#include "engine/slicing/SliceMeshOwner.h"
#include "engine/slicing/SliceableObject.h"
#include "engine/slicing/SlicingSystem.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Quillmont::Testing::SliceMeshes;

using TestSlicer = Quillmont::Testing::StaticTestSlicer;

class SlicingSystemTest : public Testing::EngineFixture {
protected:
    // Sets up physics, slicing and one cube mesh that the test objects share.
    SlicingSystemTest()
    {
        _physics = std::make_unique<PhysicsWorld>();
        _slicing = std::make_unique<SlicingSystem>(GetRuntime());
        _mesh = std::make_unique<Mesh>("cube");
        SliceMeshes::Cube().WriteTo(*_mesh);
    }
    ~SlicingSystemTest() override
    {
        // The slicing system goes first and physics second, the reverse of their creation. Left to
        // member order, _mesh would be destroyed before either, as it is declared last; the
        // runtime belongs to the base class and outlives all three.
        _slicing.reset();
        _physics.reset();
    }

    // Makes an object of mass 2 whose mesh hangs on a child, so the slicer has to look below its
    // own object for something to cut.
    TestSlicer& Sliceable(const std::string& name, const Vec3& position)
    {
        SceneObject& object = GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        SceneObject& look = object.CreateChild("Look");
        look.AddComponent<MeshRenderer>().SetSharedMesh(_mesh.get());
        object.AddComponent<Rigidbody>().SetMass(2.0f);
        return object.AddComponent<TestSlicer>();
    }

    // The tilt in y keeps the plane off the cube's axes. The normal is mostly +x, so the negative
    // piece is on the left and the positive one on the right.
    static Plane Through(const Vec3& point) { return Plane(Vec3(1.0f, 0.2f, 0.0f), point); }

    SlicingSystem& Slicing() { return *_slicing; }

private:
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<SlicingSystem> _slicing;
    std::unique_ptr<Mesh> _mesh;
};

// Keeps what a callback reported and tells the endings apart: no call means the cut was dropped, a
// call without a result is a refusal, and a result with isCut false is a miss.
struct Heard {
    int calls = 0;
    bool gotResult = false;
    bool isCut = false;
    Ref<SceneObject> negative;
    Ref<SceneObject> positive;
    SliceCallback Callback()
    {
        // The lambda holds `this`, so a Heard must stay alive and in place until its cut has
        // landed. It copies the fields out instead of keeping the result pointer.
        return [this](SliceResult* result) {
            ++calls;
            gotResult = result != nullptr;
            if (result != nullptr) {
                isCut = result->isCut;
                negative = result->negativeObject;
                positive = result->positiveObject;
            }
        };
    }
};

TEST_F(SlicingSystemTest, FiveCutsStartedInOneFrameAllLandInALaterFrameAsPiecesThatReplaceTheObjects)
{
    // Sized once and not grown afterwards, because the callbacks point at the elements.
    std::vector<Heard> heard(5);
    std::vector<Ref<SceneObject>> originals;
    for (int i = 0; i < 5; ++i) {
        // Three metres apart, so the unit cubes and their pieces do not touch.
        const Vec3 at(static_cast<float>(i) * 3.0f, 0.0f, 0.0f);
        TestSlicer& slicer = Sliceable("Cube" + std::to_string(i), at);
        // A Ref turns false once its object is destroyed, which is how the replacement is seen
        // below.
        originals.emplace_back(&slicer.Owner());
        slicer.Slice(Through(at), heard[static_cast<std::size_t>(i)].Callback());
        EXPECT_TRUE(slicer.IsSliceRunning());
    }
    EXPECT_EQ(Slicing().RunningCount(), 5u);
    for (const Heard& h : heard) {
        EXPECT_EQ(h.calls, 0) << "a cut never lands in the frame it began";
    }
    RunFrames(1);
    EXPECT_EQ(Slicing().RunningCount(), 0u);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].calls, 1);
        ASSERT_TRUE(heard[i].isCut);
        EXPECT_FALSE(originals[i]) << "the pieces replace the object";
        for (const Ref<SceneObject>& piece : {heard[i].negative, heard[i].positive}) {
            ASSERT_TRUE(piece);
            EXPECT_NE(piece->GetComponent<Rigidbody>(), nullptr);
            const auto* hull = piece->GetComponent<MeshCollider>();
            ASSERT_NE(hull, nullptr);
            // Four points are the fewest that can enclose a volume.
            EXPECT_GE(hull->Vertices().size(), 4u);
            EXPECT_LE(hull->Vertices().size(), 42u);
            ASSERT_NE(piece->GetComponent<TestSlicer>(), nullptr) << "a piece can be cut again";
            // A new slicer starts at 5, as the test of a missing plane shows, and each piece
            // carries one less.
            EXPECT_EQ(piece->GetComponent<TestSlicer>()->MaxSliceCount(), 4);
            EXPECT_EQ(piece->GetComponent<SliceMeshOwner>()->Count(), 1u) << "meshes nobody took stay with their piece";
        }
        // The two pieces share the mass by their volume and sit on either side of the plane.
        const float negativeMass = heard[i].negative->GetComponent<Rigidbody>()->Mass();
        const float positiveMass = heard[i].positive->GetComponent<Rigidbody>()->Mass();
        EXPECT_NEAR(negativeMass + positiveMass, 2.0f, 1e-3f);
        const Plane plane = Through(Vec3(static_cast<float>(i) * 3.0f, 0.0f, 0.0f));
        // The original stood exactly in the plane, at distance 0, so the strict signs show that
        // each piece's position was moved to its own side.
        EXPECT_LT(plane.GetDistanceToPoint(heard[i].negative->GetTransform().Position()), 0.0f);
        EXPECT_GT(plane.GetDistanceToPoint(heard[i].positive->GetTransform().Position()), 0.0f);
    }
}

TEST_F(SlicingSystemTest, CutsFinishingWhileTheMainThreadRunsOnLandInLaterFrames)
{
    // Workers left to their own pace: each cut lands in whichever later frame follows its end.
    GetRuntime().SetDeterministic(false);
    std::vector<Heard> heard(5);
    for (int i = 0; i < 5; ++i) {
        const Vec3 at(static_cast<float>(i) * 3.0f, 0.0f, 0.0f);
        Sliceable("Cube" + std::to_string(i), at).Slice(Through(at), heard[static_cast<std::size_t>(i)].Callback());
    }
    // The time limit turns a cut that does not land into a failure of the count below, not an
    // endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Slicing().RunningCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        RunFrames(1);
        // Gives the workers a chance to run between frames.
        std::this_thread::yield();
    }
    EXPECT_EQ(Slicing().RunningCount(), 0u);
    for (const Heard& h : heard) {
        EXPECT_EQ(h.calls, 1);
        EXPECT_TRUE(h.isCut);
    }
}

TEST_F(SlicingSystemTest, APieceBeingCutRefusesAnotherCutUntilTheFirstLands)
{
    TestSlicer& slicer = Sliceable("Cube", Vec3(0.0f));
    Heard first;
    Heard second;
    slicer.Slice(Through(Vec3(0.0f)), first.Callback());
    // The first cut is still running, so this one is answered inside the call, before any frame.
    slicer.Slice(Through(Vec3(0.1f, 0.0f, 0.0f)), second.Callback());
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.gotResult) << "refused at once";
    RunFrames(1);
    EXPECT_TRUE(first.isCut);
    // Running the frame must not answer the refused request a second time.
    EXPECT_EQ(second.calls, 1);
}

TEST_F(SlicingSystemTest, APlaneThatMissesLeavesTheObjectAsItWasAndFreeToBeCutAgain)
{
    TestSlicer& slicer = Sliceable("Cube", Vec3(0.0f));
    Heard missed;
    // The cube reaches only x = 0.5, so all of it is on the negative side of a plane at x = 5.
    slicer.Slice(Through(Vec3(5.0f, 0.0f, 0.0f)), missed.Callback());
    RunFrames(1);
    ASSERT_TRUE(missed.gotResult);
    EXPECT_FALSE(missed.isCut);
    EXPECT_FALSE(missed.negative);
    EXPECT_FALSE(slicer.IsSliceRunning());
    // The count drops only with a real cut, so repeated misses cannot wear an object out.
    EXPECT_EQ(slicer.MaxSliceCount(), 5) << "a miss uses up no generation";
    Heard hit;
    slicer.Slice(Through(Vec3(0.0f)), hit.Callback());
    RunFrames(1);
    EXPECT_TRUE(hit.isCut);
}

TEST_F(SlicingSystemTest, AnObjectDestroyedWhileItsCutRunsGetsNothingBack)
{
    TestSlicer& slicer = Sliceable("Cube", Vec3(0.0f));
    Heard heard;
    slicer.Slice(Through(Vec3(0.0f)), heard.Callback());
    GetWorld().Destroy(slicer.Owner());
    // Several frames give a late callback time to show itself. The running count must also return
    // to zero, or the abandoned cut would stay on the books.
    RunFrames(3);
    EXPECT_EQ(heard.calls, 0);
    EXPECT_EQ(Slicing().RunningCount(), 0u);
}

TEST_F(SlicingSystemTest, PiecesCarryOnWithTheMotionOfWhatWasCut)
{
    TestSlicer& slicer = Sliceable("Cube", Vec3(0.0f, 10.0f, 0.0f));
    auto& body = *slicer.Owner().GetComponent<Rigidbody>();
    // Gravity would change the velocity during the frame, and the pieces could not be compared
    // with the value set here.
    body.SetUseGravity(false);
    body.SetVelocity(Vec3(1.0f, 2.0f, 3.0f));
    Heard heard;
    slicer.Slice(Through(Vec3(0.0f, 10.0f, 0.0f)), heard.Callback());
    RunFrames(1);
    ASSERT_TRUE(heard.isCut);
    for (const Ref<SceneObject>& piece : {heard.negative, heard.positive}) {
        EXPECT_TRUE(ApproximatelyEqual(piece->GetComponent<Rigidbody>()->Velocity(), Vec3(1.0f, 2.0f, 3.0f)));
    }
}

TEST_F(SlicingSystemTest, TheWorkerBuildsThePiecesCollisionShapesForTheObjectsScale)
{
    TestSlicer& slicer = Sliceable("Cube", Vec3(0.0f));
    slicer.Owner().GetTransform().SetLocalScale(Vec3(2.0f));
    // Builds the data and calls Cut directly, without scheduling, so the shapes can be examined
    // before any piece exists.
    auto data = SliceDataBuilder::Static(slicer.Owner(), Plane(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f)));
    data->objectScale = Vec3(2.0f);
    SlicingSystem::Cut(*data);
    ASSERT_TRUE(data->isCut);
    for (const PreparedHull* shape : {&data->negativeShape, &data->positiveShape}) {
        EXPECT_FALSE(shape->Empty()) << "the main thread is left no hull to compute";
        // The hull records the scale it was built for, here the object's own scale of 2.
        EXPECT_EQ(shape->Scale(), Vec3(2.0f));
    }
}

TEST_F(SlicingSystemTest, ThePiecesOfAScaledObjectCollideWhereTheyAreDrawn)
{
    TestSlicer& slicer = Sliceable("Cube", Vec3(0.0f, 10.0f, 0.0f));
    slicer.Owner().GetTransform().SetLocalScale(Vec3(2.0f));
    slicer.Owner().GetComponent<Rigidbody>()->SetUseGravity(false);
    Heard heard;
    slicer.Slice(Plane(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 10.0f, 0.0f)), heard.Callback());
    RunFrames(1);
    ASSERT_TRUE(heard.isCut);
    PhysicsWorld& physics = *PhysicsWorld::TryCurrent();
    // The unit cube scaled twice spans -1 to 1 on each axis; each half keeps its outer face.
    for (const float side : {-1.0f, 1.0f}) {
        // The rays come from outside towards the centre. For side = -1 one starts at x = -5,
        // travels along +x and must hit the negative piece at x = -1. They are off centre in y and
        // z, so they meet the face away from its middle.
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast(Ray{Vec3(side * 5.0f, 10.3f, 0.2f), Vec3(-side, 0.0f, 0.0f)}, hit));
        EXPECT_NEAR(hit.point.x, side, 0.006f);
        EXPECT_EQ(hit.collider->Owner().Id(), (side < 0.0f ? heard.negative : heard.positive)->Id());
    }
}

TEST_F(SlicingSystemTest, PartingPiecesMoveApartAlongThePlaneAndTurnTheirCutFacesUp)
{
    // Turned and stretched, so that the plane's normal in the object's own space is not the world's.
    TestSlicer& slicer = Sliceable("Cube", Vec3(0.0f, 10.0f, 0.0f));
    slicer.Owner().GetTransform().SetLocalRotation(glm::angleAxis(0.7f, glm::normalize(Vec3(0.2f, 1.0f, 0.1f))));
    slicer.Owner().GetTransform().SetLocalScale(Vec3(1.0f, 2.0f, 0.5f));
    slicer.Owner().GetComponent<Rigidbody>()->SetUseGravity(false);
    // The plane halves the body of mass 2, so each piece weighs 1 and a parting speed of 2 gives
    // them -1 and +1 along the normal. The momentum sums to zero, as the object was at rest.
    slicer.SetPartingSpeed(2.0f);
    slicer.SetPartingSpin(3.0f);
    const Vec3 normal = glm::normalize(Vec3(1.0f, 0.2f, 0.3f));
    Heard heard;
    slicer.Slice(Plane(normal, Vec3(0.0f, 10.0f, 0.0f)), heard.Callback());
    RunFrames(1);
    ASSERT_TRUE(heard.isCut);
    const Rigidbody& negative = *heard.negative->GetComponent<Rigidbody>();
    const Rigidbody& positive = *heard.positive->GetComponent<Rigidbody>();
    EXPECT_NEAR(glm::dot(positive.Velocity() - negative.Velocity(), normal), 2.0f, 1e-3f) << "apart along the normal";
    EXPECT_TRUE(ApproximatelyEqual(negative.Velocity() * negative.Mass() + positive.Velocity() * positive.Mass(), Vec3(0.0f)))
        << "the pair's momentum is the object's";
    // The cross product vanishes only for parallel vectors, so this rules out any sideways motion.
    EXPECT_LT(glm::length(glm::cross(negative.Velocity(), normal)), 1e-3f) << "and only along it";
    // Each cut face faces the other piece; both swing up.
    const Vec3 up(0.0f, 1.0f, 0.0f);
    // The cross product of spin and face normal is the velocity of the normal's tip, and its
    // upward part says how fast the face turns up. With a spin of 3 and this normal it can be 2.95
    // at most. The positive piece's cut face looks along -normal.
    EXPECT_GT(glm::dot(glm::cross(negative.AngularVelocity(), normal), up), 1.0f);
    EXPECT_GT(glm::dot(glm::cross(positive.AngularVelocity(), -normal), up), 1.0f);
    EXPECT_NEAR(glm::length(negative.AngularVelocity()), 3.0f, 1e-3f);
    for (const Ref<SceneObject>& piece : {heard.negative, heard.positive}) {
        EXPECT_EQ(piece->GetComponent<TestSlicer>()->PartingSpeed(), 2.0f) << "the pieces part when cut again";
        EXPECT_EQ(piece->GetComponent<TestSlicer>()->PartingSpin(), 3.0f);
    }
}

TEST_F(SlicingSystemTest, PiecesLyingStillFallAsleepSoonerThanOtherBodies)
{
    // The ground is 1 thick and centred at y = -0.5, so its top is y = 0, where the cube centred
    // at 0.5 stands.
    SceneObject& ground = GetWorld().CreateObject("Ground");
    ground.GetTransform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
    ground.AddComponent<BoxCollider>().SetSize(Vec3(20.0f, 1.0f, 20.0f));
    TestSlicer& slicer = Sliceable("Cube", Vec3(0.0f, 0.5f, 0.0f));
    Heard heard;
    // Cut upright, so both halves stand where they were and come to rest at once.
    slicer.Slice(Plane(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 0.5f, 0.0f)), heard.Callback());
    RunFrames(1);
    ASSERT_TRUE(heard.isCut);
    // Well before the two seconds of rest an ordinary body waits.
    RunFrames(75); // 1.25 s
    for (const Ref<SceneObject>& piece : {heard.negative, heard.positive}) {
        EXPECT_TRUE(piece->GetComponent<Rigidbody>()->IsSleeping()) << piece->Name();
    }
}

TEST_F(SlicingSystemTest, AnObjectIsCutAtMostItsGenerationCountDeep)
{
    TestSlicer& slicer = Sliceable("Cube", Vec3(0.0f));
    slicer.SetMaxSliceCount(2);
    // Follows the positive piece from cut to cut. The slicer just used goes away with its object,
    // so the pointer has to move on before the next round.
    TestSlicer* current = &slicer;
    for (int generation = 0; generation < 2; ++generation) {
        Heard heard;
        // A plane through the piece's own position is sure to meet it again.
        current->Slice(Through(current->GetTransform().Position()), heard.Callback());
        RunFrames(1);
        ASSERT_TRUE(heard.isCut) << generation;
        current = heard.positive->GetComponent<TestSlicer>();
        // The count goes from 2 to 1 to 0, and at 0 the next request is refused without a frame
        // being run.
        EXPECT_EQ(current->MaxSliceCount(), 1 - generation);
    }
    Heard refused;
    current->Slice(Through(current->GetTransform().Position()), refused.Callback());
    EXPECT_EQ(refused.calls, 1);
    EXPECT_FALSE(refused.gotResult);
}

// Uses a bare runtime, because the fixture above creates a slicing system for each test.
TEST(SlicingSystemAloneTest, WithoutASlicingSystemACutIsRefused)
{
    auto runtime = std::make_unique<Runtime>(std::make_unique<VirtualClock>(), 1);
    SceneObject& object = runtime->GetWorld().CreateObject("Cube");
    auto& slicer = object.AddComponent<TestSlicer>();
    int calls = 0;
    slicer.Slice(Plane(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f)), [&calls](SliceResult* result) {
        ++calls;
        EXPECT_EQ(result, nullptr);
    });
    // Without this count the check inside the callback could be skipped unnoticed.
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Quillmont::Engine
