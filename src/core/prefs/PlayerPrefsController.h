#pragma once

#include "core/prefs/EPlayerPrefsKey.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quillmont::Tools {

/// The game's only way to its saved state: typed reads with defaults and typed writes over the
/// current engine key-value store, with keys built from `EPlayerPrefsKey` and an optional
/// postfix. `autoSave` writes the store to disk right after the change. Booleans are stored as
/// the integers 1 and 0; any non-zero integer reads as true. Reading an absent key returns the
/// caller's default and reports nothing; a key holding another type also reads as the
/// default, and the store reports it (see `Engine::KeyValueStore`).
///
/// Every operation also takes a raw string key, used unchanged. Main thread only; a store must
/// be current (`Engine::KeyValueStore::SetCurrent`).
class PlayerPrefsController {
public:
    /// A flag parameter that takes only a real `bool`. A string literal converts to `bool`
    /// without a word, so with a plain `bool` here `SetBool(key, "PISTOL", true)` would pick
    /// the overload without a postfix and write the bare key with `autoSave` on.
    class ExactBool {
    public:
        template <std::same_as<bool> B>
        constexpr ExactBool(B value) : _value(value)
        {
        }
        constexpr explicit operator bool() const { return _value; }

    private:
        bool _value;
    };

    PlayerPrefsController() = delete;

    /// The key text: the member name alone when `postfix` is empty, otherwise the member name,
    /// `_` and the postfix verbatim (spaces and punctuation included).
    [[nodiscard]] static std::string GetKey(EPlayerPrefsKey key, std::string_view postfix = {});

    static void SetString(EPlayerPrefsKey key, std::string_view postfix, std::string_view value,
        ExactBool autoSave = false);
    static void SetString(EPlayerPrefsKey key, std::string_view value, ExactBool autoSave = false);
    static void SetString(std::string_view key, std::string_view value, ExactBool autoSave = false);
    [[nodiscard]] static std::string GetString(EPlayerPrefsKey key, std::string_view postfix,
        std::string_view defaultValue = {});
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(EPlayerPrefsKey key, std::int32_t value, ExactBool autoSave = false);
    static void SetInt(EPlayerPrefsKey key, std::string_view postfix, std::int32_t value,
        ExactBool autoSave = false);
    static void SetInt(std::string_view key, std::int32_t value, ExactBool autoSave = false);
    [[nodiscard]] static std::int32_t GetInt(EPlayerPrefsKey key, std::int32_t defaultValue);
    [[nodiscard]] static std::int32_t GetInt(EPlayerPrefsKey key, std::string_view postfix,
        std::int32_t defaultValue);
    [[nodiscard]] static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);

    static void SetFloat(EPlayerPrefsKey key, float value, ExactBool autoSave = false);
    static void SetFloat(EPlayerPrefsKey key, std::string_view postfix, float value,
        ExactBool autoSave = false);
    static void SetFloat(std::string_view key, float value, ExactBool autoSave = false);
    [[nodiscard]] static float GetFloat(EPlayerPrefsKey key, float defaultValue);
    [[nodiscard]] static float GetFloat(EPlayerPrefsKey key, std::string_view postfix, float defaultValue);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue);

    /// Stores 1 for true, 0 for false.
    static void SetBool(EPlayerPrefsKey key, ExactBool value, ExactBool autoSave = false);
    static void SetBool(EPlayerPrefsKey key, std::string_view postfix, ExactBool value,
        ExactBool autoSave = false);
    static void SetBool(std::string_view key, ExactBool value, ExactBool autoSave = false);
    /// Whether the stored integer is non-zero; `defaultValue` when no integer is stored.
    [[nodiscard]] static bool GetBool(EPlayerPrefsKey key, ExactBool defaultValue);
    [[nodiscard]] static bool GetBool(EPlayerPrefsKey key, std::string_view postfix, ExactBool defaultValue);
    [[nodiscard]] static bool GetBool(std::string_view key, ExactBool defaultValue);

    [[nodiscard]] static bool HasKey(EPlayerPrefsKey key, std::string_view postfix = {});
    [[nodiscard]] static bool HasKey(std::string_view key);

    static void DeleteKey(EPlayerPrefsKey key, std::string_view postfix, ExactBool autoSave = false);
    static void DeleteKey(EPlayerPrefsKey key, ExactBool autoSave = false);
    static void DeleteKey(std::string_view key, ExactBool autoSave = false);

    /// Removes every key of the store, not only those of `EPlayerPrefsKey`.
    static void Clear(ExactBool autoSave = false);
    /// Writes the store to disk now.
    static void Save();
};

} // namespace Quillmont::Tools
