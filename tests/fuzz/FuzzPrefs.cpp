// The preference file as the game meets it at start: the input is <data-dir>/prefs.json. The
// store loads it and the game reads its saved state through it (progress, money, settings,
// selected skins).
//
// Checked beyond the sanitizers: a file the store accepts keeps its values through a save and
// a load (floats bit for bit, NaN as NaN); a file it refuses is moved aside byte for byte, so
// nothing a player saved is lost, and the store starts empty.
#include "support/ScratchFiles.h"

#include "core/prefs/EPlayerPrefsKey.h"
#include "core/prefs/PlayerPrefsController.h"
#include "engine/object/EnumNames.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/PrefsJson.h"
#include "game/levels/config/EGameType.h"
#include "game/levels/money/PlayerMoneyController.h"
#include "game/levels/progress/GameProgressController.h"
#include "game/skins/PlayerWeaponsSkinsDataController.h"
#include "game/weapons/guns/EWeaponId.h"
#include "services/settings/SettingsController.h"

#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quillmont::Fuzz {
namespace {

namespace fs = std::filesystem;

bool SameValue(const Engine::PrefValue& a, const Engine::PrefValue& b)
{
    if (a.index() != b.index()) {
        return false;
    }
    if (const auto* x = std::get_if<float>(&a)) {
        const float y = std::get<float>(b);
        return (std::isnan(*x) && std::isnan(y)) || std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(y);
    }
    return a == b;
}

bool SameValues(const Engine::PrefValues& a, const Engine::PrefValues& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
        if (x->first != y->first || !SameValue(x->second, y->second)) {
            return false;
        }
    }
    return true;
}

std::vector<fs::path> Entries(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        found.push_back(entry.path());
    }
    return found;
}

/// What the game reads from the store as a run starts.
void ReadSavedState()
{
    using namespace PulpBlitz::Game;
    (void)GameProgressController().GetCurrentLevelIndex(EGameType::SIMPLE);
    PlayerMoneyController money;
    money.LoadCurrentMoney();
    SettingsController settings;
    settings.LoadSettings();
    const PlayerWeaponsSkinsDataController skins;
    for (const auto& [weapon, name] : Engine::EnumTraits<EWeaponId>::entries) {
        (void)skins.GetSelectedSkin(weapon);
    }
}

} // namespace
} // namespace Quillmont::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Quillmont;
    using namespace Quillmont::Fuzz;
    static ScratchFolder scratch("pb-fuzz-prefs");
    static const bool silenced = [] {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("fuzz", std::make_shared<spdlog::sinks::null_sink_mt>()));
        return true;
    }();
    (void)silenced;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const fs::path folder = scratch.Path() / "data";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    const fs::path file = folder / Engine::KeyValueStore::DefaultFileName;
    WriteBytes(file, data, size);

    Engine::PrefValues expected;
    std::string problem;
    const bool accepted = Engine::DecodePrefsJson(text, expected, problem);
    {
        Engine::KeyValueStore store(folder);
        Engine::KeyValueStore::SetCurrent(&store);
        ReadSavedState();
        Engine::KeyValueStore::SetCurrent(nullptr);
        const std::vector<fs::path> entries = Entries(folder);
        if (!accepted) {
            if (entries.size() != 1 || !entries.front().filename().string().starts_with("prefs.json.corrupt-")) {
                Fail("a refused preference file was not moved aside as prefs.json.corrupt-<time>");
            }
            if (ReadBytes(entries.front()) != text) {
                Fail("the moved-aside copy of a refused preference file differs from the file");
            }
            if (store.IsDirty() || store.HasKey("player_money")) {
                Fail("a store whose file was refused did not start empty");
            }
            return 0;
        }
        if (entries.size() != 1 || ReadBytes(file) != text) {
            Fail("loading an accepted preference file changed the folder");
        }
        if (!store.Save()) {
            Fail("an accepted preference file could not be saved again: " + file.string());
        }
    }
    Engine::PrefValues reread;
    if (!Engine::DecodePrefsJson(ReadBytes(file), reread, problem)) {
        Fail("the store's own save does not load: " + problem);
    }
    if (!SameValues(expected, reread)) {
        Fail("values changed through a save and a load");
    }
    return 0;
}
