/*
 * Keeps preferences in a map and moves them to and from one file as a whole. Construction creates
 * the directory and loads the file; after that, reads and writes touch only the map, and changes
 * raise a dirty flag. Saving encodes the full map, hands the text to the atomic writer and lowers
 * the flag on success. A file that fails to decode is renamed, so that the next save does not
 * replace it.
 */
#include "engine/prefs/KeyValueStore.h"

#include "engine/prefs/AtomicFile.h"

#include <spdlog/spdlog.h>

#include <cassert>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Quillmont::Engine {

// Not owned, and null until SetCurrent is called; constructing a store does not make it current.
KeyValueStore* KeyValueStore::_current = nullptr;

KeyValueStore::KeyValueStore(std::filesystem::path directory, std::string_view fileName)
    : _path(directory / fileName)
{
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        spdlog::error("Preferences directory '{}' cannot be created ({}); preferences will not be saved",
            directory.string(), error.message());
        return;
    }
    Load();
}

KeyValueStore::~KeyValueStore()
{
    // Without this check, destroying an older store would also unset a newer one that had taken
    // its place.
    if (_current == this) {
        _current = nullptr;
    }
}

KeyValueStore& KeyValueStore::Current()
{
    assert(_current != nullptr && "No key-value store is current");
    return *_current;
}

// An absent key and a value of another type both give nullptr, which is how the getters fall back
// to their default: after SetInt("a", 3), GetFloat("a", 1.5f) returns 1.5. The pointer leads into
// the map, so it must be used before the entry changes.
template <class T>
const T* KeyValueStore::Find(std::string_view key) const
{
    const auto it = _values.find(key);
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value)
{
    _values.insert_or_assign(std::string(key), value);
    // Raised even when the new value equals the old one, so that still leads to a write in
    // SaveIfDirty.
    _dirty = true;
}

void KeyValueStore::SetFloat(std::string_view key, float value)
{
    _values.insert_or_assign(std::string(key), value);
    _dirty = true;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value)
{
    _values.insert_or_assign(std::string(key), std::string(value));
    _dirty = true;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    const auto* value = Find<std::int32_t>(key);
    return value != nullptr ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const
{
    const auto* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const
{
    return _values.find(key) != _values.end();
}

void KeyValueStore::DeleteKey(std::string_view key)
{
    const auto it = _values.find(key);
    // Deleting an absent key leaves the flag alone and so causes no needless file write.
    if (it != _values.end()) {
        _values.erase(it);
        _dirty = true;
    }
}

void KeyValueStore::DeleteAll()
{
    if (!_values.empty()) {
        _values.clear();
        _dirty = true;
    }
}

bool KeyValueStore::Save()
{
    std::string error;
    if (!WriteFileAtomically(_path, EncodePrefsJson(_values), error)) {
        spdlog::error("Preferences file '{}' was not saved: {}", _path.string(), error);
        return false;
    }
    // Lowered only after a successful write, so changes whose save failed are tried again by the
    // next SaveIfDirty.
    _dirty = false;
    return true;
}

bool KeyValueStore::SaveIfDirty()
{
    return !_dirty || Save();
}

void KeyValueStore::Load()
{
    std::error_code error;
    if (!std::filesystem::exists(_path, error)) {
        return;
    }
    std::ifstream file(_path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.is_open() || file.bad()) {
        MoveAside("it cannot be read");
        return;
    }

    std::string problem;
    // The decoder assigns _values only when the whole text is valid, so after a failure the map is
    // still empty.
    if (!DecodePrefsJson(text, _values, problem)) {
        MoveAside(problem);
    }
}

void KeyValueStore::MoveAside(std::string_view problem)
{
    const std::string base = _path.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    std::filesystem::path aside = base;
    // Two bad starts within one second must not overwrite the first copy.
    std::error_code error;
    // Looks for a free name, because a POSIX rename replaces an existing target: with
    // ".corrupt-100" taken it tries ".corrupt-100-1", then ".corrupt-100-2".
    for (int copy = 1; std::filesystem::exists(aside, error); ++copy) {
        aside = fmt::format("{}-{}", base, copy);
    }

    std::filesystem::rename(_path, aside, error);
    if (error) {
        spdlog::error("Preferences file '{}' is unusable ({}) and could not be moved aside ({}); "
                      "starting from defaults",
            _path.string(), problem, error.message());
        return;
    }
    spdlog::error("Preferences file '{}' is unusable ({}); moved it to '{}' and starting from defaults",
        _path.string(), problem, aside.string());
}

} // namespace Quillmont::Engine
