/*
 * Turns JSON values into typed fields while gathering problems in a list the caller owns. The
 * typed reads share one path: look the key up, check its JSON kind, check its range where the
 * target type is narrower, and only then assign. A failed step records the pointer of the
 * offending field and returns false, so the caller's default survives and reading can go on.
 */
#include "engine/animation/AnimationJsonReader.h"

#include "engine/asset/ContentError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillmont::Engine::Detail {

void AnimationJsonReader::Error(const std::string& pointer, std::string message)
{
    _errors.push_back(AnimationLoadError{_source, pointer, std::move(message)});
}

// Works on a copy, so the caller can keep using its own pointer for sibling fields. With
// "/states/2" and "clip" the result is "/states/2/clip".
std::string AnimationJsonReader::Child(const std::string& pointer, std::string_view key)
{
    std::string result = pointer;
    AppendPointerToken(result, key);
    return result;
}

std::string AnimationJsonReader::Child(const std::string& pointer, std::size_t index)
{
    return pointer + "/" + std::to_string(index);
}

// An unknown key is reported but does not make the result false: the object can still be read, so
// its other fields get checked in the same load.
bool AnimationJsonReader::ExpectObject(const nlohmann::json& value, const std::string& pointer,
    std::initializer_list<std::string_view> allowed)
{
    if (!value.is_object()) {
        Error(pointer, "expected an object");
        return false;
    }
    for (const auto& [key, unused] : value.items()) {
        if (std::find(allowed.begin(), allowed.end(), std::string_view(key)) == allowed.end()) {
            Error(Child(pointer, key), "unknown field '" + key + "'");
        }
    }
    return true;
}

// Returns a pointer into the caller's document, valid only while that document lives unchanged. A
// null result means there is nothing to read, whether or not an error was recorded.
const nlohmann::json* AnimationJsonReader::Field(const nlohmann::json& object, std::string_view key,
    const std::string& pointer, bool required)
{
    // No error here: reporting a value of the wrong shape is left to ExpectObject, so one mistake
    // is not repeated for each field looked up in it.
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required) {
            Error(Child(pointer, key), "missing required field");
        }
        return nullptr;
    }
    return &*it;
}

const nlohmann::json* AnimationJsonReader::Array(const nlohmann::json& object, std::string_view key,
    const std::string& pointer, bool required)
{
    const nlohmann::json* field = Field(object, key, pointer, required);
    if (field != nullptr && !field->is_array()) {
        Error(Child(pointer, key), "expected an array");
        return nullptr;
    }
    return field;
}

bool AnimationJsonReader::Read(const nlohmann::json& object, std::string_view key, const std::string& pointer,
    float& out, bool required)
{
    const nlohmann::json* field = Field(object, key, pointer, required);
    if (field == nullptr) {
        return false;
    }
    if (!field->is_number()) {
        Error(Child(pointer, key), "expected a number");
        return false;
    }
    // Read as double first so the range can be tested before narrowing. 1e39 is a valid double but
    // above the largest float, about 3.4e38, and is reported instead of converted.
    const double value = field->get<double>();
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        Error(Child(pointer, key), "number out of range");
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool AnimationJsonReader::Read(const nlohmann::json& object, std::string_view key, const std::string& pointer,
    int& out, bool required)
{
    const nlohmann::json* field = Field(object, key, pointer, required);
    if (field == nullptr) {
        return false;
    }
    // The test is on how the number is stored, so 3.0 is refused although its value is whole.
    if (!field->is_number_integer()) {
        Error(Child(pointer, key), "expected an integer");
        return false;
    }
    const auto value = field->get<long long>();
    // 3000000000 fits a long long but not a 32-bit int, whose maximum is 2147483647, so it is
    // reported rather than wrapped.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Error(Child(pointer, key), "integer out of range");
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool AnimationJsonReader::Read(const nlohmann::json& object, std::string_view key, const std::string& pointer,
    bool& out, bool required)
{
    const nlohmann::json* field = Field(object, key, pointer, required);
    if (field == nullptr) {
        return false;
    }
    if (!field->is_boolean()) {
        Error(Child(pointer, key), "expected true or false");
        return false;
    }
    out = field->get<bool>();
    return true;
}

bool AnimationJsonReader::Read(const nlohmann::json& object, std::string_view key, const std::string& pointer,
    std::string& out, bool required)
{
    const nlohmann::json* field = Field(object, key, pointer, required);
    if (field == nullptr) {
        return false;
    }
    if (!field->is_string()) {
        Error(Child(pointer, key), "expected a string");
        return false;
    }
    out = field->get<std::string>();
    return true;
}

bool AnimationJsonReader::Read(const nlohmann::json& object, std::string_view key, const std::string& pointer,
    Vec3& out, bool required)
{
    const nlohmann::json* field = Field(object, key, pointer, required);
    if (field == nullptr) {
        return false;
    }
    // The size test comes first and also protects the fixed indexes 0 to 2 used below.
    const bool ok = field->is_array() && field->size() == 3
        && std::all_of(field->begin(), field->end(), [](const nlohmann::json& v) { return v.is_number(); });
    if (!ok) {
        Error(Child(pointer, key), "expected an array of three numbers");
        return false;
    }
    // A number no float holds would make the pose infinite, and every bone under it.
    const bool inRange = std::all_of(field->begin(), field->end(), [](const nlohmann::json& v) {
        return std::abs(v.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
    });
    if (!inRange) {
        Error(Child(pointer, key), "number out of range");
        return false;
    }
    // Assigned only after all three numbers passed, so a bad component never leaves a half-written
    // vector.
    out = Vec3(static_cast<float>((*field)[0].get<double>()), static_cast<float>((*field)[1].get<double>()),
        static_cast<float>((*field)[2].get<double>()));
    return true;
}

} // namespace Quillmont::Engine::Detail
