/*
 * Turns an object's live renderers and rigid bodies into one block of cut input. Static and
 * Skinned share Build and differ only in whether skinned renderers are taken. Each accepted mesh
 * is copied, posed if needed and moved into the root's space, so one plane fits all parts. Body
 * motion is then folded into a single mass and velocity.
 */
#include "engine/slicing/SliceDataBuilder.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Quillmont::Engine {

std::unique_ptr<SliceTryData> SliceDataBuilder::Static(SceneObject& root, const Plane& plane)
{
    return Build(root, plane, false);
}

std::unique_ptr<SliceTryData> SliceDataBuilder::Skinned(SceneObject& root, const Plane& plane)
{
    return Build(root, plane, true);
}

std::unique_ptr<SliceTryData> SliceDataBuilder::Build(SceneObject& root, const Plane& plane, bool skinned)
{
    auto data = std::make_unique<SliceTryData>();
    data->plane = plane;
    const Mat4 toRoot = root.GetTransform().WorldToLocal();
    std::vector<BaseRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    std::vector<Mat4> palette;
    for (BaseRenderer* renderer : renderers) {
        if (!renderer->Enabled()) {
            continue;
        }
        SliceTryData::Part part;
        // Read right to left: part to world, then world to root. With an unrotated, unscaled root
        // at x = 10 and a renderer at x = 12, the part's origin lands at x = 2.
        Mat4 toPart = toRoot * renderer->GetTransform().LocalToWorld();
        if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer); meshRenderer != nullptr && meshRenderer->SharedMesh() != nullptr) {
            part.mesh = MeshData::From(*meshRenderer->SharedMesh());
        } else if (auto* skinnedRenderer = dynamic_cast<SkinnedMeshRenderer*>(renderer);
                   skinned && skinnedRenderer != nullptr && skinnedRenderer->SharedMesh() != nullptr) {
            part.mesh = MeshData::From(*skinnedRenderer->SharedMesh());
            skinnedRenderer->ComputePalette(palette);
            // Without a palette or a full set of weights the mesh keeps its stored shape and is
            // placed by the renderer's transform, like a static one.
            if (!palette.empty() && part.mesh.boneWeights.size() == part.mesh.positions.size()) {
                // The palette takes mesh space to the world; the pose is baked in root space.
                for (Mat4& m : palette) {
                    m = toRoot * m;
                }
                part.mesh.Skin(palette);
                // The skinned vertices are already in root space; keeping the renderer's transform
                // would place them twice.
                toPart = Mat4(1.0f);
            }
        } else {
            continue;
        }
        part.mesh.Transform(toPart);
        part.renderer = Ref<BaseRenderer>(renderer);
        part.name = renderer->Owner().Name();
        part.layer = renderer->Owner().Layer();
        const auto materials = renderer->SharedMaterials();
        part.materials.assign(materials.begin(), materials.end());
        data->parts.push_back(std::move(part));
    }
    std::vector<Rigidbody*> bodies;
    root.GetComponentsInChildren(bodies);
    float mass = 0.0f;
    Vec3 momentum(0.0f);
    Vec3 spin(0.0f);
    // Weighting by mass keeps total momentum: masses 2 and 1 moving at 3 and 0 give 6 / 3 = 2.
    for (const Rigidbody* body : bodies) {
        mass += body->Mass();
        momentum += body->Velocity() * body->Mass();
        spin += body->AngularVelocity() * body->Mass();
    }
    // Gravity and drag are not averaged; the first body found decides for the whole object.
    if (!bodies.empty()) {
        data->useGravity = bodies.front()->UseGravity();
        data->drag = bodies.front()->Drag();
        data->angularDrag = bodies.front()->AngularDrag();
    }
    // With no bodies, or no mass among them, the defaults of SliceTryData stand (mass 1, no
    // motion) and the division by zero is avoided.
    if (mass > 0.0f) {
        data->mass = mass;
        data->velocity = momentum / mass;
        data->angularVelocity = spin / mass;
    }
    return data;
}

} // namespace Quillmont::Engine
