#pragma once

#include "engine/asset/ContentError.h"
#include "engine/asset/Json.h"
#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillmont::Engine {

class Archive;
class Asset;
class AssetStore;
class IReferenceResolver;

/// What a read or write may reach beyond the JSON itself. Nothing here is owned.
struct ArchiveContext {
    /// Resolves asset-path fields (`AssetRef<T>`). Without it asset fields keep their path and
    /// read absent.
    AssetStore* assets = nullptr;
    /// Resolves (reading) and names (writing) references to objects and components of the
    /// same template. Without it a non-empty reference is an error.
    const IReferenceResolver* references = nullptr;
    /// When set, every asset a read resolved is appended, so its holder keeps it loaded.
    std::vector<std::shared_ptr<Asset>>* dependencies = nullptr;
};

/// How one value type goes to and from JSON. Specialise it for a new value type with
///
///     static bool Read(Archive& archive, const Json& node, T& value);   // false: kept as is
///     static void Write(Archive& archive, Json& node, T& value);
///
/// `Read` reports problems with `archive.Error(...)` and leaves `value` untouched on a type
/// error. The engine provides it for the primitives, math types, named enums, containers,
/// optionals, structs with `Visit(Archive&)`, `Ref<T>`, `AssetRef<T>` and raw `Json`.
template <class T>
struct ArchiveValue;

/// A type with a `Visit(Archive&)` member: read and written as a JSON object of its fields.
template <class T>
concept Visitable = requires(T& value, Archive& archive) { value.Visit(archive); };

/// The one field visitor for content: the same `Visit(Archive&)` reads a value from JSON or
/// writes it back. Reading, an absent key keeps the field's default; a value of the wrong type
/// is reported (file and JSON pointer) and also keeps the default, and the read goes on.
/// Errors are collected, never thrown. Use `ReadArchive` or `WriteArchive`. Main thread only
/// when references or assets are resolved.
class Archive {
public:
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    [[nodiscard]] bool IsReading() const { return _reading; }

    /// Reads or writes the member `key` of the current JSON object.
    template <class T>
    void Field(std::string_view key, T& value)
    {
        if (_reading) {
            const Json* member = Member(key);
            if (member == nullptr) {
                return;
            }
            ReadElement(key, *member, value);
        } else {
            Json& slot = (*_out)[std::string(key)];
            ArchiveValue<T>::Write(*this, slot, value);
        }
    }

    /// Like `Field`, but a value read that `accept` refuses is reported at the field ("must be
    /// <expected>; keeping <old>") and `value` keeps what it held, so one bad number in a file
    /// cannot turn a count, a speed or a factor against its meaning. Writing, it writes `value`.
    template <class T, class Accept>
    void FieldIf(std::string_view key, T& value, Accept accept, std::string_view expected)
    {
        T read = value;
        Field(key, read);
        if (!_reading || Member(key) == nullptr) {
            return;
        }
        if (accept(read)) {
            value = read;
            return;
        }
        ErrorAt(key, std::string("must be ").append(expected).append("; keeping ").append(ShownNumber(static_cast<double>(value))));
    }

    /// `FieldIf` for a closed range: values outside [`low`, `high`] (and NaN) are refused.
    template <class T>
    void FieldWithin(std::string_view key, T& value, T low, T high)
    {
        FieldIf(key, value, [low, high](T read) { return read >= low && read <= high; },
            std::string("from ").append(ShownNumber(static_cast<double>(low))).append(" to ").append(ShownNumber(static_cast<double>(high))));
    }

    /// True when reading and the current object has `key`.
    [[nodiscard]] bool Has(std::string_view key) const { return _reading && Member(key) != nullptr; }

    /// Reports a problem at the current JSON pointer.
    void Error(std::string reason);
    /// Reports a problem at the member `key` of the current object.
    void ErrorAt(std::string_view key, std::string reason);
    /// Reports "expected <what>, got <JSON type>" at the current pointer.
    void TypeError(const Json& node, std::string_view expected);
    /// Adds an error found elsewhere (another file, a nested read) as it is.
    void AddError(ContentError error) { _errors.push_back(std::move(error)); }

