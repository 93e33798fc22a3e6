/*
 * Checks the camera's conversions between world, viewport and screen space, its rays and its clip
 * range against values worked out by hand. Viewport x and y run from 0 to 1 across the camera's
 * rectangle, and z is the distance along the view in world units. Most checks go both ways or
 * compare two routes to the same point, so an error in one direction cannot cancel out. The
 * expected numbers rest on the fixture's 400 × 800 screen.
 */
#include "RenderFixture.h"

#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::RenderFixture;

class CameraTest : public RenderFixture {
protected:
    // The default camera stands at z = -10 and looks along +z, so the world origin is 10 units
    // ahead of it.
    Camera& MakeCamera(EProjection projection, const Vec3& position = {0, 0, -10}, const Vec3& euler = {0, 0, 0})
    {
        Camera& camera = AddCamera(position);
        camera.GetTransform().SetEulerAngles(euler);
        camera.SetProjection(projection);
        return camera;
    }
};

// Compares component by component, so a failure shows which axis is off; `what` names the case in
// the message.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(CameraTest, PerspectiveViewportCornersAndDepth)
{
    // 400 × 800 screen: aspect 0.5, vertical field of view 60°.
    Camera& camera = MakeCamera(EProjection::PERSPECTIVE);
    // Half the visible height 10 units ahead: tan(30°) * 10, about 5.77. With aspect 0.5 the half
    // width is about 2.89.
    const float halfHeight = std::tan(glm::radians(30.0f)) * 10.0f;
    struct Case {
        Vec3 world;
        Vec3 viewport;
        const char* what;
    };
    // The fourth point lies at x = 5.77, twice the half width, so it maps to 0.5 + 0.5 * 2 = 1.5
    // and is not clamped. The corner still has depth 10, because depth is measured along the view
    // and not as straight-line distance.
    const std::vector<Case> cases{
        {{0, 0, 0}, {0.5f, 0.5f, 10}, "centre, 10 m ahead"},
        {{0, halfHeight, 0}, {0.5f, 1.0f, 10}, "top edge"},
        {{-halfHeight * 0.5f, -halfHeight, 0}, {0.0f, 0.0f, 10}, "bottom-left corner"},
        {{halfHeight, 0, 0}, {1.5f, 0.5f, 10}, "outside on the right passes through"},
        {{0, 0, -12}, {0.5f, 0.5f, -2}, "behind the camera has negative depth"},
    };
    for (const Case& c : cases) {
        ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport, 1e-4f, c.what);
        ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world, 1e-3f, c.what);
    }
}

