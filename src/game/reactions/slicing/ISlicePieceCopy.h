#pragma once

namespace Quillmont::Engine {
class SceneObject;
class SliceableObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// A component that goes along onto the pieces of a cut object, so that a piece is what the
/// object was (a hittable, sliceable body part, a prop). Main thread.
class ISlicePieceCopy {
public:
    virtual ~ISlicePieceCopy() = default;
    /// Adds this component's copy to `piece`, wired to the piece's own slicer.
    virtual void CopyToPiece(Engine::SceneObject& piece, Engine::SliceableObject& pieceSlicer) const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
