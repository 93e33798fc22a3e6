#pragma once

#include "engine/animation/AnimationLoadResult.h"
#include "engine/math/Math.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine::Detail {

/// Reads the fields of animation JSON, collecting every error with its JSON pointer rather
/// than stopping at the first, so one load reports all there is to fix.
class AnimationJsonReader {
public:
    AnimationJsonReader(std::string_view source, std::vector<AnimationLoadError>& errors)
        : _source(source)
        , _errors(errors)
    {
    }

    void Error(const std::string& pointer, std::string message);
    [[nodiscard]] std::size_t ErrorCount() const { return _errors.size(); }
    [[nodiscard]] const std::string& Source() const { return _source; }

    /// `pointer` extended by an object key (escaped as JSON pointers require) or an index.
    [[nodiscard]] static std::string Child(const std::string& pointer, std::string_view key);
    [[nodiscard]] static std::string Child(const std::string& pointer, std::size_t index);

    /// Reports a non-object, and every key of it not in `allowed`.
    bool ExpectObject(const nlohmann::json& value, const std::string& pointer, std::initializer_list<std::string_view> allowed);
    /// The array at `object[key]`, or nullptr (reported when present but not an array, or
    /// when `required`).
    const nlohmann::json* Array(const nlohmann::json& object, std::string_view key, const std::string& pointer, bool required = false);

    // Each reads `object[key]` into `out` when present and of the right kind; a wrong kind,
    // or a missing required field, is reported and leaves `out` alone. Returns whether read.
    bool Read(const nlohmann::json& object, std::string_view key, const std::string& pointer, float& out, bool required = false);
    bool Read(const nlohmann::json& object, std::string_view key, const std::string& pointer, int& out, bool required = false);
    bool Read(const nlohmann::json& object, std::string_view key, const std::string& pointer, bool& out, bool required = false);
    bool Read(const nlohmann::json& object, std::string_view key, const std::string& pointer, std::string& out, bool required = false);
    bool Read(const nlohmann::json& object, std::string_view key, const std::string& pointer, Vec3& out, bool required = false);

private:
    const nlohmann::json* Field(const nlohmann::json& object, std::string_view key, const std::string& pointer, bool required);

    std::string _source;
    std::vector<AnimationLoadError>& _errors;
};

} // namespace Quillmont::Engine::Detail
