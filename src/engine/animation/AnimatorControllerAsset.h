#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/asset/Asset.h"

#include <memory>

namespace Quillmont::Engine {

/// A controller as a content asset (a file of type "AnimatorController", see
/// `AnimatorController` for the recipe). Clips named by path load through the same store.
/// A recipe with errors reports them at load (file and JSON pointer) and leaves
/// `Controller()` null. Created by the asset store on the main thread.
class AnimatorControllerAsset final : public Asset {
public:
    /// The controller built from the file; null when it had errors.
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    void Read(Archive& archive) override;

private:
    std::shared_ptr<const AnimatorController> _controller;
};

} // namespace Quillmont::Engine
