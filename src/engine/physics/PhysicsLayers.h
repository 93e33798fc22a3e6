#pragma once

#include "engine/physics/LayerMask.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

/// Named layers and the collision matrix: which pairs of layers the simulation lets touch.
/// Queries do not use the matrix; they take a `LayerMask` of their own. Plain value.
class PhysicsLayers {
public:
    static constexpr int COUNT = 32;

    /// Layer 0 is "Default", the others are unnamed, and every pair collides.
    PhysicsLayers();

    /// The name of `layer`, or empty when it is unnamed or out of range.
    [[nodiscard]] std::string_view LayerToName(int layer) const;
    /// The layer called `name`, or -1.
    [[nodiscard]] int NameToLayer(std::string_view name) const;
    /// The mask of the named layers; unknown names add nothing.
    [[nodiscard]] LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    /// True when bodies on layers `a` and `b` touch each other.
    [[nodiscard]] bool Collides(int a, int b) const;
    /// Sets both entries of the pair (the matrix stays symmetric). Out of range is ignored.
    void SetCollides(int a, int b, bool collides);
    /// The layers `layer` collides with.
    [[nodiscard]] LayerMask CollisionMask(int layer) const;

    /// Reads the project's layer file (see content/Physics/Layers.json):
    ///
    ///     {"layers": [{"index": 8, "name": "Player"}, ...],
    ///      "ignoredPairs": [["Bullet", "Bullet"], ...],
    ///      "collidesWithNothing": ["UI"]}
    ///
    /// Every problem is appended to `errors` as "<file>: <JSON pointer>: <reason>", and the
    /// entry is skipped; a file that cannot be read or parsed gives the defaults.
    static PhysicsLayers LoadFile(const std::filesystem::path& file, std::vector<std::string>& errors);
    /// The same from text already read; `file` only names the source in errors.
    static PhysicsLayers Parse(std::string_view text, const std::string& file, std::vector<std::string>& errors);

private:
    std::array<std::string, COUNT> _names;
    std::array<LayerMask, COUNT> _matrix;
};

} // namespace Quillmont::Engine
