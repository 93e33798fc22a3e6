#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine {

/// One problem found while building an animation asset from JSON: which file, which field
/// (a JSON pointer, "" for the whole document) and what to fix.
struct AnimationLoadError {
    std::string source;
    std::string pointer;
    std::string message;

    /// "source: /states/2/clip: unknown clip 'Run'".
    [[nodiscard]] std::string ToString() const
    {
        return source + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + message;
    }
};

/// The asset built from JSON, or every error found (then `asset` is null). The asset is
/// immutable and shared by everything that plays it.
template <class T>
struct AnimationLoadResult {
    std::shared_ptr<const T> asset;
    std::vector<AnimationLoadError> errors;

    [[nodiscard]] bool Ok() const { return asset != nullptr && errors.empty(); }
};

} // namespace Quillmont::Engine
