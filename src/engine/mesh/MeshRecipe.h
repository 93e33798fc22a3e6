#pragma once

#include "engine/asset/ContentError.h"
#include "engine/asset/Json.h"
#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillmont::Engine {

class Mesh;

/// The solids a mesh recipe is made of.
enum class EMeshShape { BOX, SPHERE, ELLIPSOID, CAPSULE, CYLINDER, CONE, LATHE };

template <>
struct EnumTraits<EMeshShape> {
    static constexpr std::array entries{std::pair{EMeshShape::BOX, std::string_view("box")},
        std::pair{EMeshShape::SPHERE, std::string_view("sphere")},
        std::pair{EMeshShape::ELLIPSOID, std::string_view("ellipsoid")},
        std::pair{EMeshShape::CAPSULE, std::string_view("capsule")},
        std::pair{EMeshShape::CYLINDER, std::string_view("cylinder")},
        std::pair{EMeshShape::CONE, std::string_view("cone")},
        std::pair{EMeshShape::LATHE, std::string_view("lathe")}};
};

/// One solid of a recipe, in mesh space (metres; rotation in Euler degrees).
struct MeshPart {
    std::string name;
    EMeshShape shape = EMeshShape::BOX;
    Vec3 size{1.0f};        ///< box
    float radius = 0.5f;    ///< sphere, capsule, cylinder, cone
    Vec3 radii{0.5f};       ///< ellipsoid
    float height = 1.0f;    ///< capsule (caps included), cylinder, cone
    int segments = 16;      ///< around the axis
    int rings = 8;          ///< sphere and ellipsoid pole to pole; capsule per cap
    bool caps = true;       ///< cylinder ends, cone base
    std::vector<Vec2> profile; ///< lathe: (radius, y) from bottom to top
    float smoothAngle = 45.0f; ///< lathe: corners sharper than this (degrees) get hard edges
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};
    Vec3 scale{1.0f};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Bone the part follows rigidly; empty for an unskinned part.
    std::string bone;
    /// Material slot.
    int subMesh = 0;
};

/// A bone's rest pose in mesh space, used to make bind poses.
struct MeshRecipeBone {
    std::string name;
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};
};

/// A procedural mesh: a list of parts, each a solid with its own colour, placement and bone.
/// JSON form:
///
///     {"type": "MeshRecipe",
///      "bones": [{"name": "Hips", "position": [0, 1, 0]}, ...],          (optional)
///      "parts": [{"shape": "capsule", "radius": 0.2, "height": 0.8,
///                 "position": [0, 1, 0], "color": [0.9, 0.7, 0.5], "bone": "Hips"}, ...]}
///
/// With a "bones" list, parts are placed in mesh space and bind poses come from the bones'
/// rest poses; without one, bones are numbered in order of first use, bind poses are identity,
/// and each bound part is authored in its bone's own space. Parts without a bone follow the
/// first bone when others have one.
struct MeshRecipe {
    std::string name;
    std::vector<MeshRecipeBone> bones;
    std::vector<MeshPart> parts;

    /// Reads a recipe, appending every problem (file `sourceName`, JSON pointer) to `errors`.
    [[nodiscard]] static MeshRecipe Parse(const Json& json, std::string_view sourceName, std::vector<ContentError>& errors);
    /// Builds the mesh; the recipe must have parsed without errors.
    [[nodiscard]] std::unique_ptr<Mesh> Build() const;
    /// Builds into `mesh`, replacing its content.
    void BuildInto(Mesh& mesh) const;

    /// A built mesh, or the errors that kept it from being built.
    struct LoadResult {
        std::unique_ptr<Mesh> mesh;
        std::vector<ContentError> errors;
        [[nodiscard]] bool Ok() const { return mesh != nullptr; }
    };
    /// Parses and builds; the mesh is named after `sourceName` unless the recipe names it.
    [[nodiscard]] static LoadResult FromJson(const Json& json, std::string_view sourceName);
    /// Like `FromJson`, but a broken recipe logs one error line naming the asset and its first
    /// problem, and yields the placeholder instead.
    [[nodiscard]] static std::unique_ptr<Mesh> FromJsonOrPlaceholder(const Json& json, std::string_view sourceName);
    /// A magenta box of 0.5 m, visible where an asset could not be built.
    [[nodiscard]] static std::unique_ptr<Mesh> Placeholder(std::string name);
    static void BuildPlaceholder(Mesh& mesh);
};

} // namespace Quillmont::Engine
