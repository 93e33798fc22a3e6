/*
 * Checks a cut request, carries its world-space plane into the object's space and hands the
 * gathered data to the slicing system. Refusals call the callback with null before Slice returns.
 * The marker component records a running cut, and IsSliceRunning reads it to turn away a second
 * one. The remaining methods load, save and copy the settings.
 */
#include "engine/slicing/SliceableObject.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/slicing/SliceRunningMarker.h"
#include "engine/slicing/SlicingSystem.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <spdlog/spdlog.h>

namespace Quillmont::Engine {

void SliceableObject::Slice(const Plane& plane, SliceCallback callback)
{
    // Holds the callback by reference, so it must not be used once the callback has been moved
    // into Start.
    const auto refuse = [&callback] {
        if (callback) {
            callback(nullptr);
        }
    };
    SlicingSystem* system = SlicingSystem::TryCurrent();
    if (IsSliceRunning() || _maxSliceCount <= 0 || system == nullptr) {
        if (system == nullptr) {
            spdlog::warn("SliceableObject on '{}': no slicing system is running; the cut is refused", Owner().Name());
        }
        refuse();
        return;
    }
    if (!IsFinite(plane.normal) || !std::isfinite(plane.distance) || !(glm::length(plane.normal) > 0.0f)) {
        refuse();
        return;
    }
    // The plane in the object's own space: a point on it and its normal carried over.
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // Dividing by the squared length lets the normal have any length: normal (0, 2, 0) with
    // distance -6 gives the point (0, 3, 0).
    const Vec3 point = Vec3(glm::inverse(toWorld) * Vec4(-plane.normal * plane.distance / glm::dot(plane.normal, plane.normal), 1.0f));
    // Normals go to object space by the transpose of the object-to-world matrix. If the object is
    // scaled by 2 along x, (1, 1, 0) becomes (2, 1, 0).
    const Vec3 normal = glm::transpose(glm::mat3(toWorld)) * plane.normal;
    // A transform flattened to zero scale has no inverse and can yield non-finite values here.
    if (!IsFinite(point) || !IsFinite(normal) || !(glm::length(normal) > 0.0f)) {
        refuse();
        return;
    }
    std::unique_ptr<SliceTryData> data = PrepareData(Plane(normal, point));
    if (data == nullptr) {
        refuse();
        return;
    }
    // Marked only after the last refusal, so a refused request cannot leave the object locked. The
    // component is reused by later cuts.
    auto* marker = Owner().GetComponent<SliceRunningMarker>();
    if (marker == nullptr) {
        marker = &Owner().AddComponent<SliceRunningMarker>();
    }
    marker->SetEnabled(true);
    system->Start(*this, std::move(data), std::move(callback));
}

bool SliceableObject::IsSliceRunning() const
{
    const auto* marker = Owner().GetComponent<SliceRunningMarker>();
    return marker != nullptr && marker->Enabled();
}

void SliceableObject::Visit(Archive& archive)
{
    archive.Field("maxSliceCount", _maxSliceCount);
    // Beyond these a piece leaves the screen within a frame or two: surely a typing slip.
    archive.FieldWithin("partingSpeed", _partingSpeed, 0.0f, 20.0f);
    archive.FieldWithin("partingSpin", _partingSpin, 0.0f, 50.0f);
    if (archive.IsReading()) {
        if (archive.Has("capMaterial")) {
            archive.Field("capMaterial", _capMaterialAsset);
            _capMaterial = Ref<Material>(_capMaterialAsset.Get());
        }
        return;
    }
    // SetCapMaterial changes only the live material, so the asset reference is written only while
    // both still agree; otherwise an empty one is saved.
    AssetRef<Material> authored = _capMaterialAsset.Get() == _capMaterial.Get() ? _capMaterialAsset : AssetRef<Material>();
    archive.Field("capMaterial", authored);
}

void SliceableObject::CopySettingsTo(SliceableObject& other) const
{
    // Both material members travel together, or saving the copy would find them disagreeing.
    other._capMaterial = _capMaterial;
    other._capMaterialAsset = _capMaterialAsset;
    other._maxSliceCount = _maxSliceCount;
    other._partingSpeed = _partingSpeed;
    other._partingSpin = _partingSpin;
}

} // namespace Quillmont::Engine
