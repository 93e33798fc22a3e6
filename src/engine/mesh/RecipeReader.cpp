/*
 * Reads typed fields from JSON objects and records each problem with its file and JSON pointer
 * instead of throwing or stopping. The field readers share one pattern: an absent key is silently
 * accepted, a bad value is recorded through Error, and the output is written only once the value
 * has passed, so the caller's default survives. Errors pile up in the reader until the caller
 * takes them. Report can then replay such a list into an Archive, using AtPointer to walk the
 * archive to each error's field first.
 */
#include "engine/mesh/RecipeReader.h"

#include "engine/asset/Archive.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Quillmont::Engine {

namespace {

// The JSON library has one name, "number", for integers and fractions alike, so Int given 1.5 says
// "expected an integer, got number".
std::string TypeOf(const Json& node)
{
    return node.type_name();
}

// Accepts both cases; -1 marks a character that is not a hex digit, which ParseColor tests for.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Default stream formatting keeps six significant digits and drops trailing zeros, so 1e-5 prints
// as 1e-05, where std::to_string would give 0.000010.
std::string FormatNumber(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// One step down a JSON pointer inside an archive read; the archive tracks the pointer as
// elements are entered, so walking the tokens this way lands its reports on the right field.
struct PointerWalk {
    // Already unescaped, outermost first.
    std::vector<std::string> tokens;
    std::size_t next = 0;
    // Borrowed, not owned: the function must outlive the walk, which holds as AtPointer finishes
    // the walk before it returns.
    const std::function<void(Archive&)>* action = nullptr;
};

} // namespace

// Hooks the walk into the archive's own element reading. Each Read uses up one token and enters
// that element; when none are left, the action runs at the place reached. For /parts/0 that is
// "parts", then "0", then the action.
template <>
struct ArchiveValue<PointerWalk> {
    static bool Read(Archive& archive, const Json& node, PointerWalk& walk)
    {
        if (walk.next == walk.tokens.size()) {
            (*walk.action)(archive);
            return true;
        }
        // next has to advance before ReadElement, as the nested Read continues from it.
        const std::string& token = walk.tokens[walk.next++];
        return archive.ReadElement(std::string_view(token), node, walk);
    }
    static void Write(Archive&, Json&, PointerWalk&) {}
};

void RecipeReader::AtPointer(Archive& archive, const std::string& pointer, const std::function<void(Archive&)>& action)
{
    PointerWalk walk;
    walk.action = &action;
    // An empty pointer gives no tokens, so the action runs at the archive's current position.
    std::size_t at = pointer.starts_with('/') ? 1 : 0;
    // The <= lets a trailing slash yield a last, empty token: "/a/" splits into "a" and "", which
    // is a valid pointer to an empty key.
    while (at <= pointer.size() && !pointer.empty()) {
        // min turns npos, returned when no slash is left, into the end of the text.
        const std::size_t end = std::min(pointer.find('/', at), pointer.size());
        std::string token;
        for (std::size_t i = at; i < end; ++i) {
            // Decodes ~1 to '/' and ~0 to '~' in a single pass. Two replacements in a row could
            // decode twice: "~01" must become "~1", not "/".
            if (pointer[i] == '~' && i + 1 < end) {
                token += pointer[i + 1] == '1' ? '/' : '~';
                ++i;
            } else {
                token += pointer[i];
            }
        }
        walk.tokens.push_back(std::move(token));
        at = end + 1;
    }
    // The walk only needs the position, so a null value stands in for the data at every level.
    static const Json none;
    ArchiveValue<PointerWalk>::Read(archive, none, walk);
}

void RecipeReader::Report(Archive& archive, const std::vector<ContentError>& errors)
{
    for (const ContentError& error : errors) {
        // Only the reason is passed on; the position comes from the walk, and the error's own file
        // name is not used.
        AtPointer(archive, error.pointer, [&](Archive& a) { a.Error(error.reason); });
    }
}

std::string RecipeReader::Pointer(const std::string& base, std::string_view token)
{
    std::string out = base;
    AppendPointerToken(out, token);
    return out;
}

std::string RecipeReader::Format(const ContentError& error)
{
    std::string out = error.file;
    if (!error.pointer.empty()) {
        out += ": " + error.pointer;
    }
    out += ": " + error.reason;
    return out;
}

void RecipeReader::Error(const std::string& pointer, std::string reason)
{
    _errors.push_back({_file, pointer, std::move(reason)});
}

bool RecipeReader::ExpectObject(const Json& node, const std::string& pointer)
{
    if (node.is_object()) {
        return true;
    }
    Error(pointer, "expected an object, got " + TypeOf(node));
    return false;
}

bool RecipeReader::ExpectArray(const Json& node, const std::string& pointer)
{
    if (node.is_array()) {
        return true;
    }
    Error(pointer, "expected an array, got " + TypeOf(node));
    return false;
}

// Expects an object, so callers run ExpectObject first. Keys must match exactly, including case,
// and each unknown one gets its own error.
void RecipeReader::RejectUnknownKeys(const Json& object, const std::string& pointer,
    std::initializer_list<std::string_view> allowed)
{
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view name : allowed) {
            known = known || name == key;
        }
        if (!known) {
            Error(Pointer(pointer, key), "unknown field");
        }
    }
}

