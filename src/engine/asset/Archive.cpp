/*
 * Carries one visitor between C++ values and JSON, tracking the place being visited as a JSON
 * pointer so that a problem is recorded with its file and position. ReadArchive and WriteArchive
 * only aim the shared base at a source or target object; Field and the value readers then do the
 * walking. Asset and object paths go through the helpers in the context, which may be null.
 * Rotations and colours are read into a scratch array first, so a bad element leaves the caller's
 * value alone.
 */
#include "engine/asset/Archive.h"

#include "engine/asset/Asset.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/IReferenceResolver.h"

#include <spdlog/fmt/fmt.h>

namespace Quillmont::Engine {

Archive::Archive(bool reading, std::string file, std::string pointer, ArchiveContext context)
    : _reading(reading)
    , _file(std::move(file))
    , _pointer(std::move(pointer))
    , _context(context)
{
}

// A key whose value is null still counts as present, so a number field reports a type error there
// while an optional becomes none.
const Json* Archive::Member(std::string_view key) const
{
    if (_node == nullptr || !_node->is_object()) {
        return nullptr;
    }
    const auto it = _node->find(key);
    return it == _node->end() ? nullptr : &*it;
}

// Returns the pointer's length before the token, so the caller can cut back to it however many
// characters were added: "/stages/1" gives 9.
std::size_t Archive::PushToken(std::string_view token)
{
    const std::size_t mark = _pointer.size();
    AppendPointerToken(_pointer, token);
    return mark;
}

void Archive::Error(std::string reason)
{
    _errors.push_back(ContentError{_file, _pointer, std::move(reason)});
}

void Archive::ErrorAt(std::string_view key, std::string reason)
{
    const std::size_t mark = PushToken(key);
    Error(std::move(reason));
    _pointer.resize(mark);
}

// Keeps six significant digits, so 1234567 shows as "1.23457e+06"; use it for messages, not for
// stored values.
std::string Archive::ShownNumber(double value)
{
    return fmt::format("{:g}", value);
}

void Archive::TypeError(const Json& node, std::string_view expected)
{
    Error("expected " + std::string(expected) + ", got " + node.type_name());
}

std::shared_ptr<Asset> Archive::ResolveAsset(const std::string& path)
{
    if (_context.assets == nullptr) {
        return nullptr;
    }
    // Must come before LoadAsset, since an asset still being read cannot be finished for its own
    // dependency.
    if (_context.assets->IsBeingRead(path)) {
        Error("asset '" + path + "' refers back to itself through the assets it names");
        return nullptr;
    }
    // Collected apart from this archive's list: a refused or missing path reports its own reason
    // and drops these.
    std::vector<ContentError> errors;
    std::shared_ptr<Asset> asset = _context.assets->LoadAsset(path, &errors);
    if (asset == nullptr) {
        const std::string refused = AssetStore::CheckPath(path);
        if (!refused.empty()) {
            Error("asset path '" + path + "' refused: " + refused);
        } else if (!std::filesystem::exists(_context.assets->FileOf(path))) {
            Error("missing asset '" + path + "'");
        } else {
            // The file exists but could not be read: its own errors say why, under its name.
            Error("asset '" + path + "' could not be loaded");
            _errors.insert(_errors.end(), errors.begin(), errors.end());
        }
        return nullptr;
    }
    // Problems inside the referenced asset (reported once, at its first load) name its file.
    _errors.insert(_errors.end(), errors.begin(), errors.end());
    // Only a resolved asset is added, once per reference, so the list can hold the same asset
    // twice.
    if (_context.dependencies != nullptr) {
        _context.dependencies->push_back(asset);
    }
    return asset;
}

Object* Archive::ResolveReference(std::string_view path)
{
    if (_context.references == nullptr) {
        Error("object references are only allowed inside templates ('" + std::string(path) + "')");
        return nullptr;
    }
    std::string reason;
    Object* found = _context.references->Resolve(path, reason);
    if (found == nullptr) {
        // The resolver's own reason wins; the general text fills in when it gave none, so a null
        // result always comes with an error.
        Error(reason.empty() ? "no object at '" + std::string(path) + "'" : reason);
    }
    return found;
}

std::string Archive::ReferencePath(const Object& target) const
{
    return _context.references ? _context.references->PathOf(target) : std::string();
}

ReadArchive::ReadArchive(const Json& node, std::string file, std::string basePointer, ArchiveContext context)
    : Archive(true, std::move(file), std::move(basePointer), context)
{
    // Set even for a non-object: Member then finds nothing and the fields keep their defaults.
    _node = &node;
    if (!node.is_object()) {
        TypeError(node, "an object");
    }
}

ReadArchive::ReadArchive(const nlohmann::json& node, std::string file, std::string basePointer, ArchiveContext context)
    : Archive(true, std::move(file), std::move(basePointer), context)
    , _converted(Json::parse(node.dump()))
{
    // Set in the body because the base is constructed before _converted exists.
    _node = &_converted;
    if (!_converted.is_object()) {
        TypeError(_converted, "an object");
    }
}

WriteArchive::WriteArchive(ArchiveContext context)
    : Archive(false, {}, {}, context)
{
    _out = &_result;
}

namespace Detail {
// Goes on after a bad element, so [1, "a", "b"] reports two errors. On false, `out` may be partly
// filled.
bool ReadFloats(Archive& archive, const Json& node, float* out, std::size_t minCount, std::size_t maxCount,
    std::string_view expected)
{
    // The upper limit also protects `out`, which has room for only maxCount floats.
    if (!node.is_array() || node.size() < minCount || node.size() > maxCount) {
        if (node.is_array()) {
            archive.Error("expected " + std::string(expected) + ", got " + std::to_string(node.size()) + " elements");
        } else {
            archive.TypeError(node, expected);
        }
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < node.size(); ++i) {
        // Reported at the element's own pointer; the caller keeps its value whole.
        float element = 0.0f;
        if (archive.ReadElement(i, node[i], element)) {
            out[i] = element;
        } else {
            ok = false;
        }
    }
    return ok;
}

std::string NumberOutOfRange(double value)
{
    return fmt::format("number {:g} out of range", value);
}
} // namespace Detail

bool ArchiveValue<Quat>::Read(Archive& archive, const Json& node, Quat& value)
{
    float v[4] = {};
    if (!Detail::ReadFloats(archive, node, v, 3, 4, "3 Euler degrees or 4 quaternion numbers")) {
        return false;
    }
    if (node.size() == 3) {
        value = EulerToQuat(Vec3(v[0], v[1], v[2]));
        return true;
    }
    // JSON order is x, y, z, w, but the constructor takes w first. [0, 0, 0, 2] has length 2 and
    // becomes the identity.
    const Quat q(v[3], v[0], v[1], v[2]);
    const float length = glm::length(q);
    // The negated test also catches NaN; the second catches finite numbers whose squares overflow
    // to infinity.
    if (!(length > 1e-6f) || !std::isfinite(length)) {
        archive.Error("a zero quaternion is not a rotation");
        return false;
    }
    value = q / length;
    return true;
}

void ArchiveValue<Quat>::Write(Archive&, Json& node, Quat& value)
{
    // A rotation read from four numbers is therefore written back as three.
    const Vec3 euler = QuatToEuler(value);
    node = Json::array({euler.x, euler.y, euler.z});
}

bool ArchiveValue<Color>::Read(Archive& archive, const Json& node, Color& value)
{
    // Three elements leave the last slot untouched, so [1, 0.5, 0] gets alpha 1.
    float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (!Detail::ReadFloats(archive, node, v, 3, 4, "an array of 3 or 4 numbers")) {
        return false;
    }
    value = Color{v[0], v[1], v[2], v[3]};
    return true;
}

void ArchiveValue<Color>::Write(Archive&, Json& node, Color& value)
{
    node = Json::array({value.r, value.g, value.b, value.a});
}

} // namespace Quillmont::Engine
