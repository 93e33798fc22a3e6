/*
 * Checks sphere casts, raycasts and overlap queries: which colliders they report, in what order,
 * and how distance, layer mask and buffer size limit them. The fixture lays out a row of boxes at
 * known positions, and most tests query it straight after creation, without a step. Hits land in
 * one buffer that is reused between queries, so the tests trim it to the returned count before
 * reading names. The last test runs steps instead, to show when a destroyed body leaves the
 * queries.
 */
#include "PhysicsFixture.h"

#include <array>

namespace Quillmont::Engine {
namespace {

using Testing::EBody;
using Testing::PhysicsFixture;

/// Twenty half-metre static boxes on the +x axis at x = 2, 3, ... 21; the odd ones on layer 9.
class QueryTest : public PhysicsFixture {
protected:
    static constexpr int ENEMY = 9;

    QueryTest()
    {
        for (int i = 0; i < 20; ++i) {
            // Box i is centred at x = 2 + i and reaches 0.25 to either side: Box3 spans
            // 4.75..5.25. The distances expected in the tests follow from this.
            SceneObject& box = Box("Box" + std::to_string(i), Vec3(2.0f + static_cast<float>(i), 0.0f, 0.0f), Vec3(0.5f));
            if (i % 2 == 1) {
                box.SetLayer(ENEMY);
            }
            row.push_back(&box);
        }
    }

    // Pass only the part of the buffer that the query filled, as the rest may hold hits of an
    // earlier one. A hit whose collider no longer exists shows as "<gone>".
    static std::vector<std::string> Names(std::span<const RaycastHit> hits)
    {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) {
            names.push_back(hit.collider ? hit.collider->Owner().Name() : "<gone>");
        }
        return names;
    }

    // row[i] is Box i. The pointers are not owning, so a test that destroys a box must not use its
    // entry afterwards.
    std::vector<SceneObject*> row;
    std::array<RaycastHit, 16> hits{};
};

TEST_F(QueryTest, SphereCastCollectsEveryColliderAlongThePathNearestFirstUpToTheBuffer)
{
    const int count = Physics().SphereCastNonAlloc(Vec3(0.0f), 0.1f, Vec3(1.0f, 0.0f, 0.0f), hits);
    ASSERT_EQ(count, 16) << "twenty on the path, sixteen slots: the nearest sixteen";
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(hits[i].collider.Get(), row[i]->GetComponent<BoxCollider>()) << i;
        // The distance is how far the centre of the sphere travels, not how far away the contact
        // is: for Box0 that is 2 - 0.25 - 0.1 = 1.65, while the contact point lies at x = 1.75.
        EXPECT_NEAR(hits[i].distance, 2.0f + static_cast<float>(i) - 0.25f - 0.1f, 1e-3f) << i;
        EXPECT_NEAR(hits[i].point.x, 1.75f + static_cast<float>(i), 1e-3f) << i;
        EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-3f) << i;
        EXPECT_FALSE(hits[i].rigidbody);
        // Without a rigidbody the hit refers to the node of the collider itself.
        EXPECT_EQ(hits[i].HitTransform(), &row[i]->GetTransform());
    }
}

TEST_F(QueryTest, SphereCastHonoursDistanceAndMask)
{
    struct Case {
        const char* what;
        float maxDistance;
        LayerMask mask;
        std::vector<std::string> expected;
    };
    // The sphere reaches Box i after 1.65 + i metres. A limit of 4 therefore takes in Box2 at 3.65
    // but not Box3 at 4.65, and a limit of 8 ends with Box6 at 7.65.
    const Case cases[] = {
        {"short", 4.0f, ALL_LAYERS, {"Box0", "Box1", "Box2"}},
        {"enemies only", 8.0f, LayerBit(ENEMY), {"Box1", "Box3", "Box5"}},
        {"all but enemies", 8.0f, ALL_LAYERS & ~LayerBit(ENEMY), {"Box0", "Box2", "Box4", "Box6"}},
        {"nothing on the mask", PhysicsWorld::INFINITE_DISTANCE, LayerBit(3), {}},
        {"zero length", 0.0f, ALL_LAYERS, {}},
    };
    for (const Case& c : cases) {
        // The direction has length 2 on purpose: the limit is in metres whatever that length is.
        // If it scaled the limit, the short cast would reach 8 m and find seven boxes.
        const int count = Physics().SphereCastNonAlloc(Vec3(0.0f), 0.1f, Vec3(2.0f, 0.0f, 0.0f), hits, c.maxDistance, c.mask);
        EXPECT_EQ(Names(std::span(hits.data(), static_cast<std::size_t>(count))), c.expected) << c.what;
    }
}