// Checks presence only. A null or wrongly typed value counts as present and is left for the field
// reader to report.
bool RecipeReader::Require(const Json& object, const std::string& pointer, std::string_view key)
{
    if (object.contains(key)) {
        return true;
    }
    Error(Pointer(pointer, key), "missing required field");
    return false;
}

void RecipeReader::Float(const Json& object, const std::string& pointer, std::string_view key, float& out,
    float min, float max)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    const std::string at = Pointer(pointer, key);
    if (!it->is_number()) {
        Error(at, "expected a number, got " + TypeOf(*it));
        return;
    }
    const float value = it->get<float>();
    // The isfinite test is needed because NaN would pass both comparisons. Both bounds are
    // inclusive: with a minimum of 1e-5, a value of 0 is refused and 1e-5 is accepted.
    if (!std::isfinite(value) || value < min || value > max) {
        Error(at, FormatNumber(value) + " is out of range [" + FormatNumber(min) + ", " + FormatNumber(max) + "]");
        return;
    }
    out = value;
}

void RecipeReader::Int(const Json& object, const std::string& pointer, std::string_view key, int& out, int min, int max)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    const std::string at = Pointer(pointer, key);
    // Goes by how the number is stored, so 16.0 is refused even though it is a whole number.
    if (!it->is_number_integer()) {
        Error(at, "expected an integer, got " + TypeOf(*it));
        return;
    }
    // Read as a wider type so the range test comes before narrowing: 3000000000 is reported
    // instead of being cut down to some other int.
    const auto value = it->get<long long>();
    if (value < min || value > max) {
        Error(at, std::to_string(value) + " is out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
        return;
    }
    out = static_cast<int>(value);
}

void RecipeReader::Bool(const Json& object, const std::string& pointer, std::string_view key, bool& out)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    if (!it->is_boolean()) {
        Error(Pointer(pointer, key), "expected true or false, got " + TypeOf(*it));
        return;
    }
    out = it->get<bool>();
}

void RecipeReader::String(const Json& object, const std::string& pointer, std::string_view key, std::string& out)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    if (!it->is_string()) {
        Error(Pointer(pointer, key), "expected a string, got " + TypeOf(*it));
        return;
    }
    out = it->get<std::string>();
}

// count must not exceed 4, the size of the local buffer. On false the error is already recorded
// and out is untouched, so callers only need to skip the assignment.
bool RecipeReader::ParseNumbers(const Json& node, const std::string& pointer, float* out, std::size_t count)
{
    if (!node.is_array() || node.size() != count) {
        Error(pointer, "expected an array of " + std::to_string(count) + " numbers, got "
                + (node.is_array() ? std::to_string(node.size()) + " elements" : TypeOf(node)));
        return false;
    }
    // Collected here first, so that a bad last element cannot leave out half written.
    float values[4] = {};
    for (std::size_t i = 0; i < count; ++i) {
        if (!node[i].is_number() || !std::isfinite(node[i].get<float>())) {
            Error(Pointer(pointer, i), "expected a number, got " + TypeOf(node[i]));
            return false;
        }
        values[i] = node[i].get<float>();
    }
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = values[i];
    }
    return true;
}

