/*
 * Holds typed preferences in a map and carries them to and from one JSON file. Construction loads
 * that file or moves an unusable one aside. Getters go through Find, which notes mismatched keys
 * in _unreadKeys; setters and deletions consult that set first, so the file is copied before an
 * unread value can be saved over. Changes only raise _dirty, and Save writes the whole map. A
 * failed move or copy fills _saveRefusal, which is not cleared again, so later saves by this store
 * are refused.
 */
#include "engine/prefs/KeyValueStore.h"

#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/RegularFile.h"

#include <spdlog/spdlog.h>

#include <cassert>
#include <ctime>
#include <system_error>

namespace Quillmont::Engine {

KeyValueStore* KeyValueStore::_current = nullptr;

KeyValueStore::KeyValueStore(std::filesystem::path directory, std::string_view fileName)
    : _path(directory / fileName)
{
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        spdlog::error("Preferences directory '{}' cannot be created ({}); preferences will not be saved",
            directory.string(), error.message());
        // Skips the load: the store starts empty and still serves reads and writes from memory.
        return;
    }
    Load();
}

KeyValueStore::~KeyValueStore()
{
    if (_current == this) {
        _current = nullptr;
    }
}

KeyValueStore& KeyValueStore::Current()
{
    assert(_current != nullptr && "No key-value store is current");
    return *_current;
}

// The three typed getters share this lookup. An absent key gives null silently; a value of another
// type gives null after a report. The pointer leads into the map, so it must be used before that
// entry is changed or removed.
template <class T>
const T* KeyValueStore::Find(std::string_view key) const
{
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return nullptr;
    }
    const T* value = std::get_if<T>(&it->second);
    if (value == nullptr) {
        ReportUnread(it->first, it->second, PrefTypeName(PrefValue(std::in_place_type<T>)));
    }
    return value;
}

void KeyValueStore::ReportUnread(const std::string& key, const PrefValue& found, std::string_view expected) const
{
    // A failed insert means the key was already reported, so a getter called every frame logs
    // once. Replacing the value takes the key out again.
    if (!_unreadKeys.insert(key).second) {
        return;
    }
    spdlog::error("Preferences file '{}': value \"{}\" holds \"{}\" where \"{}\" is read; using the default, "
                  "and the file will be copied aside before the value is replaced",
        _path.string(), key, PrefTypeName(found), expected);
}

void KeyValueStore::BeforeReplacing(std::string_view key)
{
    if (_unreadKeys.empty()) {
        return;
    }
    const auto it = _unreadKeys.find(key);
    if (it != _unreadKeys.end()) {
        _unreadKeys.erase(it);
        KeepUnreadFile(key);
    }
}

void KeyValueStore::KeepUnreadFile(std::string_view key)
{
    if (_unreadFileKept) {
        return;
    }
    // Set before the outcome is known: the copy is tried at most once, and a failed try ends in
    // refused saves, not in a retry.
    _unreadFileKept = true;
    // Until now every save wrote the unread value back unchanged, so the file on disk still
    // holds it (unless nothing was ever saved, and then there is nothing to keep).
    std::error_code error;
    if (!std::filesystem::is_regular_file(_path, error)) {
        return;
    }
    const std::filesystem::path aside = AsidePath("unread");
    std::filesystem::copy_file(_path, aside, std::filesystem::copy_options::none, error);
    if (error) {
        _saveRefusal = fmt::format("a copy of the file could not be made before replacing the unread value \"{}\"",
            key);
        spdlog::error("Preferences file '{}' could not be copied to '{}' ({}); it will not be saved over, so "
                      "the unread value \"{}\" is not lost",
            _path.string(), aside.string(), error.message(), key);
        return;
    }
    spdlog::error("Preferences file '{}' holds values that could not be read; copied it to '{}' before "
                  "replacing \"{}\"",
        _path.string(), aside.string(), key);
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value)
{
    BeforeReplacing(key);
    _values.insert_or_assign(std::string(key), value);
    _dirty = true;
}

void KeyValueStore::SetFloat(std::string_view key, float value)
{
    BeforeReplacing(key);
    _values.insert_or_assign(std::string(key), value);
    _dirty = true;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value)
{
    BeforeReplacing(key);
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
    // Number types are not converted: after SetInt("volume", 1), GetFloat("volume", 0.5f) reports
    // the mismatch and gives 0.5.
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
    // Does not go through Find, so it reports nothing and can be true where a getter gives its
    // default.
    return _values.find(key) != _values.end();
}

void KeyValueStore::DeleteKey(std::string_view key)
{
    const auto it = _values.find(key);
    if (it != _values.end()) {
        BeforeReplacing(key);
        _values.erase(it);
        _dirty = true;
    }
}

void KeyValueStore::DeleteAll()
{
    if (!_unreadKeys.empty()) {
        // One copy covers every unread key. The argument views a string inside the set, so the
        // clear must follow the call.
        KeepUnreadFile(*_unreadKeys.begin());
        _unreadKeys.clear();
    }
    if (!_values.empty()) {
        _values.clear();
        _dirty = true;
    }
}

bool KeyValueStore::Save()
{
    if (!_saveRefusal.empty()) {
        spdlog::error("Preferences file '{}' was not saved: {}", _path.string(), _saveRefusal);
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(_path, EncodePrefsJson(_values), error)) {
        spdlog::error("Preferences file '{}' was not saved: {}", _path.string(), error);
        return false;
    }
    // Reached only on success; after a failure the store stays dirty and SaveIfDirty tries again.
    _dirty = false;
    return true;
}

bool KeyValueStore::SaveIfDirty()
{
    return !_dirty || Save();
}

void KeyValueStore::Load()
{
    std::string text;
    std::string problem;
    switch (ReadRegularFile(_path, text, problem)) {
    case EFileRead::MISSING:
        return;
    case EFileRead::UNUSABLE:
        MoveAside(problem);
        return;
    case EFileRead::READ:
        break;
    }
    // A failed decode leaves _values empty as constructed, and _dirty stays false, so SaveIfDirty
    // writes no new file until something changes.
    if (!DecodePrefsJson(text, _values, problem)) {
        MoveAside(problem);
    }
}

std::filesystem::path KeyValueStore::AsidePath(std::string_view kind) const
{
    const std::string base = fmt::format("{}.{}-{}", _path.string(), kind, std::time(nullptr));
    std::filesystem::path aside = base;
    // Two bad starts within one second must not overwrite the first copy.
    std::error_code error;
    // Tries base, then base-1, base-2 and so on. symlink_status does not follow links, so a
    // dangling link also counts as taken; a failed check counts as free and ends the loop.
    for (int copy = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++copy) {
        aside = fmt::format("{}-{}", base, copy);
    }
    return aside;
}

void KeyValueStore::MoveAside(std::string_view problem)
{
    const std::filesystem::path aside = AsidePath("corrupt");
    std::error_code error;
    // Renaming needs no read access to the file itself, so this can work even on one that could
    // not be opened.
    std::filesystem::rename(_path, aside, error);
    if (error) {
        _saveRefusal = "the unusable file there could not be moved aside, and a save would replace it";
        spdlog::error("Preferences file '{}' is unusable ({}) and could not be moved aside ({}); "
                      "starting from defaults, and it will not be saved over",
            _path.string(), problem, error.message());
        return;
    }
    spdlog::error("Preferences file '{}' is unusable ({}); moved it to '{}' and starting from defaults",
        _path.string(), problem, aside.string());
}

} // namespace Quillmont::Engine