TEST_F(CameraTest, MappingAgreesWithTheMatricesUsedForDrawing)
{
    // Picking must hit what is drawn: the mapping functions and the GL matrices have to agree.
    for (EProjection projection : {EProjection::PERSPECTIVE, EProjection::ORTHOGRAPHIC}) {
        // Turned about three axes and off centre, so a swapped axis or a wrong rotation order
        // shows up.
        Camera& camera = MakeCamera(projection, {3, 2, -7}, {20, -35, 10});
        // Half the screen's width changes the aspect to 200 / 800 = 0.25, which both routes have
        // to take into account.
        camera.SetRect({0.25f, 0.0f, 0.5f, 1.0f});
        const Mat4 clip = camera.ProjectionMatrix() * camera.ViewMatrix();
        for (const Vec3& world : {Vec3(0, 0, 0), Vec3(1, 2, 3), Vec3(-2, 0.5f, 1)}) {
            const Vec4 c = clip * Vec4(world, 1.0f);
            // The perspective divide; an orthographic projection has w = 1, so the same code
            // serves both.
            const Vec3 ndc = Vec3(c) / c.w;
            const Vec3 viewport = camera.WorldToViewportPoint(world);
            // Moves the -1..1 range to 0..1. Depth is left out of the comparison because viewport
            // z is a distance while the matrix gives a normalised depth.
            EXPECT_NEAR(viewport.x, ndc.x * 0.5f + 0.5f, 1e-4f);
            EXPECT_NEAR(viewport.y, ndc.y * 0.5f + 0.5f, 1e-4f);
            ExpectNear(camera.ViewportToWorldPoint(viewport), world, 1e-3f, "round trip");
        }
        // Switched off so that it is not active beside the camera of the next pass.
        camera.Owner().SetActive(false);
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlane)
{
    Camera& camera = MakeCamera(EProjection::PERSPECTIVE, {0, 1, 0}, {0, 90, 0});
    // The depth of 123 must have no effect. Yaw 90 looks along +x, so the ray starts 0.3, the near
    // distance, in front of the camera.
    const Ray centre = camera.ViewportPointToRay({0.5f, 0.5f, 123.0f});
    ExpectNear(centre.origin, {0.3f, 1, 0}, 1e-4f, "origin on the near plane, depth ignored");
    ExpectNear(centre.direction, {1, 0, 0}, 1e-5f, "along the view");
    const Ray corner = camera.ViewportPointToRay({1.0f, 0.0f, 0.0f});
    const Vec3 far = camera.ViewportToWorldPoint({1.0f, 0.0f, 50.0f});
    // Walking the ray by the distance to `far` lands on that point only if the ray runs through it
    // and the direction has unit length.
    ExpectNear(corner.origin + corner.direction * glm::distance(corner.origin, far), far, 1e-3f, "through the corner");

    Camera& flat = MakeCamera(EProjection::ORTHOGRAPHIC, {0, 0, -10});
    const Ray side = flat.ViewportPointToRay({0.0f, 1.0f, 0.0f});
    ExpectNear(side.direction, {0, 0, 1}, 1e-5f, "orthographic rays are parallel");
    // The view is 10 high and 5 wide here, so the top-left corner is at (-2.5, 5), and -10 + 0.3
    // gives z = -9.7.
    ExpectNear(side.origin, {-2.5f, 5.0f, -9.7f}, 1e-4f, "from the near plane's corner");
}

TEST_F(CameraTest, OrthographicDepthIsClampedIntoTheClipRange)
{
    Camera& ui = MakeCamera(EProjection::ORTHOGRAPHIC, {0, 0, -100});
    ui.SetNearClipPlane(1.0f);
    ui.SetFarClipPlane(200.0f);
    // Depth 5000 is cut to the far plane: -100 + 200 = 100. The next line raises -3 to the near
    // plane, -100 + 1 = -99, and 50 lies inside the range and stays as it is.
    EXPECT_NEAR(ui.ViewportToWorldPoint({0.5f, 0.5f, 5000.0f}).z, 100.0f, 1e-4f);
    EXPECT_NEAR(ui.ViewportToWorldPoint({0.5f, 0.5f, -3.0f}).z, -99.0f, 1e-4f);
    EXPECT_NEAR(ui.ViewportToWorldPoint({0.5f, 0.5f, 50.0f}).z, -50.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenPointsAreRelativeToTheCamerasRectangle)
{
    Camera& camera = MakeCamera(EProjection::PERSPECTIVE);
    camera.SetRect({0.5f, 0.25f, 0.5f, 0.5f});
    // Screen 400 × 800: the rectangle spans x 200..400, y 200..600.
    ExpectNear(camera.ScreenToViewportPoint({300, 400, 7}), {0.5f, 0.5f, 7}, 1e-6f, "middle");
    // (100 - 200) / 200 = -0.5 and (100 - 200) / 400 = -0.25: points outside the rectangle are not
    // clamped, and z is passed on unchanged.
    ExpectNear(camera.ScreenToViewportPoint({100, 100, 0}), {-0.5f, -0.25f, 0}, 1e-6f, "outside passes through");
    ExpectNear(camera.ViewportToScreenPoint({1, 1, 3}), {400, 600, 3}, 1e-4f, "top-right");
    EXPECT_NEAR(camera.Aspect(), 0.5f, 1e-6f);
}

TEST_F(CameraTest, FollowsTheScreenUnlessGivenATargetSize)
{
    Camera& camera = MakeCamera(EProjection::PERSPECTIVE);
    EXPECT_EQ(camera.ScreenSize(), glm::ivec2(400, 800));
    camera.SetTargetSize({1000, 500});
    // A target size takes the place of the screen's 400 × 800: 1000 / 500 = 2.
    EXPECT_NEAR(camera.Aspect(), 2.0f, 1e-6f);
}

} // namespace
} // namespace Quillmont::Engine
