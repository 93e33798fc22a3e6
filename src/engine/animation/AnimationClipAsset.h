#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/asset/Asset.h"

#include <memory>

namespace Quillmont::Engine {

/// A clip as a content asset (a file of type "AnimationClip", see `AnimationClip` for the
/// recipe). A recipe with errors reports them at load and leaves `Clip()` null. Created by
/// the asset store on the main thread.
class AnimationClipAsset final : public Asset {
public:
    /// The clip built from the file; null when it had errors.
    [[nodiscard]] const std::shared_ptr<const AnimationClip>& Clip() const { return _clip; }

    void Read(Archive& archive) override;

private:
    std::shared_ptr<const AnimationClip> _clip;
};

} // namespace Quillmont::Engine
