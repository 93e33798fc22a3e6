/*
 * Turns typed reads and writes into calls on the current engine store. Overloads taking an enum
 * key only build the key text and pass it to the raw-key overload of the same name, where the
 * store is reached, so a change to how a value is stored belongs there. Booleans take one more
 * step and go through the integer pair. Writes and deletions change the store first and save
 * afterwards if asked, so the saved state includes the change.
 */
#include "core/prefs/PlayerPrefsController.h"

#include "engine/prefs/KeyValueStore.h"

namespace Quillmont::Tools {

namespace {

using Engine::KeyValueStore;

KeyValueStore& Store()
{
    // Looked up on every use and not kept, so after another store is made current the next call
    // already works on that one.
    return KeyValueStore::Current();
}

// Call it after the change to the store, since a save made earlier would miss that change. With
// the flag false, the change waits for a later save.
void SaveIf(PlayerPrefsController::ExactBool autoSave)
{
    if (autoSave) {
        Store().Save();
    }
}

} // namespace

// The same key and postfix must be given for writing, reading and deleting, as the text is the
// whole identity of an entry. For example, `player_weapons_opened` with postfix "3_1" gives
// "player_weapons_opened_3_1", while an empty postfix gives "player_weapons_opened" with no
// trailing underscore.
std::string PlayerPrefsController::GetKey(EPlayerPrefsKey key, std::string_view postfix)
{
    std::string text = Engine::EnumNameOrNumber(key);
    if (!postfix.empty()) {
        text += '_';
        text += postfix;
    }
    return text;
}

void PlayerPrefsController::SetString(EPlayerPrefsKey key, std::string_view postfix, std::string_view value,
    ExactBool autoSave)
{
    // `GetKey` returns a string, which cannot convert to the enum, so this picks the raw-key
    // overload and does not call itself.
    SetString(GetKey(key, postfix), value, autoSave);
}

void PlayerPrefsController::SetString(EPlayerPrefsKey key, std::string_view value, ExactBool autoSave)
{
    SetString(GetKey(key), value, autoSave);
}

void PlayerPrefsController::SetString(std::string_view key, std::string_view value, ExactBool autoSave)
{
    Store().SetString(key, value);
    SaveIf(autoSave);
}

// A single text after an enum key is the postfix, not the default: `GetString(app_remote_config,
// "x")` reads "app_remote_config_x" and falls back to an empty string. With a raw key, the second
// text is the default.
std::string PlayerPrefsController::GetString(EPlayerPrefsKey key, std::string_view postfix,
    std::string_view defaultValue)
{
    return GetString(GetKey(key, postfix), defaultValue);
}

std::string PlayerPrefsController::GetString(std::string_view key, std::string_view defaultValue)
{
    return Store().GetString(key, defaultValue);
}

void PlayerPrefsController::SetInt(EPlayerPrefsKey key, std::int32_t value, ExactBool autoSave)
{
    SetInt(GetKey(key), value, autoSave);
}

void PlayerPrefsController::SetInt(EPlayerPrefsKey key, std::string_view postfix, std::int32_t value,
    ExactBool autoSave)
{
    SetInt(GetKey(key, postfix), value, autoSave);
}

void PlayerPrefsController::SetInt(std::string_view key, std::int32_t value, ExactBool autoSave)
{
    Store().SetInt(key, value);
    SaveIf(autoSave);
}

std::int32_t PlayerPrefsController::GetInt(EPlayerPrefsKey key, std::int32_t defaultValue)
{
    return GetInt(GetKey(key), defaultValue);
}

std::int32_t PlayerPrefsController::GetInt(EPlayerPrefsKey key, std::string_view postfix,
    std::int32_t defaultValue)
{
    return GetInt(GetKey(key, postfix), defaultValue);
}

std::int32_t PlayerPrefsController::GetInt(std::string_view key, std::int32_t defaultValue)
{
    return Store().GetInt(key, defaultValue);
}

void PlayerPrefsController::SetFloat(EPlayerPrefsKey key, float value, ExactBool autoSave)
{
    SetFloat(GetKey(key), value, autoSave);
}

void PlayerPrefsController::SetFloat(EPlayerPrefsKey key, std::string_view postfix, float value,
    ExactBool autoSave)
{
    SetFloat(GetKey(key, postfix), value, autoSave);
}

void PlayerPrefsController::SetFloat(std::string_view key, float value, ExactBool autoSave)
{
    Store().SetFloat(key, value);
    SaveIf(autoSave);
}

float PlayerPrefsController::GetFloat(EPlayerPrefsKey key, float defaultValue)
{
    return GetFloat(GetKey(key), defaultValue);
}

float PlayerPrefsController::GetFloat(EPlayerPrefsKey key, std::string_view postfix, float defaultValue)
{
    return GetFloat(GetKey(key, postfix), defaultValue);
}

float PlayerPrefsController::GetFloat(std::string_view key, float defaultValue)
{
    return Store().GetFloat(key, defaultValue);
}

void PlayerPrefsController::SetBool(EPlayerPrefsKey key, ExactBool value, ExactBool autoSave)
{
    SetBool(GetKey(key), value, autoSave);
}

void PlayerPrefsController::SetBool(EPlayerPrefsKey key, std::string_view postfix, ExactBool value,
    ExactBool autoSave)
{
    SetBool(GetKey(key, postfix), value, autoSave);
}

void PlayerPrefsController::SetBool(std::string_view key, ExactBool value, ExactBool autoSave)
{
    // Sharing the integer path means a flag has no type of its own in the store: `GetInt` on the
    // same key sees 1 or 0.
    SetInt(key, value ? 1 : 0, autoSave);
}

bool PlayerPrefsController::GetBool(EPlayerPrefsKey key, ExactBool defaultValue)
{
    return GetBool(GetKey(key), defaultValue);
}

bool PlayerPrefsController::GetBool(EPlayerPrefsKey key, std::string_view postfix, ExactBool defaultValue)
{
    return GetBool(GetKey(key, postfix), defaultValue);
}

bool PlayerPrefsController::GetBool(std::string_view key, ExactBool defaultValue)
{
    // The default travels as an integer too: for an absent key with default true, `GetInt` returns
    // 1, and 1 != 0 gives true.
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

bool PlayerPrefsController::HasKey(EPlayerPrefsKey key, std::string_view postfix)
{
    return HasKey(GetKey(key, postfix));
}

bool PlayerPrefsController::HasKey(std::string_view key)
{
    return Store().HasKey(key);
}

void PlayerPrefsController::DeleteKey(EPlayerPrefsKey key, std::string_view postfix, ExactBool autoSave)
{
    DeleteKey(GetKey(key, postfix), autoSave);
}

// Separate from the postfix overload so that `DeleteKey(key, true)` deletes the bare key and
// saves. Entries under the same key with a postfix stay.
void PlayerPrefsController::DeleteKey(EPlayerPrefsKey key, ExactBool autoSave)
{
    DeleteKey(GetKey(key), autoSave);
}

void PlayerPrefsController::DeleteKey(std::string_view key, ExactBool autoSave)
{
    Store().DeleteKey(key);
    SaveIf(autoSave);
}

void PlayerPrefsController::Clear(ExactBool autoSave)
{
    Store().DeleteAll();
    SaveIf(autoSave);
}

// Lets a caller make several changes with `autoSave` off and write them to disk once at the end.
void PlayerPrefsController::Save()
{
    Store().Save();
}

} // namespace Quillmont::Tools
