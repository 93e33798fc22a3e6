/*
 * Draws a box in one colour, cuts it across the view with a second colour for the cut face, and
 * reads pixels back to show that the face is filled and turned outward. The slice hands its two
 * halves to a callback, and the test runs one frame before it looks at them. Hiding the near half
 * then leaves the cap in view.
 */
#include "GlRenderFixture.h"
#include "StaticTestSlicer.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/slicing/SlicingSystem.h"

namespace Quillmont::Engine {
namespace {

using Testing::GlRenderFixture;
using Testing::PixelNear;

class SliceRenderTest : public GlRenderFixture {
protected:
    SliceRenderTest()
        : _physics(std::make_unique<PhysicsWorld>())
        , _slicing(std::make_unique<SlicingSystem>(GetRuntime()))
    {
    }
    ~SliceRenderTest() override
    {
        // The slicing system goes before the physics world, the reverse of their construction, and
        // both go before the base fixture whose runtime the slicing system was given.
        _slicing.reset();
        _physics.reset();
    }

private:
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<SlicingSystem> _slicing;
};

TEST_F(SliceRenderTest, TheFarHalfOfACutBoxShowsItsCapInTheCapMaterial)
{
    AddCamera({0, 0, -5}, {0, 0, 0.25f, 1});
    const Color skin{0.8f, 0.1f, 0.1f, 1};
    const Color flesh{0.2f, 0.9f, 0.3f, 1};
    MeshRenderer& box = AddBox({0, 0, 0}, &MakeMaterial(EBuiltinShader::UNLIT, skin), Vec3(2.0f));
    // The box whole: its near face, in the skin colour.
    EXPECT_TRUE(PixelNear(Capture(), Width / 2, Height / 2, skin));

    SceneObject& root = GetWorld().CreateObject("Sliceable");
    box.Owner().SetParent(&root, true);
    root.AddComponent<Rigidbody>().SetUseGravity(false);
    auto& slicer = root.AddComponent<Quillmont::Testing::StaticTestSlicer>();
    slicer.SetCapMaterial(&MakeMaterial(EBuiltinShader::UNLIT, flesh));
    Ref<SceneObject> nearHalf;
    Ref<SceneObject> farHalf;
    // Facing the camera: the near half is on the positive side, the far half's cap faces us.
    slicer.Slice(Plane(Vec3(0, 0, -1), Vec3(0, 0, 0.25f)), [&](SliceResult* result) {
        // A failed assertion here leaves only the lambda, not the test. The handles then stay
        // empty, and the assertions after the frame stop the test.
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(result->isCut);
        nearHalf = result->positiveObject;
        farHalf = result->negativeObject;
    });
    RunFrames(1);
    ASSERT_TRUE(nearHalf);
    ASSERT_TRUE(farHalf);
    EXPECT_TRUE(PixelNear(Capture(), Width / 2, Height / 2, skin)) << "the near half still hides the cut";
    nearHalf->SetActive(false);
    const CapturedFrame frame = Capture();
    EXPECT_TRUE(PixelNear(frame, Width / 2, Height / 2, flesh)) << "the cap, wound to face out of its half";
    EXPECT_TRUE(PixelNear(frame, 2, 2, {0, 0, 0.25f})) << "the clear colour around it";
}

} // namespace
} // namespace Quillmont::Engine
