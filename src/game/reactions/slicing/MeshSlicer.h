#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/asset/Template.h"
#include "engine/render/BaseRenderer.h"
#include "game/reactions/slicing/CharacterSlicer.h"

#include <span>

namespace Quillmont::PulpBlitz::Game {

/// The slicer of a prop: a `CharacterSlicer` over the prop's plain meshes that leaves a blood
/// decal on every cut face. A decal is a copy of `bloodTemplate` whose `decalDirection` axis is
/// turned onto the face's normal, at the middle of the face; on a skinned mesh it hangs from
/// the bone the face's vertices follow most. With `alignDecalSize` it keeps its authored size
/// whatever the scale of what it hangs from.
///
/// Content, besides `CharacterSlicer`'s: decalDirection [0, 0, 0], alignDecalSize [false],
/// bloodTemplate (an object template path; no decals when left out). Main thread only.
class MeshSlicer : public CharacterSlicer {
public:
    void AddBlood(Engine::SliceResult& result) override;
    /// One decal for `cap`, on the piece drawn by `renderer` (none: nothing).
    virtual void SetBleedingObjects(const Engine::SliceCap& cap, Engine::BaseRenderer* renderer);
    /// The mean of `points` (zero for none).
    [[nodiscard]] static Engine::Vec3 CalculateAverage(std::span<const Engine::Vec3> points);

    void SetBloodTemplate(std::shared_ptr<Engine::Template> bloodTemplate);
    void SetDecalDirection(const Engine::Vec3& value) { _decalDirection = value; }
    void SetAlignDecalSize(bool value) { _alignDecalSize = value; }

    void Visit(Engine::Archive& archive) override;

protected:
    CharacterSlicer& AddSlicerTo(Engine::SceneObject& piece) const override;
    void CopyFieldsTo(CharacterSlicer& other) const override;
    [[nodiscard]] bool CutsSkinned() const override { return false; }

private:
    Engine::Vec3 _decalDirection{0.0f};
    bool _alignDecalSize = false;
    Engine::AssetRef<Engine::Template> _bloodTemplate;
};

} // namespace Quillmont::PulpBlitz::Game
