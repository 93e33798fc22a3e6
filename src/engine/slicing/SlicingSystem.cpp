/*
 * Splits sliceable objects by a plane on worker threads and replaces each one that was cut with
 * two physics pieces. Start fills a job on the main thread, Cut works on the job's data alone, and
 * the main-thread queue then puts the job in a list held jointly by the system and the work in
 * flight. AfterStarts picks the jobs begun in an earlier frame, and Apply builds the pieces,
 * reports the result and destroys the original last.
 */
#include "engine/slicing/SlicingSystem.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/slicing/EarClipTriangulator.h"
#include "engine/slicing/PieceHull.h"
#include "engine/slicing/SliceMeshOwner.h"
#include "engine/slicing/SliceRunningMarker.h"
#include "engine/slicing/SliceableObject.h"
#include "engine/time/FrameProfiler.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <cassert>

namespace Quillmont::Engine {

SlicingSystem* SlicingSystem::_current = nullptr;

namespace {

// The pieces are named after the object with these.
constexpr const char* NEGATIVE_SUFFIX = " (Negative)";
constexpr const char* POSITIVE_SUFFIX = " (Positive)";

} // namespace

struct SlicingSystem::Job {
    // A handle and not a pointer, because the object may be destroyed while the worker is busy.
    Ref<SliceableObject> object;
    std::unique_ptr<SliceTryData> data;
    SliceCallback callback;
    std::int64_t startFrame = 0;
};

/// Cuts handed back by the workers, through the main-thread queue (main thread only).
struct SlicingSystem::Finished {
    std::vector<std::shared_ptr<Job>> jobs;
};

SlicingSystem::SlicingSystem(Runtime& runtime)
    : _runtime(runtime)
    , _finished(std::make_shared<Finished>())
{
    assert(_current == nullptr && "Only one slicing system at a time");
    _current = this;
    _runtime.GetLoop().AddSystem(*this);
}

SlicingSystem::~SlicingSystem()
{
    // Work still in flight holds its own share of the finished list, so a late job lands there
    // without reaching this system and is not applied.
    _runtime.GetLoop().RemoveSystem(*this);
    _current = nullptr;
}

void SlicingSystem::Start(SliceableObject& object, std::unique_ptr<SliceTryData> data, SliceCallback callback)
{
    auto job = std::make_shared<Job>();
    job->object = Ref<SliceableObject>(&object);
    job->data = std::move(data);
    job->callback = std::move(callback);
    job->startFrame = _runtime.GetTime().FrameCount();
    // Name and scale are copied here because the worker, which needs both for the hull shapes, may
    // not touch the object.
    job->data->objectName = object.Owner().Name();
    job->data->objectScale = object.Owner().GetTransform().LossyScale();
    ++_running;
    MainThreadQueue& queue = _runtime.GetMainThreadQueue();
    // The worker reads and writes only the job's data; the handles and the callback are
    // touched again on the main thread once the queue hands the job back.
    SliceTryData* work = job->data.get();
    // The data sits on the heap behind the job, so `work` stays valid while the job pointer moves
    // from closure to closure. The queue is held by reference and must outlive the submitted work.
    _runtime.GetWorkers().Submit([work, job = std::move(job), finished = _finished, &queue]() mutable {
        Cut(*work);
        queue.Post([job = std::move(job), finished = std::move(finished)]() mutable { finished->jobs.push_back(std::move(job)); });
    });
}

namespace {

void Shift(MeshHalf& half, const Vec3& offset)
{
    for (Vec3& p : half.mesh.positions) {
        p -= offset;
    }
    for (SliceCap& cap : half.caps) {
        for (Vec3& p : cap.vertices) {
            p -= offset;
        }
    }
}

Vec3 Centre(const std::vector<Vec3>& points)
{
    Vec3 sum(0.0f);
    for (const Vec3& p : points) {
        sum += p;
    }
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

} // namespace

void SlicingSystem::Cut(SliceTryData& data)
{
    thread_local EarClipTriangulator triangulator;
    bool cut = false;
    for (SliceTryData::Part& part : data.parts) {
        part.cut = CutMesh(part.mesh, data.plane, triangulator);
        cut = cut || part.cut.outcome == ESliceOutcome::CUT;
    }
    data.isCut = cut;
    if (cut) {
        std::vector<Vec3> negative;
        std::vector<Vec3> positive;
        for (SliceTryData::Part& part : data.parts) {
            if (part.cut.outcome == ESliceOutcome::MISSED) {
                // A mesh the plane misses goes whole to its side, with an empty cap slot.
                double sum = 0.0;
                // The sum of signed distances picks the side: 2, 1 and -0.5 add up to 2.5, so the
                // mesh goes positive. A sum of exactly 0, as with no vertices, goes negative.
                for (const Vec3& p : part.mesh.positions) {
                    sum += data.plane.GetDistanceToPoint(p);
                }
                part.wholeOnPositive = sum > 0.0;
                MeshHalf& half = part.wholeOnPositive ? part.cut.positive : part.cut.negative;
                half.mesh = std::move(part.mesh);
                // AddRenderer takes the last submesh for the cap; without this one, the last real
                // submesh would get the cap material.
                half.mesh.subMeshes.emplace_back();
            }
            part.mesh = MeshData{};
            negative.insert(negative.end(), part.cut.negative.mesh.positions.begin(), part.cut.negative.mesh.positions.end());
            positive.insert(positive.end(), part.cut.positive.mesh.positions.begin(), part.cut.positive.mesh.positions.end());
            data.negativeVolume += EnclosedVolume(part.cut.negative.mesh);
            data.positiveVolume += EnclosedVolume(part.cut.positive.mesh);
        }
        data.negativeHull = PieceHull::Build(negative);
        data.positiveHull = PieceHull::Build(positive);
        // Each piece turns about its own middle: its origin moves there.
        const Vec3 negativeCentre = Centre(data.negativeHull);
        const Vec3 positiveCentre = Centre(data.positiveHull);
        for (Vec3& p : data.negativeHull) {
            p -= negativeCentre;
        }
        for (Vec3& p : data.positiveHull) {
            p -= positiveCentre;
        }
        // Mesh, caps and hull must lose the same offset, or the collider would stand apart from
        // what is drawn. MakePiece adds it back through the piece's position.
        for (SliceTryData::Part& part : data.parts) {
            Shift(part.cut.negative, negativeCentre);
            Shift(part.cut.positive, positiveCentre);
        }
        data.negativeCentre = negativeCentre;
        data.positiveCentre = positiveCentre;
        // The hull computer is the costliest step of making a piece: it runs here, so that the
        // main thread only inserts the finished shapes.
        data.negativeShape = PreparedHull::Build(data.negativeHull, data.objectScale, data.objectName + NEGATIVE_SUFFIX);
        data.positiveShape = PreparedHull::Build(data.positiveHull, data.objectScale, data.objectName + POSITIVE_SUFFIX);
    }
    // Runs on the thread that called Cut, a worker when it came through Start, even if nothing was
    // cut.
    if (data.onWorkerFinished) {
        data.onWorkerFinished(cut, data);
    }
}

void SlicingSystem::AfterStarts()
{
    const ProfileScope profile(EProfileSection::SLICING);
    // Cuts handed back this frame wait for the next if they began this very frame.
    const std::int64_t frame = _runtime.GetTime().FrameCount();
    std::vector<std::shared_ptr<Job>> due;
    std::vector<std::shared_ptr<Job>> later;
    for (auto& job : _finished->jobs) {
        (job->startFrame < frame ? due : later).push_back(std::move(job));
    }
    // The shared list is settled before Apply runs any callbacks. A job begun and handed back in
    // frame 41 stays in it, and frame 42 applies it.
    _finished->jobs = std::move(later);
    for (auto& job : due) {
        // Lowered before Apply, so a callback that reads RunningCount does not find its own cut
        // counted.
        --_running;
        Apply(*job);
    }
}

namespace {

/// Seconds a cut piece rests before it may sleep.
constexpr float PieceSleepDelay = 0.5f;

SceneObject& MakePiece(SceneObject& original, const char* suffix, const Vec3& centre, const SliceTryData& data, float mass,
    const std::vector<Vec3>& hull, PreparedHull shape)
{
    SceneObject& piece = original.GetWorld().CreateObject(original.Name() + suffix, original.Parent());
    piece.SetLayer(original.Layer());
    const Transform& from = original.GetTransform();
    Transform& to = piece.GetTransform();
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    // The centre is in the original's local space. With position x = 5, scale 2, no rotation and
    // centre x = 1 the piece stands at 7; a vertex once at 3 is now at 2, and 7 + 2 * 2 matches
    // the old 5 + 2 * 3.
    to.SetLocalPosition(from.LocalPosition() + from.LocalRotation() * (from.LocalScale() * centre));
    auto& body = piece.AddComponent<Rigidbody>();
    body.SetMass(mass);
    body.SetUseGravity(data.useGravity);
    body.SetDrag(data.drag);
    body.SetAngularDrag(data.angularDrag);
    // A cut piece that has come to rest stays there; it need not be simulated for long.
    body.SetSleepDelay(PieceSleepDelay);
    piece.AddComponent<MeshCollider>().SetVertices(hull, std::move(shape));
    body.SetVelocity(data.velocity);
    body.SetAngularVelocity(data.angularVelocity);
    return piece;
}

Ref<BaseRenderer> AddRenderer(SceneObject& piece, const SliceTryData::Part& part, MeshHalf& half,
    std::unique_ptr<Mesh>& meshOut, Material* capMaterial)
{
    // An empty half gets no child and leaves `meshOut` null, which Apply's hand-over loop skips.
    if (half.mesh.Empty()) {
        return {};
    }
    SceneObject& child = piece.CreateChild(part.name);
    child.SetLayer(part.layer);
    auto mesh = std::make_unique<Mesh>(part.name + " (Cut)");
    // Read before MoveTo takes the mesh data away; the last submesh is the cap.
    const std::size_t capSlot = half.mesh.subMeshes.size() - 1;
    half.mesh.MoveTo(*mesh);
    auto& renderer = child.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(mesh.get());
    std::vector<Ref<Material>> materials = part.materials;
    const Ref<Material> first = materials.empty() ? Ref<Material>() : materials.front();
    // Materials must line up with submeshes. With three submeshes the cap is slot 2: a single
    // material is padded to two with itself, a surplus is trimmed, and the cap's material goes
    // third.
    materials.resize(capSlot, first);
    materials.push_back(capMaterial != nullptr ? Ref<Material>(capMaterial) : first);
    renderer.SetSharedMaterials(std::move(materials));
    meshOut = std::move(mesh);
    return Ref<BaseRenderer>(&renderer);
}

/// Sets the two pieces moving apart along `normal` (world space, from the negative side to the
/// positive) and turning their cut faces up.
void Part(Rigidbody& negative, Rigidbody& positive, const Vec3& normal, float speed, float spin)
{
    const float total = negative.Mass() + positive.Mass();
    // Each piece gets the other's share of the speed, which keeps the total momentum. With masses
    // 2 and 6 and speed 4, the negative gains 4 * 6 / 8 = 3 and the positive 4 * 2 / 8 = 1.
    negative.SetVelocity(negative.Velocity() - normal * (speed * positive.Mass() / total));
    positive.SetVelocity(positive.Velocity() + normal * (speed * negative.Mass() / total));
    // The negative piece's cut face looks along +normal: turning about normal x up lifts it.
    Vec3 axis = glm::cross(normal, Vec3(0.0f, 1.0f, 0.0f));
    // A nearly vertical normal leaves almost no cross product with up, so normalising it would
    // give no dependable axis.
    if (glm::length(axis) < 1e-3f) {
        axis = glm::cross(normal, Vec3(1.0f, 0.0f, 0.0f)); // a level cut: the pieces tip over
    }
    axis = glm::normalize(axis);
    // With normal +x the axis is +z, which turns the negative's +x face up; the positive's face
    // looks along -x and needs the opposite spin.
    negative.SetAngularVelocity(negative.AngularVelocity() + axis * spin);
    positive.SetAngularVelocity(positive.AngularVelocity() - axis * spin);
}

} // namespace

void SlicingSystem::Apply(Job& job)
{
    SliceableObject* object = job.object.Get();
    if (object == nullptr || object->Owner().IsDestroyPending()) {
        return; // the object went while its cut ran: nobody is left to hear of it
    }
    SceneObject& original = object->Owner();
    if (auto* marker = original.GetComponent<SliceRunningMarker>()) {
        marker->SetEnabled(false);
    }
    SliceTryData& data = *job.data;
    SliceResult result;
    result.isCut = data.isCut;
    if (data.isCut) {
        // A negative volume counts as none. Volumes 1 and 3 give a share of 0.25, so a mass of 8
        // splits into 2 and 6; with no volume at all the split is even.
        const double negativeVolume = std::max(data.negativeVolume, 0.0);
        const double positiveVolume = std::max(data.positiveVolume, 0.0);
        const double total = negativeVolume + positiveVolume;
        const float negativeShare = total > 0.0 ? static_cast<float>(negativeVolume / total) : 0.5f;
        const float minimum = 1e-3f;
        SceneObject& negative = MakePiece(original, NEGATIVE_SUFFIX, data.negativeCentre, data,
            std::max(data.mass * negativeShare, minimum), data.negativeHull, std::move(data.negativeShape));
        SceneObject& positive = MakePiece(original, POSITIVE_SUFFIX, data.positiveCentre, data,
            std::max(data.mass * (1.0f - negativeShare), minimum), data.positiveHull, std::move(data.positiveShape));
        if (object->PartingSpeed() > 0.0f || object->PartingSpin() > 0.0f) {
            // The inverse transpose keeps the normal square to the plane under uneven scale: with
            // scale (2, 1, 1) the direction (1, 1, 0) becomes (0.5, 1, 0). A zero scale has no
            // usable inverse, and the check below then skips the parting.
            const Vec3 normal = glm::transpose(glm::inverse(glm::mat3(original.GetTransform().LocalToWorld()))) * data.plane.normal;
            if (IsFinite(normal) && glm::length(normal) > 0.0f) {
                Part(*negative.GetComponent<Rigidbody>(), *positive.GetComponent<Rigidbody>(), glm::normalize(normal),
                    object->PartingSpeed(), object->PartingSpin());
            }
        }
        result.negativeObject = Ref<SceneObject>(&negative);
        result.positiveObject = Ref<SceneObject>(&positive);
        for (SliceTryData::Part& part : data.parts) {
            SlicedMesh sliced;
            sliced.negativeRenderer = AddRenderer(negative, part, part.cut.negative, sliced.negativeMesh, object->CapMaterial());
            sliced.positiveRenderer = AddRenderer(positive, part, part.cut.positive, sliced.positiveMesh, object->CapMaterial());
            sliced.negativeCaps = std::move(part.cut.negative.caps);
            sliced.positiveCaps = std::move(part.cut.positive.caps);
            result.meshes.push_back(std::move(sliced));
        }
        // The count is spent by the whole line: from 3, the original and both pieces are left with
        // 2.
        const int remaining = object->MaxSliceCount() - 1;
        object->SetMaxSliceCount(remaining);
        for (SceneObject* piece : {&negative, &positive}) {
            object->CopyToPiece(*piece).SetMaxSliceCount(remaining);
        }
    }
    // Listeners hear of a miss too, with `isCut` false. The original has not been destroyed yet,
    // and the result still owns the meshes.
    object->OnSliceFinished(result);
    if (job.callback) {
        job.callback(&result);
    }
    // The piece handles are read again because a callback may have destroyed a piece; its meshes
    // then go with the result. Otherwise one owner component per piece keeps them alive for the
    // renderers, which hold plain pointers.
    for (SlicedMesh& sliced : result.meshes) {
        for (auto [mesh, piece] : {std::pair{&sliced.negativeMesh, result.negativeObject.Get()}, std::pair{&sliced.positiveMesh, result.positiveObject.Get()}}) {
            if (*mesh != nullptr && piece != nullptr) {
                SliceMeshOwner* owner = piece->GetComponent<SliceMeshOwner>();
                if (owner == nullptr) {
                    owner = &piece->AddComponent<SliceMeshOwner>();
                }
                owner->Keep(std::move(*mesh));
            }
        }
    }
    if (result.isCut) {
        original.GetWorld().Destroy(original);
    }
}

} // namespace Quillmont::Engine
