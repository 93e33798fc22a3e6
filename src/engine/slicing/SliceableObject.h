#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/math/Plane.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/slicing/SliceResult.h"
#include "engine/slicing/SliceTryData.h"

#include <memory>

namespace Quillmont::Engine {

/// The base of everything the slicing library can cut: put on the root of the object to cut
/// (its renderers, colliders and bodies are all below it). `Slice` gathers the object's meshes
/// through `PrepareData`, cuts them on the worker pool and, at least a frame later on the main
/// thread, replaces the object by two pieces (each with one rigid body moving as the object
/// moved, a hull collider, the meshes of its side with the cap sub-mesh drawn in
/// `capMaterial`, and a copy of this component made by `CopyToPiece`), then runs
/// `OnSliceFinished` and the callback.
///
/// An object is cut at most `maxSliceCount` generations deep: each cut leaves the object and
/// both pieces one fewer, and at zero cuts are refused. While a cut runs the object carries a
/// `SliceRunningMarker` and refuses further cuts. An object destroyed while its cut runs
/// gets nothing back: the result is dropped and its callback never called.
///
/// The pieces part as they are made: on top of the motion they take over, they move apart along
/// the plane's normal at `partingSpeed` from each other (the heavier piece the slower, so the
/// pair's momentum stays that of the object) and each turns at `partingSpin` so that its cut
/// face swings up into view. Both are zero unless set: the pieces then move as the object did.
///
/// Content: capMaterial (a material path; the first material of each mesh when left out),
/// maxSliceCount [5], partingSpeed [0, metres per second, at most 20], partingSpin [0, radians
/// per second, at most 50].
/// Main thread only.
class SliceableObject : public Component {
public:
    /// Starts a cut by `plane` (world space). `callback` gets nullptr at once when the cut is
    /// refused (a cut of this object running, no generations left, nothing to cut, no
    /// `SlicingSystem`), and otherwise the result in a later frame; a plane that misses gives
    /// a result that is not cut.
    void Slice(const Plane& plane, SliceCallback callback);
    [[nodiscard]] bool IsSliceRunning() const;

    [[nodiscard]] int MaxSliceCount() const { return _maxSliceCount; }
    void SetMaxSliceCount(int value) { _maxSliceCount = value; }
    [[nodiscard]] float PartingSpeed() const { return _partingSpeed; }
    void SetPartingSpeed(float value) { _partingSpeed = value; }
    [[nodiscard]] float PartingSpin() const { return _partingSpin; }
    void SetPartingSpin(float value) { _partingSpin = value; }
    [[nodiscard]] Material* CapMaterial() const { return _capMaterial.Get(); }
    void SetCapMaterial(Material* material) { _capMaterial = Ref<Material>(material); }

    void Visit(Archive& archive) override;

    /// The library's hooks, called on the main thread.
    /// The data to cut by the object-space `plane`, or nullptr to refuse the cut.
    [[nodiscard]] virtual std::unique_ptr<SliceTryData> PrepareData(const Plane& plane) = 0;
    /// After the pieces exist and before the callback.
    virtual void OnSliceFinished(SliceResult& /*result*/) {}
    /// Adds to `piece` a component of this object's own type with this one's settings and
    /// returns it; the library then sets its generation count.
    virtual SliceableObject& CopyToPiece(SceneObject& piece) const = 0;

protected:
    /// Copies the library's own settings onto a piece's slicer.
    void CopySettingsTo(SliceableObject& other) const;

private:
    Ref<Material> _capMaterial;
    AssetRef<Material> _capMaterialAsset;
    int _maxSliceCount = 5;
    float _partingSpeed = 0.0f;
    float _partingSpin = 0.0f;
};

} // namespace Quillmont::Engine