    /// The file named in errors ("content/Levels/L03.json").
    [[nodiscard]] const std::string& File() const { return _file; }
    /// The JSON pointer of the value being visited ("/stages/1").
    [[nodiscard]] const std::string& Pointer() const { return _pointer; }
    [[nodiscard]] const std::vector<ContentError>& Errors() const { return _errors; }
    [[nodiscard]] bool HasErrors() const { return !_errors.empty(); }
    /// Moves the collected errors out.
    std::vector<ContentError> TakeErrors() { return std::move(_errors); }
    [[nodiscard]] const ArchiveContext& Context() const { return _context; }

    /// Reading: the JSON object whose members `Field` reads (nullptr when writing).
    [[nodiscard]] const Json* Node() const { return _node; }
    /// Writing: the JSON object `Field` writes into (nullptr when reading).
    [[nodiscard]] Json* OutNode() const { return _out; }

    /// A number as errors show it: shortest form, no trailing zeros ("1", "0.25", "1e+06").
    static std::string ShownNumber(double value);

    // Building blocks for `ArchiveValue` specialisations.

    /// Reads `node` into `value` with the pointer extended by `token` (a key or an index).
    template <class T>
    bool ReadElement(std::string_view token, const Json& node, T& value)
    {
        const std::size_t mark = PushToken(token);
        const bool ok = ArchiveValue<T>::Read(*this, node, value);
        _pointer.resize(mark);
        return ok;
    }
    template <class T>
    bool ReadElement(std::size_t index, const Json& node, T& value)
    {
        return ReadElement(std::string_view(std::to_string(index)), node, value);
    }
    /// Reads the members of the JSON object `node` through `value.Visit(*this)`.
    template <Visitable T>
    bool ReadObject(const Json& node, T& value)
    {
        if (!node.is_object()) {
            TypeError(node, "an object");
            return false;
        }
        const Json* saved = _node;
        _node = &node;
        value.Visit(*this);
        _node = saved;
        return true;
    }
    /// Writes `value`'s fields into `node`, which becomes an object.
    template <Visitable T>
    void WriteObject(Json& node, T& value)
    {
        node = Json::object();
        Json* saved = _out;
        _out = &node;
        value.Visit(*this);
        _out = saved;
    }
    /// The asset at `path` through the context's store; absent with an error at the current
    /// pointer when it is missing or broken, and absent without one when there is no store.
    std::shared_ptr<Asset> ResolveAsset(const std::string& path);
    /// The object `path` names in the current template, or nullptr with an error.
    Object* ResolveReference(std::string_view path);
    /// The string naming `target` for writing, or empty when it cannot be named here.
    [[nodiscard]] std::string ReferencePath(const Object& target) const;

protected:
    Archive(bool reading, std::string file, std::string pointer, ArchiveContext context);
    ~Archive() = default;

    const Json* _node = nullptr;
    Json* _out = nullptr;

private:
    [[nodiscard]] const Json* Member(std::string_view key) const;
    std::size_t PushToken(std::string_view token);

    bool _reading;
    std::string _file;
    std::string _pointer;
    ArchiveContext _context;
    std::vector<ContentError> _errors;
};

/// Reads fields from one JSON object:
///
///     ReadArchive reader(json, "content/Configs/Game.json", "", {&store});
///     config.Visit(reader);
///     for (const ContentError& e : reader.Errors()) ...
///
/// The JSON must outlive the archive. Errors name `file` and pointers under `basePointer`.
class ReadArchive : public Archive {
public:
    ReadArchive(const Json& node, std::string file, std::string basePointer = {}, ArchiveContext context = {});
    /// Same, from an unordered document (copied into authored-order form first).
    ReadArchive(const nlohmann::json& node, std::string file, std::string basePointer = {}, ArchiveContext context = {});

private:
    Json _converted;
};

/// Writes fields into a JSON object:
///
///     WriteArchive writer;
///     config.Visit(writer);
///     Json json = writer.Result();
class WriteArchive : public Archive {
public:
    explicit WriteArchive(ArchiveContext context = {});

    /// The object written so far.
    [[nodiscard]] Json& Result() { return _result; }

private:
    Json _result = Json::object();
};

// ---------------------------------------------------------------------------------------------
// Value types.