TEST_F(QueryTest, StartOverlapsComeFirstAtDistanceZeroInCreationOrderAndTriggersAreIgnored)
{
    // C, A and B each begin 0.1 m from the origin, within the 0.25 m radius of the sphere, so all
    // three overlap it at the start.
    Box("C", Vec3(0.0f, 0.3f, 0.0f), Vec3(0.4f));
    SceneObject& a = Box("A", Vec3(0.0f, -0.3f, 0.0f), Vec3(0.4f));
    Box("B", Vec3(0.3f, 0.0f, 0.0f), Vec3(0.4f));
    Box("Zone", Vec3(1.0f, 0.0f, 0.0f), Vec3(1.0f)).GetComponent<BoxCollider>()->SetIsTrigger(true);
    // Shuffle the ids: A's old slot is reused, yet order follows creation.
    GetWorld().Destroy(a);
    // Carries out the destruction now, so that the old A is gone before the new one is made. The
    // new A is then the youngest, which gives the order C, B, A.
    GetWorld().FlushDestroys();
    Box("A", Vec3(0.0f, -0.3f, 0.0f), Vec3(0.4f));

    for (float maxDistance : {0.0f, 2.0f}) {
        const int count = Physics().SphereCastNonAlloc(Vec3(0.0f), 0.25f, Vec3(1.0f, 0.0f, 0.0f), hits, maxDistance);
        const std::vector<std::string> names = Names(std::span(hits.data(), static_cast<std::size_t>(count)));
        ASSERT_GE(names.size(), 3u) << maxDistance;
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), (std::vector<std::string>{"C", "B", "A"}));
        // An overlap at the start has no real contact, so it gets fixed values: distance zero and
        // a normal opposite to the cast. The point is the origin, where the sphere starts.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(hits[i].distance, 0.0f);
            EXPECT_EQ(hits[i].point, Vec3(0.0f));
            EXPECT_EQ(hits[i].normal, Vec3(-1.0f, 0.0f, 0.0f));
        }
        EXPECT_EQ(std::count(names.begin(), names.end(), "Zone"), 0);
        // The 2 m sweep stops short of Box1 at 2.5 m, and the three overlapping boxes must not be
        // reported a second time.
        EXPECT_EQ(names.size(), maxDistance == 0.0f ? 3u : 4u) << "and Box0 at 1.5 m on the longer sweep";
    }
}

TEST_F(QueryTest, HitsOnACompoundBodyNameTheBodyAndItsNode)
{
    SceneObject& cart = GetWorld().CreateObject("Cart");
    cart.GetTransform().SetPosition(Vec3(0.0f, 5.0f, 0.0f));
    auto& body = cart.AddComponent<Rigidbody>();
    // Kinematic, with the colliders on child nodes: both belong to this one body.
    body.SetIsKinematic(true);
    for (float x : {1.0f, 2.0f}) {
        SceneObject& part = cart.CreateChild("Part");
        part.GetTransform().SetLocalPosition(Vec3(x, 0.0f, 0.0f));
        part.AddComponent<BoxCollider>().SetSize(Vec3(0.5f));
    }
    const int count = Physics().SphereCastNonAlloc(Vec3(0.0f, 5.0f, 0.0f), 0.1f, Vec3(1.0f, 0.0f, 0.0f), hits);
    ASSERT_EQ(count, 2);
    for (int i = 0; i < count; ++i) {
        // Each child collider is a hit of its own, yet both name the shared body, and HitTransform
        // gives the node of that body rather than the child. Child order equals hit order because
        // the nearer part was created first.
        EXPECT_EQ(hits[i].rigidbody.Get(), &body);
        EXPECT_EQ(hits[i].HitTransform(), &cart.GetTransform());
        EXPECT_EQ(&hits[i].collider->Owner(), &cart.GetChild(static_cast<std::size_t>(i)));
    }
}

