#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/object/Ref.h"
#include "engine/slicing/SliceableObject.h"
#include "game/characters/base/IDeadable.h"
#include "game/reactions/slicing/ISliceableNoRepeat.h"

#include <map>
#include <memory>

namespace Quillmont::PulpBlitz::Game {

/// Cuts a character's slicing body (its meshes baked at their pose, skinned ones included): at
/// most once per cutter, never while a cut of it runs, at most `maxSliceCount` generations
/// deep. Each piece gets a copy of this slicer (and of the body's other piece components) with
/// the same last cutter, so the bullet that made it cannot cut it again. The meshes a cut makes
/// are kept by the slicer of the piece that shows them and destroyed as soon as that slicer is
/// switched off (its piece hidden or gone).
///
/// Content: those of `SliceableObject` (capMaterial, maxSliceCount [5]) and transform (the
/// slicer's node; its own when left out). Main thread only.
class CharacterSlicer : public Engine::SliceableObject, public ISliceableNoRepeat, public IDeadable {
public:
    void Slice(const Engine::Plane& plane, int sliceId, Engine::SliceCallback callback) override;
    /// Keeps the result's new meshes that this slicer's pieces show, by instance id.
    virtual void CacheResult(Engine::SliceResult& result);
    /// Blood on the cut faces: none for characters.
    virtual void AddBlood(Engine::SliceResult& result);

    [[nodiscard]] bool IsDead() const override { return _isDead; }
    [[nodiscard]] int GetSliceId() const { return _sliceId; }
    [[nodiscard]] std::size_t CachedMeshCount() const { return _meshes.size(); }
    [[nodiscard]] Engine::Transform& GetSlicerTransform() const;

    std::unique_ptr<Engine::SliceTryData> PrepareData(const Engine::Plane& plane) override;
    void OnSliceFinished(Engine::SliceResult& result) override;
    Engine::SliceableObject& CopyToPiece(Engine::SceneObject& piece) const override;

    void OnDisable() override;
    void Visit(Engine::Archive& archive) override;

protected:
    /// A new slicer of this one's own type on `piece`.
    virtual CharacterSlicer& AddSlicerTo(Engine::SceneObject& piece) const;
    /// The cut meshes are baked from skinned renderers too.
    [[nodiscard]] virtual bool CutsSkinned() const { return true; }
    /// Copies this slicer's fields onto a piece's slicer.
    virtual void CopyFieldsTo(CharacterSlicer& other) const;

private:
    Engine::Ref<Engine::SceneObject> _transform;
    int _sliceId = -1;
    bool _isDead = false;
    std::map<std::uint64_t, std::unique_ptr<Engine::Mesh>> _meshes;
};

} // namespace Quillmont::PulpBlitz::Game
