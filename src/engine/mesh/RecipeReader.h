#pragma once

#include "engine/asset/ContentError.h"
#include "engine/asset/Json.h"
#include "engine/math/Math.h"

#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

class Archive;

/// Reads the fields of procedural recipes (meshes, vector sprites) out of JSON and collects
/// every problem as a `ContentError` naming the file and the JSON pointer, so one pass
/// reports all mistakes of a file. A field with a problem keeps its default. Not thread-safe.
class RecipeReader {
public:
    explicit RecipeReader(std::string file)
        : _file(std::move(file))
    {
    }

    /// `base` + "/" + `token`, with '~' and '/' escaped as JSON pointers require.
    [[nodiscard]] static std::string Pointer(const std::string& base, std::string_view token);
    [[nodiscard]] static std::string Pointer(const std::string& base, std::size_t index)
    {
        return base + "/" + std::to_string(index);
    }
    /// "file: pointer: reason" (pointer left out when empty).
    [[nodiscard]] static std::string Format(const ContentError& error);
    /// Runs `action` with `archive` pointing at `pointer` (a JSON pointer below the archive's
    /// current one), so that whatever it reports names that field.
    static void AtPointer(Archive& archive, const std::string& pointer, const std::function<void(Archive&)>& action);
    /// Hands `errors` (found by a recipe parser) to `archive`, each at its own pointer.
    static void Report(Archive& archive, const std::vector<ContentError>& errors);

    void Error(const std::string& pointer, std::string reason);
    /// True when `node` is an object; reports it otherwise.
    bool ExpectObject(const Json& node, const std::string& pointer);
    /// True when `node` is an array; reports it otherwise.
    bool ExpectArray(const Json& node, const std::string& pointer);
    /// Reports every member of `object` whose key is not in `allowed`.
    void RejectUnknownKeys(const Json& object, const std::string& pointer, std::initializer_list<std::string_view> allowed);
    /// Reports a missing member; true when present.
    bool Require(const Json& object, const std::string& pointer, std::string_view key);

    // Each reads member `key` of `object` when present; absent keeps `out`.
    void Float(const Json& object, const std::string& pointer, std::string_view key, float& out,
        float min = -std::numeric_limits<float>::max(), float max = std::numeric_limits<float>::max());
    void Int(const Json& object, const std::string& pointer, std::string_view key, int& out,
        int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max());
    void Bool(const Json& object, const std::string& pointer, std::string_view key, bool& out);
    void String(const Json& object, const std::string& pointer, std::string_view key, std::string& out);
    void Vector2(const Json& object, const std::string& pointer, std::string_view key, Vec2& out);
    void Vector3(const Json& object, const std::string& pointer, std::string_view key, Vec3& out);
    /// [r, g, b] or [r, g, b, a], each 0..1, or "#rrggbb" / "#rrggbbaa".
    void ColorValue(const Json& object, const std::string& pointer, std::string_view key, Color& out);
    /// A list of [x, y] pairs.
    void Vector2List(const Json& object, const std::string& pointer, std::string_view key, std::vector<Vec2>& out);

    /// Parses one colour value at `pointer` (see `ColorValue`).
    bool ParseColor(const Json& node, const std::string& pointer, Color& out);

    [[nodiscard]] const std::string& File() const { return _file; }
    [[nodiscard]] const std::vector<ContentError>& Errors() const { return _errors; }
    std::vector<ContentError> TakeErrors() { return std::move(_errors); }

private:
    bool ParseNumbers(const Json& node, const std::string& pointer, float* out, std::size_t count);

    std::string _file;
    std::vector<ContentError> _errors;
};

} // namespace Quillmont::Engine
