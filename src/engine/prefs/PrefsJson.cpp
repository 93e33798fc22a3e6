#include "engine/prefs/PrefsJson.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace Quillmont::Engine {

namespace {

// Written ordered, so "version" comes first in the file. Read unordered: an ordered object
// finds each key by walking its entries, which makes parsing a file of n keys cost n².
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

// Written to the file and compared for equality on reading, so raising it makes DecodePrefsJson
// reject existing files unless that check also learns to accept the older number.
constexpr int FormatVersion = 1;

// The double whose shortest text is the float's shortest text ("0.1", not
// "0.10000000149011612"), so the file stays readable.
double ReadableDouble(float value)
{
    // Large enough for the shortest text of any float, so the result needs no error check.
    // to_chars adds no terminator, hence the end pointer handed to from_chars.
    char text[32];
    const char* end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    // A few floats (7.038531e-26 is one) are rounded twice on the way back, text to double to
    // float, and land on the neighbouring float; those keep their exact value instead.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

Json EncodeFloat(float value)
{
    // JSON has no literal for NaN or the infinities, and the library would write them as null.
    // They are stored as strings, which DecodeFloat maps back.
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    return ReadableDouble(value);
}

Json EncodeValue(const PrefValue& value)
{
    Json field;
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        field = *integer;
    } else if (const auto* number = std::get_if<float>(&value)) {
        field = EncodeFloat(*number);
    } else {
        field = std::get<std::string>(value);
    }
    Json entry = Json::object();
    entry[std::string(PrefTypeName(value))] = std::move(field);
    return entry;
}

bool DecodeInt(const ReadJson& field, PrefValue& out)
{
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    if (field.is_number_unsigned()) {
        const auto value = field.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(Max)) {
            return false;
        }
        out = static_cast<std::int32_t>(value);
        return true;
    }
    if (field.is_number_integer()) {
        const auto value = field.get<std::int64_t>();
        if (value < Min || value > Max) {
            return false;
        }
        out = static_cast<std::int32_t>(value);
        return true;
    }
    return false;
}

bool DecodeFloat(const ReadJson& field, PrefValue& out)
{
    if (field.is_string()) {
        const auto& text = field.get_ref<const std::string&>();
        if (text == "nan") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (text == "inf") {
            out = std::numeric_limits<float>::infinity();
        } else if (text == "-inf") {
            out = -std::numeric_limits<float>::infinity();
        } else {
            return false;
        }
        return true;
    }
    if (!field.is_number()) {
        return false;
    }
    const double value = field.get<double>();
    // The largest float's shortest text, 3.4028235e+38, reads as a double just above it; every
    // double below the midpoint to the next power of two still rounds to it. Beyond that a
    // conversion would be undefined, and no save writes such a number.
    constexpr double Largest = std::numeric_limits<float>::max();
    const double roundsToLargest = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (!(std::abs(value) < roundsToLargest)) {
        return false;
    }
    out = static_cast<float>(std::abs(value) > Largest ? std::copysign(Largest, value) : value);
    return true;
}

bool DecodeValue(const std::string& key, const ReadJson& entry, PrefValue& out, std::string& error)
{
    const std::string where = "value \"" + key + "\"";
    if (!entry.is_object() || entry.size() != 1) {
        error = where + " must be an object with exactly one of \"int\", \"float\", \"string\"";
        return false;
    }
    const auto only = entry.begin();
    const std::string& tag = only.key();
    const ReadJson& field = only.value();
    if (tag == "int") {
        if (!DecodeInt(field, out)) {
            error = where + ": \"int\" must be a whole number from -2147483648 to 2147483647";
            return false;
        }
    } else if (tag == "float") {
        if (!DecodeFloat(field, out)) {
            error = where
                + ": \"float\" must be a number within the float range, \"nan\", \"inf\" or \"-inf\"";
            return false;
        }
    } else if (tag == "string") {
        if (!field.is_string()) {
            error = where + ": \"string\" must be a string";
            return false;
        }
        out = field.get<std::string>();
    } else {
        error = where + " has unknown type \"" + tag + "\" (expected \"int\", \"float\" or \"string\")";
        return false;
    }
    return true;
}

} // namespace

std::string_view PrefTypeName(const PrefValue& value)
{
    static constexpr std::string_view Names[] = {"int", "float", "string"};
    static_assert(std::size(Names) == std::variant_size_v<PrefValue>);
    return Names[value.index()];
}

std::string EncodePrefsJson(const PrefValues& values)
{
    // Appended entry by entry: the keys are unique already, and `operator[]` on an ordered
    // object would search every earlier entry for each new one.
    Json::object_t encoded;
    encoded.reserve(values.size());
    for (const auto& [key, value] : values) {
        encoded.emplace_back(key, EncodeValue(value));
    }
    Json root = Json::object();
    root["version"] = FormatVersion;
    root["values"] = Json(std::move(encoded));
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool DecodePrefsJson(std::string_view text, PrefValues& values, std::string& error)
{
    ReadJson root;
    try {
        root = ReadJson::parse(text);
    } catch (const ReadJson::exception& exception) {
        error = exception.what();
        return false;
    }
    if (!root.is_object()) {
        error = "the top level must be an object";
        return false;
    }
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer()) {
        error = "\"version\" is missing or not a whole number";
        return false;
    }
    if (version->get<std::int64_t>() != FormatVersion) {
        error = "\"version\" is " + version->dump() + "; this build reads only version "
            + std::to_string(FormatVersion);
        return false;
    }
    const auto encoded = root.find("values");
    if (encoded == root.end() || !encoded->is_object()) {
        error = "\"values\" is missing or not an object";
        return false;
    }

    PrefValues decoded;
    for (const auto& [key, entry] : encoded->items()) {
        PrefValue value;
        if (!DecodeValue(key, entry, value, error)) {
            return false;
        }
        decoded.emplace(key, std::move(value));
    }
    values = std::move(decoded);
    return true;
}

} // namespace Quillmont::Engine
