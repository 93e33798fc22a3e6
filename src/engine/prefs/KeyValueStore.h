#pragma once

#include "engine/prefs/PrefsJson.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace Quillmont::Engine {

/// The application's persistent preferences: string keys holding a 32-bit integer, a 32-bit
/// float or a UTF-8 string, kept in one JSON file in the data directory.
///
/// Writes are visible to reads at once and reach the file at `Save()`; the owner calls
/// `SaveIfDirty()` at quit so nothing written is lost. A save is atomic: a crash at any moment
/// leaves the old file or the new one, never a mix.
///
/// Nothing the store could not read is overwritten unseen:
/// - A file that cannot be read or has the wrong shape, or an entry at the file's path that is
///   not a regular file (a directory, a FIFO, a device), is moved aside, untouched, to
///   `<file>.corrupt-<unix seconds>`; one error line says which file and what is wrong, and the
///   store starts empty. Only regular files are read, and opening never waits. When the move
///   fails too, the store runs in memory only: every save is refused with an error line, so the
///   unread data stays where it is.
/// - A value read as another type than it holds (a string where an int is read) gives the
///   caller's default and one error line per key naming the file, the key and both types.
///   Before the first such value is replaced (set, deleted or cleared), the file is copied
///   once to `<file>.unread-<unix seconds>`.
///
/// Main thread only. Not copyable or movable, because `Current()` may point at it.
class KeyValueStore {
public:
    /// The file name used when the caller gives none.
    static constexpr std::string_view DefaultFileName = "prefs.json";

    /// Opens the store in `directory` (created, with its parents, when missing) and loads
    /// `fileName` from it. A missing file gives an empty store and logs nothing.
    explicit KeyValueStore(std::filesystem::path directory,
        std::string_view fileName = DefaultFileName);
    /// Clears `Current()` when it is this store. Does not save: the owner decides that.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// The store the game reads and writes through; set by the runtime at start-up (and by
    /// test fixtures). Asserts that one is set.
    static KeyValueStore& Current();
    /// Makes `store` current (nullptr: none). The caller keeps ownership.
    static void SetCurrent(KeyValueStore* store) { _current = store; }
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static KeyValueStore* TryCurrent() { return _current; }

    /// Stores `value` under `key`, replacing any value of any type.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// The value under `key`, or `defaultValue` when the key is absent or holds another type
    /// (which is reported, see above).
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    /// Whether `key` holds a value of any type.
    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// Removes `key`; nothing happens when it is absent.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// Writes every value to the file atomically. On failure logs one error line naming the
    /// file and the failed step, keeps the old file and the unsaved values, and returns false;
    /// a store that could not move unread data aside fails every save this way.
    bool Save();
    /// Saves only when something changed since the last successful save (or load).
    bool SaveIfDirty();
    /// Whether values changed since the last successful save (or load).
    [[nodiscard]] bool IsDirty() const { return _dirty; }

    /// The preference file's full path.
    [[nodiscard]] const std::filesystem::path& FilePath() const { return _path; }

private:
    void Load();
    void MoveAside(std::string_view problem);
    /// A free name `<file>.<kind>-<unix seconds>[-n]` next to the file.
    [[nodiscard]] std::filesystem::path AsidePath(std::string_view kind) const;

    template <class T>
    [[nodiscard]] const T* Find(std::string_view key) const;
    void ReportUnread(const std::string& key, const PrefValue& found, std::string_view expected) const;
    /// Called before `key` changes: keeps the file first when `key` holds a value that could
    /// not be read.
    void BeforeReplacing(std::string_view key);
    void KeepUnreadFile(std::string_view key);

    static KeyValueStore* _current;

    std::filesystem::path _path;
    PrefValues _values;
    bool _dirty = false;
    /// Why saves are refused; empty while they are allowed.
    std::string _saveRefusal;
    /// Keys read as another type than they hold and not replaced since. Reads are const, and
    /// remembering what was reported does not change what the store holds.
    mutable std::set<std::string, std::less<>> _unreadKeys;
    bool _unreadFileKept = false;
};

} // namespace Quillmont::Engine