void RecipeReader::Vector2(const Json& object, const std::string& pointer, std::string_view key, Vec2& out)
{
    const auto it = object.find(key);
    if (it != object.end()) {
        // Left uninitialised; it may be read only after ParseNumbers returns true.
        float v[2];
        if (ParseNumbers(*it, Pointer(pointer, key), v, 2)) {
            out = {v[0], v[1]};
        }
    }
}

void RecipeReader::Vector3(const Json& object, const std::string& pointer, std::string_view key, Vec3& out)
{
    const auto it = object.find(key);
    if (it != object.end()) {
        float v[3];
        if (ParseNumbers(*it, Pointer(pointer, key), v, 3)) {
            out = {v[0], v[1], v[2]};
        }
    }
}

bool RecipeReader::ParseColor(const Json& node, const std::string& pointer, Color& out)
{
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        // These lengths leave 6 or 8 digits after the '#', so the loop below finds a second digit
        // for every first one.
        const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#';
        float channels[4] = {0, 0, 0, 1};
        bool ok = shapeOk;
        // Takes two digits per channel: "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0,
        // and alpha keeps its preset 1. With nine characters the last pair, at index 7, fills
        // channel 3.
        for (std::size_t i = 1; ok && i < text.size(); i += 2) {
            const int hi = HexDigit(text[i]);
            const int lo = HexDigit(text[i + 1]);
            ok = hi >= 0 && lo >= 0;
            channels[(i - 1) / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (!ok) {
            Error(pointer, "\"" + text + "\" is not a colour (#rrggbb or #rrggbbaa)");
            return false;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    if (!node.is_array() || (node.size() != 3 && node.size() != 4)) {
        Error(pointer, "expected a colour [r, g, b] or [r, g, b, a], got "
                + (node.is_array() ? std::to_string(node.size()) + " elements" : TypeOf(node)));
        return false;
    }
    // Alpha starts at 1 and stays so for a three-element array.
    float v[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < node.size(); ++i) {
        if (!node[i].is_number()) {
            Error(Pointer(pointer, i), "expected a number, got " + TypeOf(node[i]));
            return false;
        }
        v[i] = node[i].get<float>();
        // Written as a negated range so that NaN, which fails every comparison, is refused as
        // well.
        if (!(v[i] >= 0.0f && v[i] <= 1.0f)) {
            Error(Pointer(pointer, i), FormatNumber(v[i]) + " is out of range [0, 1]");
            return false;
        }
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

void RecipeReader::ColorValue(const Json& object, const std::string& pointer, std::string_view key, Color& out)
{
    const auto it = object.find(key);
    if (it != object.end()) {
        // The result can be dropped, because a failure is already recorded and out keeps its old
        // value.
        ParseColor(*it, Pointer(pointer, key), out);
    }
}

void RecipeReader::Vector2List(const Json& object, const std::string& pointer, std::string_view key,
    std::vector<Vec2>& out)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        return;
    }
    const std::string at = Pointer(pointer, key);
    if (!ExpectArray(*it, at)) {
        return;
    }
    // All or nothing: the first bad pair ends the read and leaves out as it was, since a list with
    // a gap would shift the later points. An empty array is accepted and replaces out, so a
    // minimum length is the caller's check, as ReadShape does for lathe profiles.
    std::vector<Vec2> list;
    for (std::size_t i = 0; i < it->size(); ++i) {
        float v[2];
        if (!ParseNumbers((*it)[i], Pointer(at, i), v, 2)) {
            return;
        }
        list.emplace_back(v[0], v[1]);
    }
    out = std::move(list);
}

} // namespace Quillmont::Engine