namespace Detail {
template <class T>
bool ReadInteger(Archive& archive, const Json& node, T& value)
{
    if (node.is_number_integer()) {
        if (node.is_number_unsigned()) {
            const auto raw = node.get<std::uint64_t>();
            if (raw > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                archive.Error("integer " + std::to_string(raw) + " out of range");
                return false;
            }
            value = static_cast<T>(raw);
            return true;
        }
        const auto raw = node.get<std::int64_t>();
        if (raw < static_cast<std::int64_t>(std::numeric_limits<T>::min())
            || (raw > 0 && static_cast<std::uint64_t>(raw) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
            archive.Error("integer " + std::to_string(raw) + " out of range");
            return false;
        }
        value = static_cast<T>(raw);
        return true;
    }
    if (node.is_number_float()) {
        // "2.0" is an integer an author wrote with a point; 2.5 is not.
        const double raw = node.get<double>();
        if (std::trunc(raw) == raw && raw >= static_cast<double>(std::numeric_limits<T>::min())
            && raw <= static_cast<double>(std::numeric_limits<T>::max())) {
            value = static_cast<T>(raw);
            return true;
        }
    }
    archive.TypeError(node, "an integer");
    return false;
}

/// "number <value> out of range".
std::string NumberOutOfRange(double value);

/// Reports "number <n> out of range" when a number (already known to be one) does not fit a
/// `Float`: it would read as infinity and spread into every position it touches.
template <class Float>
bool FitsFloat(Archive& archive, const Json& node)
{
    const double raw = node.get<double>();
    if (std::abs(raw) <= static_cast<double>(std::numeric_limits<Float>::max())) {
        return true;
    }
    archive.Error(NumberOutOfRange(raw));
    return false;
}

template <class Float>
bool ReadFloat(Archive& archive, const Json& node, Float& value)
{
    if (!node.is_number()) {
        archive.TypeError(node, "a number");
        return false;
    }
    if (!FitsFloat<Float>(archive, node)) {
        return false;
    }
    value = static_cast<Float>(node.get<double>());
    return true;
}

/// Reads an array of exactly `count` numbers into `out`.
bool ReadFloats(Archive& archive, const Json& node, float* out, std::size_t minCount, std::size_t maxCount,
    std::string_view expected);

template <NamedEnum E>
std::string EnumTypeName()
{
    return UnqualifiedTypeName(typeid(E));
}

template <class K>
concept ArchiveKey = std::is_same_v<K, std::string> || NamedEnum<K>;

template <ArchiveKey K>
bool ReadKey(Archive& archive, const std::string& text, K& key)
{
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else {
        if (auto member = EnumFromName<K>(text)) {
            key = *member;
            return true;
        }
        archive.ErrorAt(text, "unknown " + EnumTypeName<K>() + " '" + text + "'");
        return false;
    }
}

template <ArchiveKey K>
std::string WriteKey(const K& key)
{
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        return EnumNameOrNumber(key);
    }
}
} // namespace Detail

template <>
struct ArchiveValue<bool> {
    static bool Read(Archive& archive, const Json& node, bool& value)
    {
        if (!node.is_boolean()) {
            archive.TypeError(node, "true or false");
            return false;
        }
        value = node.get<bool>();
        return true;
    }
    static void Write(Archive&, Json& node, bool& value) { node = value; }
};

template <class T>
    requires(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint32_t>
        || std::is_same_v<T, std::uint64_t>)
struct ArchiveValue<T> {
    static bool Read(Archive& archive, const Json& node, T& value) { return Detail::ReadInteger(archive, node, value); }
    static void Write(Archive&, Json& node, T& value) { node = value; }
};

template <class T>
    requires std::is_floating_point_v<T>
struct ArchiveValue<T> {
    static bool Read(Archive& archive, const Json& node, T& value) { return Detail::ReadFloat(archive, node, value); }
    static void Write(Archive&, Json& node, T& value) { node = value; }
};

template <>
struct ArchiveValue<std::string> {
    static bool Read(Archive& archive, const Json& node, std::string& value)
    {
        if (!node.is_string()) {
            archive.TypeError(node, "a string");
            return false;
        }
        value = node.get<std::string>();
        return true;
    }
    static void Write(Archive&, Json& node, std::string& value) { node = value; }
};

/// Raw JSON, kept as authored (any type).
template <>
struct ArchiveValue<Json> {
    static bool Read(Archive&, const Json& node, Json& value)
    {
        value = node;
        return true;
    }
    static void Write(Archive&, Json& node, Json& value) { node = value; }
};

