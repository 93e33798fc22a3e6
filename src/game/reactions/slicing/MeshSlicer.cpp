/*
 * Cuts plain meshes and puts a decal on the faces a cut opens. AddBlood, called by the base class
 * after a real cut, walks the caps of both sides, and SetBleedingObjects works out where each
 * decal sits, which way it faces and what it hangs from. The decal settings are copied along to
 * the pieces, so a later cut of a piece bleeds too.
 */
#include "game/reactions/slicing/MeshSlicer.h"

#include "engine/asset/Archive.h"
#include "engine/asset/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

#include <map>

namespace Quillmont::PulpBlitz::Game {

void MeshSlicer::AddBlood(Engine::SliceResult& result)
{
    for (const Engine::SlicedMesh& sliced : result.meshes) {
        for (const Engine::SliceCap& cap : sliced.negativeCaps) {
            SetBleedingObjects(cap, sliced.negativeRenderer.Get());
        }
        for (const Engine::SliceCap& cap : sliced.positiveCaps) {
            SetBleedingObjects(cap, sliced.positiveRenderer.Get());
        }
    }
}

Engine::Vec3 MeshSlicer::CalculateAverage(std::span<const Engine::Vec3> points)
{
    Engine::Vec3 sum(0.0f);
    for (const Engine::Vec3& p : points) {
        sum += p;
    }
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

void MeshSlicer::SetBleedingObjects(const Engine::SliceCap& cap, Engine::BaseRenderer* renderer)
{
    // Without a template, a renderer or vertices there is nothing to copy, hang from or average,
    // so the cap stays bare.
    if (!_bloodTemplate || renderer == nullptr || cap.vertices.empty()) {
        return;
    }
    Engine::Vec3 position = CalculateAverage(cap.vertices);
    const Engine::Vec3 mean = CalculateAverage(cap.normals);
    const float length = glm::length(mean);
    // Normals that cancel out average to zero, and dividing by that length would give invalid
    // numbers; up is used instead.
    const Engine::Vec3 normal = length > 0.0f ? mean / length : Engine::Vec3(0.0f, 1.0f, 0.0f);
    const Engine::Quat rotation = Engine::FromToRotation(_decalDirection, normal);
    Engine::SceneObject* parent = nullptr;
    if (dynamic_cast<Engine::MeshRenderer*>(renderer) != nullptr) {
        parent = &renderer->Owner();
    } else if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer)) {
        // The bone the face's vertices follow most; the lowest index wins a tie.
        std::map<int, float> shares;
        // Sums each bone's weight over the whole cap. With two vertices weighted 0.7 and 0.2 to
        // bone 3, and 0.3 and 0.8 to bone 5, the sums are 0.9 and 1.1, so bone 5 is chosen.
        for (const Engine::BoneWeight& weight : cap.boneWeights) {
            for (std::size_t k = 0; k < 4; ++k) {
                shares[weight.boneIndex[k]] += weight.weight[k];
            }
        }
        int best = -1;
        for (const auto& [bone, share] : shares) {
            if (best < 0 || share > shares[best]) {
                best = bone;
            }
        }
        const auto& bones = skinned->Bones();
        const Engine::Mesh* mesh = skinned->SharedMesh();
        // A cap without weights leaves best at -1, and the renderer may have no live bone at that
        // index; no decal is made then.
        if (best < 0 || static_cast<std::size_t>(best) >= bones.size() || bones[static_cast<std::size_t>(best)].Get() == nullptr) {
            return;
        }
        parent = bones[static_cast<std::size_t>(best)].Get();
        // The decal becomes a child of the bone, so its position is taken from mesh space into the
        // bone's space by the bind pose.
        if (mesh != nullptr && static_cast<std::size_t>(best) < mesh->BindPoses().size()) {
            position = Engine::Vec3(mesh->BindPoses()[static_cast<std::size_t>(best)] * Engine::Vec4(position, 1.0f));
        }
    } else {
        return;
    }
    Engine::SceneObject* decal = Engine::Instantiate(*_bloodTemplate, parent);
    if (decal == nullptr) {
        return;
    }
    Engine::Transform& transform = decal->GetTransform();
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    // Cancels the parent's scale axis by axis: a parent scaled (2, 1, 0.5) gives the factors (0.5,
    // 1, 2). An axis scaled to zero keeps the factor 1 to avoid a division by zero.
    if (_alignDecalSize) {
        const Engine::Vec3 scale = parent->GetTransform().LossyScale();
        const Engine::Vec3 inverse(scale.x != 0.0f ? 1.0f / scale.x : 1.0f, scale.y != 0.0f ? 1.0f / scale.y : 1.0f,
            scale.z != 0.0f ? 1.0f / scale.z : 1.0f);
        transform.SetLocalScale(transform.LocalScale() * inverse);
    }
}

void MeshSlicer::SetBloodTemplate(std::shared_ptr<Engine::Template> bloodTemplate)
{
    _bloodTemplate = Engine::AssetRef<Engine::Template>({}, std::move(bloodTemplate));
}

CharacterSlicer& MeshSlicer::AddSlicerTo(Engine::SceneObject& piece) const
{
    return piece.AddComponent<MeshSlicer>();
}

void MeshSlicer::CopyFieldsTo(CharacterSlicer& other) const
{
    CharacterSlicer::CopyFieldsTo(other);
    if (auto* mesh = dynamic_cast<MeshSlicer*>(&other)) {
        mesh->_decalDirection = _decalDirection;
        mesh->_alignDecalSize = _alignDecalSize;
        mesh->_bloodTemplate = _bloodTemplate;
    }
}

void MeshSlicer::Visit(Engine::Archive& archive)
{
    CharacterSlicer::Visit(archive);
    archive.Field("decalDirection", _decalDirection);
    archive.Field("alignDecalSize", _alignDecalSize);
    archive.Field("bloodTemplate", _bloodTemplate);
}

} // namespace Quillmont::PulpBlitz::Game