TEST_F(QueryTest, RaycastGivesTheNearestAndRaycastNonAllocGivesAllInOrder)
{
    const Ray ray{Vec3(0.0f), Vec3(1.0f, 0.0f, 0.0f)};
    RaycastHit nearest;
    // The mask makes the ray skip Box0, which is closer, and report the near face of Box1 at 3 -
    // 0.25 = 2.75.
    ASSERT_TRUE(Physics().Raycast(ray, nearest, 10.0f, LayerBit(ENEMY)));
    EXPECT_EQ(nearest.collider->Owner().Name(), "Box1");
    EXPECT_NEAR(nearest.distance, 2.75f, 1e-4f);
    EXPECT_TRUE(ApproximatelyEqual(nearest.point, Vec3(2.75f, 0.0f, 0.0f)));
    EXPECT_NEAR(nearest.normal.x, -1.0f, 1e-4f);

    // Near faces lie at 1.75, 2.75, 3.75 and 4.75; the one of Box4 at 5.75 is beyond the limit.
    const int count = Physics().RaycastNonAlloc(ray, hits, 5.5f);
    EXPECT_EQ(Names(std::span(hits.data(), static_cast<std::size_t>(count))),
        (std::vector<std::string>{"Box0", "Box1", "Box2", "Box3"}));
    for (int i = 1; i < count; ++i) {
        EXPECT_LT(hits[i - 1].distance, hits[i].distance);
    }

    // A ray that starts inside a collider does not report it.
    const int fromInside = Physics().RaycastNonAlloc(Ray{Vec3(2.0f, 0.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f)}, hits, 1.5f);
    // The ray starts at the centre of Box0 and ends at x = 3.5, so it meets Box1 at 2.75 and stops
    // before Box2 at 3.75.
    EXPECT_EQ(Names(std::span(hits.data(), static_cast<std::size_t>(fromInside))), (std::vector<std::string>{"Box1"}));
    EXPECT_FALSE(Physics().Raycast(Ray{Vec3(0.0f), Vec3(0.0f, 1.0f, 0.0f)}, nearest));
}

TEST_F(QueryTest, OverlapSphereListsCollidersOnTheMaskInCreationOrder)
{
    // The zone encloses the centre of the sphere, so it would be counted if triggers were not left
    // out.
    Box("Zone", Vec3(4.0f, 0.0f, 0.0f), Vec3(3.0f)).GetComponent<BoxCollider>()->SetIsTrigger(true);
    std::array<Ref<Collider>, 128> found;
    // The sphere covers x 2.7..5.3: Box1 to Box3 lie within it, Box0 ends at 2.25 and Box4 starts
    // at 5.75.
    const int all = Physics().OverlapSphereNonAlloc(Vec3(4.0f, 0.0f, 0.0f), 1.3f, found);
    ASSERT_EQ(all, 3);
    EXPECT_EQ(found[0]->Owner().Name(), "Box1");
    EXPECT_EQ(found[1]->Owner().Name(), "Box2");
    EXPECT_EQ(found[2]->Owner().Name(), "Box3");
    EXPECT_EQ(Physics().OverlapSphereNonAlloc(Vec3(4.0f, 0.0f, 0.0f), 1.3f, found, LayerBit(ENEMY)), 2);
    EXPECT_EQ(Physics().OverlapSphereNonAlloc(Vec3(4.0f, 5.0f, 0.0f), 1.0f, found), 0);
}

/// Casts a ray every physics step and destroys whatever it hit the first time.
class Prober : public Component {
public:
    std::vector<std::pair<std::int64_t, int>> probes; // frame, hits
    // While false, the prober only records, so a test can run steps before the one that destroys.
    bool armed = false;
    bool destroyed = false;
    void FixedUpdate() override
    {
        std::array<RaycastHit, 4> found;
        const int count = PhysicsWorld::Current().RaycastNonAlloc(Ray{Vec3(0.0f, 10.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f)}, found, 10.0f);
        probes.emplace_back(Time::Current().FrameCount(), count);
        if (count > 0 && armed && !destroyed) {
            destroyed = true;
            // The hit must carry a rigidbody. The target ball has one, and the static row at y = 0
            // lies far below this ray at y = 10.
            GetTransform().Owner().GetWorld().Destroy(found[0].rigidbody->Owner());
        }
    }
};

TEST_F(QueryTest, ADestroyedBodyIsGoneFromQueriesInTheSameFramesLaterSteps)
{
    SceneObject& target = Ball("Target", Vec3(5.0f, 10.0f, 0.0f), 0.5f);
    // Without gravity the ball stays on the ray at y = 10 through all steps.
    target.GetComponent<Rigidbody>()->SetUseGravity(false);
    // Turns false once the object is gone; the plain reference must not be used after that.
    const Ref<SceneObject> targetRef(target);
    auto& prober = GetWorld().CreateObject("Prober").AddComponent<Prober>();
    RunSteps(1);
    // Drops the probe of the unarmed step, so that only the long frame is compared.
    prober.probes.clear();
    prober.armed = true;
    // Two extra steps of time plus the frame's own 0.02 s make three.
    GetClock().Advance(2 * STEP); // a long frame: three steps
    RunFrames(1);
    ASSERT_EQ(GetRuntime().GetLoop().LastStepCount(), 3);
    const std::int64_t frame = GetTime().FrameCount();
    // The first step still hits the ball and destroys it; the next two find nothing although the
    // frame number has not changed.
    EXPECT_EQ(prober.probes, (std::vector<std::pair<std::int64_t, int>>{{frame, 1}, {frame, 0}, {frame, 0}}));
    EXPECT_FALSE(targetRef);
}

} // namespace
} // namespace Quillmont::Engine
