/*
 * Puts a per-cutter check in front of the engine's slicing and passes what a cut makes on to its
 * pieces. Slice records the cutter's id and starts the base cut, for which PrepareData picks
 * static or skinned baking. When a result comes back, its new meshes move into the slicers of the
 * pieces before the caller's callback runs. CopyToPiece gives a piece a slicer with the same id
 * and dead flag, so a repeated cutter is refused there too.
 */
#include "game/reactions/slicing/CharacterSlicer.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/slicing/SliceDataBuilder.h"
#include "game/reactions/slicing/ISlicePieceCopy.h"

namespace Quillmont::PulpBlitz::Game {

// A refused call answers at once with nullptr. The stored id starts at -1: cutter 7 stores 7 and
// cuts, a second call with 7 is refused, and 8 passes once no cut is running. The id is stored
// before the cut starts, so a cutter that misses is used up as well.
void CharacterSlicer::Slice(const Engine::Plane& plane, int sliceId, Engine::SliceCallback callback)
{
    if (sliceId == _sliceId || IsSliceRunning()) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    _sliceId = sliceId;
    SliceableObject::Slice(plane, [self = Engine::Ref<CharacterSlicer>(this), callback = std::move(callback)](Engine::SliceResult* result) {
        if (CharacterSlicer* live = self.Get(); live != nullptr && result != nullptr) {
            // This moves meshes out of the result, so the callback below finds those mesh pointers
            // empty.
            live->CacheResult(*result);
        }
        if (callback) {
            callback(result);
        }
    });
}

std::unique_ptr<Engine::SliceTryData> CharacterSlicer::PrepareData(const Engine::Plane& plane)
{
    if (MaxSliceCount() <= 0) {
        return nullptr;
    }
    return CutsSkinned() ? Engine::SliceDataBuilder::Skinned(Owner(), plane) : Engine::SliceDataBuilder::Static(Owner(), plane);
}

void CharacterSlicer::OnSliceFinished(Engine::SliceResult& result)
{
    if (!result.isCut) {
        return;
    }
    AddBlood(result);
    _isDead = true;
    for (const auto& piece : {result.negativeObject, result.positiveObject}) {
        if (auto* slicer = piece ? piece->GetComponent<CharacterSlicer>() : nullptr) {
            slicer->_isDead = true;
        }
    }
}

void CharacterSlicer::CacheResult(Engine::SliceResult& result)
{
    if (!result.isCut) {
        return;
    }
    for (Engine::SlicedMesh& sliced : result.meshes) {
        for (auto [piece, mesh] : {std::pair{result.negativeObject.Get(), &sliced.negativeMesh},
                 std::pair{result.positiveObject.Get(), &sliced.positiveMesh}}) {
            CharacterSlicer* keeper = piece != nullptr ? piece->GetComponent<CharacterSlicer>() : nullptr;
            if (keeper != nullptr && *mesh != nullptr) {
                // The key has to be read before the move empties the pointer.
                const auto id = static_cast<std::uint64_t>((*mesh)->InstanceId());
                keeper->_meshes.insert_or_assign(id, std::move(*mesh));
            }
        }
    }
}

void CharacterSlicer::AddBlood(Engine::SliceResult& /*result*/) {}

Engine::Transform& CharacterSlicer::GetSlicerTransform() const
{
    const Engine::SceneObject* node = _transform.Get();
    return node != nullptr ? const_cast<Engine::SceneObject*>(node)->GetTransform() : GetTransform();
}

Engine::SliceableObject& CharacterSlicer::CopyToPiece(Engine::SceneObject& piece) const
{
    CharacterSlicer& copy = AddSlicerTo(piece);
    CopyFieldsTo(copy);
    for (std::size_t i = 0; i < Owner().ComponentCount(); ++i) {
        if (const auto* companion = dynamic_cast<const ISlicePieceCopy*>(&Owner().GetComponentAt(i))) {
            // Companions come after CopyFieldsTo, so each is handed a slicer that already has its
            // settings, id and dead flag.
            companion->CopyToPiece(piece, copy);
        }
    }
    return copy;
}

CharacterSlicer& CharacterSlicer::AddSlicerTo(Engine::SceneObject& piece) const
{
    return piece.AddComponent<CharacterSlicer>();
}

void CharacterSlicer::CopyFieldsTo(CharacterSlicer& other) const
{
    CopySettingsTo(other);
    other._sliceId = _sliceId;
    other._isDead = _isDead;
}

void CharacterSlicer::OnDisable()
{
    // A hidden or destroyed piece gives back the meshes its cut made at once.
    _meshes.clear();
}

void CharacterSlicer::Visit(Engine::Archive& archive)
{
    SliceableObject::Visit(archive);
    archive.Field("transform", _transform);
}

} // namespace Quillmont::PulpBlitz::Game
