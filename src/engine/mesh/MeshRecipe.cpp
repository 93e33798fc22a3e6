/*
 * Turns a JSON description of a mesh into a `Mesh`, or into a magenta box when the description is
 * faulty. Parsing and building are separate steps: `Parse` checks keys, ranges, bone names and
 * total size, gathering problems as it goes, and `FromJson` starts a build only when none was
 * found. Building turns each part into a shape style, lets one `MeshBuilder` collect the geometry,
 * and adds the bone data to the mesh last. The recipe object carries the values between the two
 * steps, and building repeats none of the checks.
 */
#include "engine/mesh/MeshRecipe.h"

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/RecipeReader.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace Quillmont::Engine {

namespace {

// These two limits bound a single part, while `MaxVertices` bounds the sum over the parts. A
// sphere at both maxima counts as 129 * 257 = 33153 vertices, so seven of them fit (232071) and an
// eighth does not (265224).
constexpr int MaxSegments = 256;
constexpr int MaxRings = 128;
// Far above any mesh the game draws (its largest has some 15,000), and small enough that a file
// of a few kilobytes cannot ask for gigabytes.
constexpr std::size_t MaxVertices = 250000;

/// The most vertices `part` can add, as the mesh builder makes them: each ring of a solid of
/// revolution is `segments` + 1 vertices, and a lathe point can start one ring and end another.
std::size_t VertexBound(const MeshPart& part)
{
    // The lower clamps, here and below, come before the cast to an unsigned type, so a negative
    // count cannot wrap to a huge size. With 16 segments `around` is 17, and a sphere of 8 rings
    // is bounded by 9 * 17 = 153.
    const auto around = static_cast<std::size_t>(std::max(part.segments, 3)) + 1;
    switch (part.shape) {
    case EMeshShape::BOX:
        return 24;
    case EMeshShape::SPHERE:
    case EMeshShape::ELLIPSOID:
        return (static_cast<std::size_t>(std::max(part.rings, 2)) + 1) * around;
    case EMeshShape::CAPSULE:
        return 2 * (static_cast<std::size_t>(std::max(part.rings, 1)) + 1) * around;
    // The factors 8 and 6 equal the lathe bound for outlines of four and three points, each point
    // counted twice.
    case EMeshShape::CYLINDER:
        return 8 * around;
    case EMeshShape::CONE:
        return 6 * around;
    case EMeshShape::LATHE:
        return 2 * part.profile.size() * around;
    }
    return 0;
}

// Reads the keys of all shapes into `part`, then rejects those that do not belong to its own
// shape, so a "radius" on a box is reported instead of being silently ignored. `part.shape` must
// be set before the call, because the ring minimum and the switch depend on it.
void ReadShape(RecipeReader& reader, const Json& node, const std::string& at, MeshPart& part)
{
    reader.Float(node, at, "radius", part.radius, 1e-5f);
    reader.Float(node, at, "height", part.height, 1e-5f);
    reader.Int(node, at, "segments", part.segments, 3, MaxSegments);
    // A capsule counts rings per hemisphere, so one is enough; the other solids count from pole to
    // pole and need two.
    reader.Int(node, at, "rings", part.rings, part.shape == EMeshShape::CAPSULE ? 1 : 2, MaxRings);
    reader.Bool(node, at, "caps", part.caps);
    reader.Float(node, at, "smoothAngle", part.smoothAngle, 0.0f, 180.0f);
    reader.Vector3(node, at, "size", part.size);
    reader.Vector3(node, at, "radii", part.radii);
    reader.Vector2List(node, at, "profile", part.profile);

    // A new key has to be added both to the reads above and to the list of each shape that accepts
    // it, otherwise it is reported as unknown.
    switch (part.shape) {
    case EMeshShape::BOX:
        reader.RejectUnknownKeys(node, at,
            {"shape", "name", "position", "rotation", "scale", "color", "bone", "subMesh", "size"});
        if (part.size.x <= 0 || part.size.y <= 0 || part.size.z <= 0) {
            reader.Error(RecipeReader::Pointer(at, "size"), "every side must be greater than 0");
        }
        break;
    case EMeshShape::SPHERE:
        reader.RejectUnknownKeys(node, at,
            {"shape", "name", "position", "rotation", "scale", "color", "bone", "subMesh", "radius", "segments", "rings"});
        break;
    case EMeshShape::ELLIPSOID:
        reader.RejectUnknownKeys(node, at,
            {"shape", "name", "position", "rotation", "scale", "color", "bone", "subMesh", "radii", "segments", "rings"});
        if (part.radii.x <= 0 || part.radii.y <= 0 || part.radii.z <= 0) {
            reader.Error(RecipeReader::Pointer(at, "radii"), "every radius must be greater than 0");
        }
        break;
    case EMeshShape::CAPSULE:
        reader.RejectUnknownKeys(node, at, {"shape", "name", "position", "rotation", "scale", "color", "bone",
                                               "subMesh", "radius", "height", "segments", "rings"});
        // This ties two values together, so the range limits of the reads above cannot express it.
        // With radius 0.5 a height of 0.9 is refused, while 1.0 passes and leaves no straight
        // section between the caps.
        if (part.height < 2.0f * part.radius) {
            reader.Error(RecipeReader::Pointer(at, "height"),
                "the height includes both caps, so it must be at least twice the radius");
        }
        break;
    case EMeshShape::CYLINDER:
    case EMeshShape::CONE:
        reader.RejectUnknownKeys(node, at, {"shape", "name", "position", "rotation", "scale", "color", "bone",
                                               "subMesh", "radius", "height", "segments", "caps"});
        break;
    case EMeshShape::LATHE:
        reader.RejectUnknownKeys(node, at, {"shape", "name", "position", "rotation", "scale", "color", "bone",
                                               "subMesh", "profile", "segments", "smoothAngle"});
        if (reader.Require(node, at, "profile")) {
            const std::string profileAt = RecipeReader::Pointer(at, "profile");
            // The length is judged only for an array, so a value of another type does not also get
            // a misleading message about too few points.
            if (part.profile.size() < 2 && node["profile"].is_array()) {
                reader.Error(profileAt, "needs at least 2 points");
            }
            for (std::size_t i = 0; i < part.profile.size(); ++i) {
                // The reported path ends in the point's index and then 0, since the radius is the
                // first number of the pair.
                if (part.profile[i].x < 0.0f) {
                    reader.Error(RecipeReader::Pointer(RecipeReader::Pointer(profileAt, i), 0), "radius must not be negative");
                }
            }
        }
        break;
    }
}

// Reads one entry of "parts". The shape is settled first because it decides which other keys are
// valid; when it cannot be determined the remaining keys are left unread and the part keeps its
// default values.
MeshPart ReadPart(RecipeReader& reader, const Json& node, const std::string& at)
{
    MeshPart part;
    if (!reader.ExpectObject(node, at)) {
        return part;
    }
    if (reader.Require(node, at, "shape")) {
        std::string shape;
        reader.String(node, at, "shape", shape);
        if (const auto parsed = EnumFromName<EMeshShape>(shape)) {
            part.shape = *parsed;
        } else if (node["shape"].is_string()) {
            reader.Error(RecipeReader::Pointer(at, "shape"),
                "unknown shape \"" + shape + "\" (box, sphere, ellipsoid, capsule, cylinder, cone, lathe)");
            return part;
        } else {
            return part;
        }
    } else {
        return part;
    }
    reader.String(node, at, "name", part.name);
    reader.Vector3(node, at, "position", part.position);
    reader.Vector3(node, at, "rotation", part.rotation);
    reader.Vector3(node, at, "scale", part.scale);
    reader.ColorValue(node, at, "color", part.color);
    reader.String(node, at, "bone", part.bone);
    // The upper limit keeps one part from making the mesh grow to a huge number of mostly empty
    // sub-meshes.
    reader.Int(node, at, "subMesh", part.subMesh, 0, 31);
    ReadShape(reader, node, at, part);
    return part;
}

} // namespace

// Appends to `errors` without clearing it, and returns whatever could be read even when problems
// were found, so callers must look at `errors` before using the recipe. Most faults do not stop
// the reading, so one pass can report several.
MeshRecipe MeshRecipe::Parse(const Json& json, std::string_view sourceName, std::vector<ContentError>& errors)
{
    RecipeReader reader{std::string(sourceName)};
    MeshRecipe recipe;
    if (reader.ExpectObject(json, "")) {
        reader.RejectUnknownKeys(json, "", {"type", "name", "bones", "parts"});
        reader.String(json, "", "name", recipe.name);
        // Bones are optional, and they are read before the parts because the check of each part's
        // bone name needs the complete list.
        if (const auto bones = json.find("bones"); bones != json.end() && reader.ExpectArray(*bones, "/bones")) {
            for (std::size_t i = 0; i < bones->size(); ++i) {
                const std::string at = RecipeReader::Pointer("/bones", i);
                const Json& node = (*bones)[i];
                if (!reader.ExpectObject(node, at)) {
                    continue;
                }
                reader.RejectUnknownKeys(node, at, {"name", "position", "rotation"});
                MeshRecipeBone bone;
                if (reader.Require(node, at, "name")) {
                    reader.String(node, at, "name", bone.name);
                }
                reader.Vector3(node, at, "position", bone.position);
                reader.Vector3(node, at, "rotation", bone.rotation);
                // Names must be unique because `BuildInto` looks bones up by name and takes the
                // first match, so a second bone of the same name could never be reached by a part.
                for (const MeshRecipeBone& other : recipe.bones) {
                    if (!bone.name.empty() && other.name == bone.name) {
                        reader.Error(RecipeReader::Pointer(at, "name"), "bone \"" + bone.name + "\" is listed twice");
                    }
                }
                recipe.bones.push_back(std::move(bone));
            }
        }
        if (reader.Require(json, "", "parts") && reader.ExpectArray(json["parts"], "/parts")) {
            const Json& parts = json["parts"];
            if (parts.empty()) {
                reader.Error("/parts", "a mesh needs at least one part");
            }
            std::size_t vertices = 0;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const std::string at = RecipeReader::Pointer("/parts", i);
                MeshPart part = ReadPart(reader, parts[i], at);
                // Comparing the sum before and after reports the limit once, at the part that
                // crosses it. With 200000 counted, a part of 60000 is reported; later parts start
                // above the limit and stay quiet. Exactly 250000 is still accepted.
                const std::size_t before = vertices;
                vertices += VertexBound(part);
                if (before <= MaxVertices && vertices > MaxVertices) {
                    reader.Error(at, "with this part the mesh would have more than " + std::to_string(MaxVertices)
                            + " vertices; use fewer parts, segments or rings");
                }
                // The name is checked only when the recipe lists bones. Without a list any name is
                // allowed, and `BuildInto` creates the bones from the names it meets.
                if (!recipe.bones.empty() && !part.bone.empty()) {
                    bool listed = false;
                    for (const MeshRecipeBone& bone : recipe.bones) {
                        listed = listed || bone.name == part.bone;
                    }
                    if (!listed) {
                        reader.Error(RecipeReader::Pointer(at, "bone"), "unknown bone \"" + part.bone + "\"");
                    }
                }
                recipe.parts.push_back(std::move(part));
            }
        }
    }
    std::vector<ContentError> found = reader.TakeErrors();
    errors.insert(errors.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    return recipe;
}

std::unique_ptr<Mesh> MeshRecipe::Build() const
{
    auto mesh = std::make_unique<Mesh>(name);
    BuildInto(*mesh);
    return mesh;
}

// Fills an existing mesh, replacing its content. Bone indices follow the order of `boneNames`,
// which starts as a copy of the listed names, so index i there is also index i in `bones`.
void MeshRecipe::BuildInto(Mesh& mesh) const
{
    std::vector<std::string> boneNames;
    for (const MeshRecipeBone& bone : bones) {
        boneNames.push_back(bone.name);
    }
    const bool listedBones = !boneNames.empty();
    // Gives the index of a bone, or -1 for a part without one, and appends a name not seen before.
    // With no listed bones, parts on "arm", "leg" and "arm" get 0, 1 and 0.
    auto boneIndex = [&](const std::string& name) -> int {
        if (name.empty()) {
            return -1;
        }
        for (std::size_t i = 0; i < boneNames.size(); ++i) {
            if (boneNames[i] == name) {
                return static_cast<int>(i);
            }
        }
        boneNames.push_back(name);
        return static_cast<int>(boneNames.size()) - 1;
    };

    MeshBuilder builder;
    for (const MeshPart& part : parts) {
        ShapeStyle style;
        // Scale applies first, then rotation, then translation. Without rotation, a point at x = 1
        // with scale 2 and position 3 lands at 5; the reverse order would give 8.
        style.transform = glm::translate(Mat4(1.0f), part.position) * glm::mat4_cast(EulerToQuat(part.rotation))
            * glm::scale(Mat4(1.0f), part.scale);
        style.color = part.color;
        style.bone = boneIndex(part.bone);
        style.subMesh = part.subMesh;
        switch (part.shape) {
        case EMeshShape::BOX:
            builder.AddBox(part.size, style);
            break;
        case EMeshShape::SPHERE:
            builder.AddSphere(part.radius, part.segments, part.rings, style);
            break;
        case EMeshShape::ELLIPSOID:
            builder.AddEllipsoid(part.radii, part.segments, part.rings, style);
            break;
        case EMeshShape::CAPSULE:
            builder.AddCapsule(part.radius, part.height, part.segments, part.rings, style);
            break;
        case EMeshShape::CYLINDER:
            builder.AddCylinder(part.radius, part.height, part.segments, part.caps, style);
            break;
        case EMeshShape::CONE:
            builder.AddCone(part.radius, part.height, part.segments, part.caps, style);
            break;
        case EMeshShape::LATHE:
            builder.AddLathe(part.profile, part.segments, part.smoothAngle, style);
            break;
        }
    }
    builder.BuildInto(mesh);
    // Bone data goes in after `builder.BuildInto`, which replaces the mesh's content. Listed bones
    // that no part uses leave the mesh unskinned, without bind poses or bone names.
    if (builder.HasBones()) {
        std::vector<Mat4> bindPoses(boneNames.size(), Mat4(1.0f));
        if (listedBones) {
            for (std::size_t i = 0; i < bones.size(); ++i) {
                // `rest` takes bone space to mesh space, and a bind pose is the opposite
                // direction, hence the inverse. For an unrotated bone at y = 1.5, a vertex at y =
                // 2 becomes y = 0.5. Bones have no parent here, so their positions are in mesh
                // space. Bones without a listed entry keep the identity.
                const Mat4 rest = glm::translate(Mat4(1.0f), bones[i].position) * glm::mat4_cast(EulerToQuat(bones[i].rotation));
                bindPoses[i] = glm::inverse(rest);
            }
        }
        mesh.SetBindPoses(std::move(bindPoses));
        mesh.SetBoneNames(std::move(boneNames));
    }
}

// All or nothing: a single error means no mesh is built, so the size limit takes effect before any
// geometry is allocated. A recipe without a name takes that of its source.
MeshRecipe::LoadResult MeshRecipe::FromJson(const Json& json, std::string_view sourceName)
{
    LoadResult result;
    MeshRecipe recipe = Parse(json, sourceName, result.errors);
    if (!result.errors.empty()) {
        return result;
    }
    if (recipe.name.empty()) {
        recipe.name = std::string(sourceName);
    }
    result.mesh = recipe.Build();
    return result;
}

std::unique_ptr<Mesh> MeshRecipe::FromJsonOrPlaceholder(const Json& json, std::string_view sourceName)
{
    LoadResult result = FromJson(json, sourceName);
    if (result.Ok()) {
        return std::move(result.mesh);
    }
    // `FromJson` skips the build only when it has at least one error, which is what makes the
    // subtraction and `front()` valid. Only the first problem is written out; with three errors
    // the line ends its count with "2 more problems".
    const std::size_t more = result.errors.size() - 1;
    spdlog::error("{}{}; drawing a placeholder", RecipeReader::Format(result.errors.front()),
        more > 0 ? " (and " + std::to_string(more) + " more problems)" : std::string());
    return Placeholder(std::string(sourceName));
}

std::unique_ptr<Mesh> MeshRecipe::Placeholder(std::string name)
{
    auto mesh = std::make_unique<Mesh>(std::move(name));
    BuildPlaceholder(*mesh);
    return mesh;
}

// Uses nothing from the recipe, so a faulty one cannot affect it. The style's defaults leave the
// half-metre box centred on the origin, unskinned and in sub-mesh 0.
void MeshRecipe::BuildPlaceholder(Mesh& mesh)
{
    MeshBuilder builder;
    ShapeStyle style;
    style.color = {1.0f, 0.0f, 1.0f, 1.0f};
    builder.AddBox(Vec3(0.5f), style);
    builder.BuildInto(mesh);
}

} // namespace Quillmont::Engine