/// Vectors as arrays of 2, 3 or 4 numbers.
template <glm::length_t N>
struct ArchiveValue<glm::vec<N, float, glm::defaultp>> {
    using Vec = glm::vec<N, float, glm::defaultp>;
    static bool Read(Archive& archive, const Json& node, Vec& value)
    {
        float v[4] = {};
        if (!Detail::ReadFloats(archive, node, v, N, N, N == 2 ? "an array of 2 numbers" : N == 3 ? "an array of 3 numbers" : "an array of 4 numbers")) {
            return false;
        }
        for (glm::length_t i = 0; i < N; ++i) {
            value[i] = v[i];
        }
        return true;
    }
    static void Write(Archive&, Json& node, Vec& value)
    {
        node = Json::array();
        for (glm::length_t i = 0; i < N; ++i) {
            node.push_back(value[i]);
        }
    }
};

/// Rotations as 3 Euler degrees (z, then x, then y) or 4 quaternion numbers x, y, z, w;
/// written as Euler degrees.
template <>
struct ArchiveValue<Quat> {
    static bool Read(Archive& archive, const Json& node, Quat& value);
    static void Write(Archive& archive, Json& node, Quat& value);
};

/// Colours as [r, g, b] or [r, g, b, a], channels 0..1 (alpha 1 when left out).
template <>
struct ArchiveValue<Color> {
    static bool Read(Archive& archive, const Json& node, Color& value);
    static void Write(Archive& archive, Json& node, Color& value);
};

/// Enums by member name; an unknown name is an error.
template <NamedEnum E>
struct ArchiveValue<E> {
    static bool Read(Archive& archive, const Json& node, E& value)
    {
        if (!node.is_string()) {
            archive.TypeError(node, "a member name of " + Detail::EnumTypeName<E>());
            return false;
        }
        const auto& text = node.get_ref<const std::string&>();
        if (auto member = EnumFromName<E>(text)) {
            value = *member;
            return true;
        }
        archive.Error("unknown " + Detail::EnumTypeName<E>() + " '" + text + "'");
        return false;
    }
    static void Write(Archive&, Json& node, E& value)
    {
        const std::string_view name = EnumName(value);
        if (name.empty()) {
            node = static_cast<long long>(value);
        } else {
            node = std::string(name);
        }
    }
};

/// Structs and classes with `Visit(Archive&)`, as JSON objects.
template <class T>
    requires(Visitable<T> && !std::is_enum_v<T>)
struct ArchiveValue<T> {
    static bool Read(Archive& archive, const Json& node, T& value) { return archive.ReadObject(node, value); }
    static void Write(Archive& archive, Json& node, T& value) { archive.WriteObject(node, value); }
};

/// Arrays. An element of the wrong type is reported and stays default-constructed, so the
/// other elements keep their indices.
template <class T, class Alloc>
struct ArchiveValue<std::vector<T, Alloc>> {
    static bool Read(Archive& archive, const Json& node, std::vector<T, Alloc>& value)
    {
        if (!node.is_array()) {
            archive.TypeError(node, "an array");
            return false;
        }
        std::vector<T, Alloc> result;
        result.reserve(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            T element{};
            archive.ReadElement(i, node[i], element);
            result.push_back(std::move(element));
        }
        value = std::move(result);
        return true;
    }
    static void Write(Archive& archive, Json& node, std::vector<T, Alloc>& value)
    {
        node = Json::array();
        for (std::size_t i = 0; i < value.size(); ++i) {
            Json item;
            if constexpr (std::is_same_v<T, bool>) {
                bool element = value[i]; // vector<bool> hands out proxies, not references
                ArchiveValue<bool>::Write(archive, item, element);
            } else {
                ArchiveValue<T>::Write(archive, item, value[i]);
            }
            node.push_back(std::move(item));
        }
    }
};

/// Dictionaries keyed by string or enum member name, as JSON objects. An entry with an unknown
/// key is reported and left out.
namespace Detail {
/// Reads each member of the JSON object `node` as a (key, value) pair and hands it to `add`;
/// members whose key does not read are reported and skipped.
template <class K, class V, class Add>
void ReadKeyedMembers(Archive& archive, const Json& node, Add&& add)
{
    for (const auto& [text, item] : node.items()) {
        K key{};
        if (!ReadKey(archive, text, key)) {
            continue;
        }
        V element{};
        archive.ReadElement(std::string_view(text), item, element);
        add(std::move(key), std::move(element));
    }
}
} // namespace Detail

