/*
 * Checks that physics queries leave the heap alone once they are warmed up. The global operator
 * new and Bullet's allocator both go through one counting malloc; the test builds a varied scene,
 * runs the same batch of queries twice and counts during the second run only. The replaced
 * operators apply to the whole program this is linked into, not just to this test.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

// Counts heap allocations, ours and Bullet's, while `g_counting` is set.
namespace {
// Atomic, since operator new can be called from any thread. Both variables are initialised at
// compile time, so allocations made during static initialisation can already use them.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* CountedMalloc(std::size_t size)
{
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc(0) may return null, which operator new would mistake for running out of memory.
    return std::malloc(size == 0 ? 1 : size);
}

// Kept out of line: inlined into a replaced operator delete, GCC pairs the free() with the
// new-expression it can see and reports a mismatch that is not there.
[[gnu::noinline]] void CountedFree(void* memory)
{
    std::free(memory);
}
} // namespace

// The default array and nothrow forms forward to this one, so they are counted too.
void* operator new(std::size_t size)
{
    if (void* memory = CountedMalloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    CountedFree(memory);
}
// The sized form has to be replaced as well: the memory comes from malloc and must go back through
// free.
void operator delete(void* memory, std::size_t) noexcept
{
    CountedFree(memory);
}

namespace Quillmont::Engine {
namespace {

using Testing::EBody;
using Testing::PhysicsFixture;

class QueryAllocationTest : public PhysicsFixture {
protected:
    // The base constructor has already created the physics world, so blocks from Bullet's default
    // allocator are later released through CountedFree; both rest on malloc and free. The hook is
    // global and stays in place after the test.
    QueryAllocationTest() { btAlignedAllocSetCustom(CountedMalloc, CountedFree); }
    ~QueryAllocationTest() override = default;
};

TEST_F(QueryAllocationTest, QueriesAllocateNothing)
{
    Ground();
    for (int i = 0; i < 20; ++i) {
        // Lays out five columns and four rows 2 m apart: i = 7 is column 2, row 1, so x = 0 and z
        // = -2. The child capsule below makes each body a compound.
        const float x = static_cast<float>(i % 5) * 2.0f - 4.0f;
        const float z = static_cast<float>(i / 5) * 2.0f - 4.0f;
        SceneObject& body = Box("Crate", Vec3(x, 2.0f, z), Vec3(0.8f), EBody::DYNAMIC);
        SceneObject& arm = body.CreateChild("Arm");
        arm.GetTransform().SetLocalPosition(Vec3(0.0f, 0.6f, 0.0f));
        arm.AddComponent<CapsuleCollider>().SetRadius(0.2f);
    }
    SceneObject& hull = GetWorld().CreateObject("Hull");
    hull.GetTransform().SetPosition(Vec3(0.0f, 4.0f, 6.0f));
    hull.AddComponent<MeshCollider>().SetVertices({Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(0, 0, 1), Vec3(0, 1, 0)});
    Box("Zone", Vec3(0.0f, 1.0f, 0.0f), Vec3(4.0f)).GetComponent<BoxCollider>()->SetIsTrigger(true);
    RunSteps(30);

    // Results go into fixed buffers captured by reference, so the test itself adds no allocation
    // to the batch.
    std::array<RaycastHit, 16> hits;
    std::array<Ref<Collider>, 128> colliders;
    RaycastHit nearest;
    auto queries = [&] {
        int found = 0;
        for (int i = 0; i < 30; ++i) {
            const Vec3 origin(-8.0f, 1.0f, static_cast<float>(i % 10) - 5.0f);
            found += Physics().SphereCastNonAlloc(origin, 0.3f, Vec3(1.0f, 0.0f, 0.0f), hits);
            // The last argument is a maximum distance of zero, which exercises the case where only
            // overlaps at the start can be found.
            found += Physics().SphereCastNonAlloc(origin, 0.3f, Vec3(1.0f, 0.0f, 0.0f), hits, 0.0f);
        }
        for (int i = 0; i < 200; ++i) {
            const Vec3 origin(static_cast<float>(i % 20) - 10.0f, 8.0f, static_cast<float>(i / 20) - 5.0f);
            found += Physics().RaycastNonAlloc(Ray{origin, Vec3(0.0f, -1.0f, 0.0f)}, hits);
            found += Physics().Raycast(Ray{origin, Vec3(0.0f, -1.0f, 0.0f)}, nearest) ? 1 : 0;
        }
        for (int i = 0; i < 10; ++i) {
            found += Physics().OverlapSphereNonAlloc(Vec3(static_cast<float>(i) - 5.0f, 1.0f, 0.0f), 3.0f, colliders);
        }
        return found;
    };
    const int warmUp = queries(); // Bullet sizes its traversal stacks on first use
    // Nothing but the queries may run while counting is on; the checks wait until it is off
    // because they may allocate themselves.
    g_allocations = 0;
    g_counting = true;
    const int found = queries();
    g_counting = false;
    // No step runs between the two batches, so the same scene must give the same number of hits.
    EXPECT_EQ(found, warmUp);
    EXPECT_GT(found, 100) << "the queries did find things";
    EXPECT_EQ(g_allocations.load(), 0);
}

} // namespace
} // namespace Quillmont::Engine
