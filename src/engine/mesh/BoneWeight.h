#pragma once

#include <array>

namespace Quillmont::Engine {

/// Up to four bones moving one vertex: indices into the mesh's bones (and bind poses) and
/// weights that sum to 1. Unused slots have weight 0.
struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0.0f, 0.0f, 0.0f, 0.0f};

    /// A vertex that follows one bone rigidly.
    [[nodiscard]] static BoneWeight Single(int bone) { return {{bone, 0, 0, 0}, {1.0f, 0.0f, 0.0f, 0.0f}}; }

    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

} // namespace Quillmont::Engine