template <Detail::ArchiveKey K, class V, class Compare, class Alloc>
struct ArchiveValue<std::map<K, V, Compare, Alloc>> {
    static bool Read(Archive& archive, const Json& node, std::map<K, V, Compare, Alloc>& value)
    {
        if (!node.is_object()) {
            archive.TypeError(node, "an object");
            return false;
        }
        std::map<K, V, Compare, Alloc> result;
        Detail::ReadKeyedMembers<K, V>(archive, node,
            [&](K&& key, V&& element) { result.insert_or_assign(std::move(key), std::move(element)); });
        value = std::move(result);
        return true;
    }
    static void Write(Archive& archive, Json& node, std::map<K, V, Compare, Alloc>& value)
    {
        node = Json::object();
        for (auto& [key, element] : value) {
            ArchiveValue<V>::Write(archive, node[Detail::WriteKey(key)], element);
        }
    }
};

/// Dictionaries whose authored entry order matters (catalogues), as JSON objects read in the
/// order they were written.
template <Detail::ArchiveKey K, class V, class Alloc>
struct ArchiveValue<std::vector<std::pair<K, V>, Alloc>> {
    static bool Read(Archive& archive, const Json& node, std::vector<std::pair<K, V>, Alloc>& value)
    {
        if (!node.is_object()) {
            archive.TypeError(node, "an object");
            return false;
        }
        std::vector<std::pair<K, V>, Alloc> result;
        Detail::ReadKeyedMembers<K, V>(archive, node,
            [&](K&& key, V&& element) { result.emplace_back(std::move(key), std::move(element)); });
        value = std::move(result);
        return true;
    }
    static void Write(Archive& archive, Json& node, std::vector<std::pair<K, V>, Alloc>& value)
    {
        node = Json::object();
        for (auto& [key, element] : value) {
            ArchiveValue<V>::Write(archive, node[Detail::WriteKey(key)], element);
        }
    }
};

/// Optional values: null or absent is none.
template <class T>
struct ArchiveValue<std::optional<T>> {
    static bool Read(Archive& archive, const Json& node, std::optional<T>& value)
    {
        if (node.is_null()) {
            value.reset();
            return true;
        }
        T element = value.value_or(T{});
        if (!ArchiveValue<T>::Read(archive, node, element)) {
            return false;
        }
        value = std::move(element);
        return true;
    }
    static void Write(Archive& archive, Json& node, std::optional<T>& value)
    {
        if (value) {
            ArchiveValue<T>::Write(archive, node, *value);
        } else {
            node = nullptr;
        }
    }
};

/// References to objects or components of the same template: "Body/Head" (a path of child
/// names from the template root), "Body#Rigidbody" (a component by class name), "." and
/// "#Class" for the root itself; "" or null is none. A path to an object for a component
/// type picks the object's first component of that type.
template <class T>
struct ArchiveValue<Ref<T>> {
    static bool Read(Archive& archive, const Json& node, Ref<T>& value)
    {
        if (node.is_null() || (node.is_string() && node.get_ref<const std::string&>().empty())) {
            value = Ref<T>();
            return true;
        }
        if (!node.is_string()) {
            archive.TypeError(node, "a reference path");
            return false;
        }
        const auto& path = node.get_ref<const std::string&>();
        Object* found = archive.ResolveReference(path);
        if (found == nullptr) {
            value = Ref<T>();
            return false;
        }
        T* typed = dynamic_cast<T*>(found);
        if (typed == nullptr) {
            if (auto* object = dynamic_cast<SceneObject*>(found)) {
                typed = object->GetComponent<T>();
            }
        }
        if (typed == nullptr) {
            archive.Error("'" + path + "' is not a " + UnqualifiedTypeName(typeid(T)));
            value = Ref<T>();
            return false;
        }
        value = Ref<T>(typed);
        return true;
    }
    static void Write(Archive& archive, Json& node, Ref<T>& value)
    {
        const T* target = value.Get();
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        const std::string path = object ? archive.ReferencePath(*object) : std::string();
        if (path.empty()) {
            node = nullptr;
        } else {
            node = path;
        }
    }
};

} // namespace Quillmont::Engine
