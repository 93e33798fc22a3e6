#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/slicing/SliceDataBuilder.h"
#include "engine/slicing/SliceableObject.h"

#include <memory>

namespace Quillmont::Testing {

/// The smallest concrete sliceable: the static meshes under it, copied onto its pieces.
class StaticTestSlicer final : public Engine::SliceableObject {
public:
    std::unique_ptr<Engine::SliceTryData> PrepareData(const Engine::Plane& plane) override
    {
        return Engine::SliceDataBuilder::Static(Owner(), plane);
    }
    Engine::SliceableObject& CopyToPiece(Engine::SceneObject& piece) const override
    {
        auto& copy = piece.AddComponent<StaticTestSlicer>();
        CopySettingsTo(copy);
        return copy;
    }
};

} // namespace Quillmont::Testing
