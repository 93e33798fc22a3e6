/*
 * Reads, writes and checks one location with the levels it owns, and hands those levels out by
 * position. Visit passes the level list through inline slots in both directions and, after
 * reading, looks for clashing level ids; ValidateEntry later reports at the pointer Visit stored.
 * Level objects are reused between selections, so the location's own index has to be current
 * before GetLevelConfig is called.
 */
#include "game/levels/config/LocationConfig.h"

#include "core/resources/ResourcesController.h"
#include "engine/asset/AssetValidation.h"
#include "engine/asset/Template.h"

#include <map>

namespace Quillmont::PulpBlitz::Game {

LocationConfig::LocationConfig() = default;
LocationConfig::~LocationConfig() = default;

bool LocationConfig::HasLevelConfig(int index) const
{
    return index >= 0 && index < GetItemsCount();
}

ILevelConfig* LocationConfig::GetLevelConfig(int index)
{
    if (!HasLevelConfig(index)) {
        return nullptr;
    }
    LevelConfig& config = *_configs[static_cast<std::size_t>(index)];
    // With _locationIndex 7 and index 2 the level receives (7, 2), overwriting the stamp of its
    // previous selection.
    config.SetLocationLevelIndex(_locationIndex, index);
    return &config;
}

void LocationConfig::SetId(int id)
{
    if (_id >= 0) {
        return;
    }
    _id = id;
    for (std::size_t i = 0; i < _configs.size(); ++i) {
        _configs[i]->SetId(static_cast<int>(i));
    }
}

void LocationConfig::Visit(Engine::Archive& archive)
{
    // typeid of *this gives the run-time class, so a DevLocationConfig is reported under its own
    // name.
    ReportUnknownFields(archive,
        {"type", "name", "assetPath", "configs", "iconSprite", "skyBoxMaterialConfig", "isFogEnable", "fogColor", "gravity",
            "id", "isLocationRandomized"},
        Engine::UnqualifiedTypeName(typeid(*this)));
    if (archive.IsReading()) {
        _pointer = archive.Pointer();
    }
    archive.Field("name", _name);
    archive.Field("assetPath", _assetPath);
    std::vector<InlineConfig<LevelConfig>> slots;
    if (!archive.IsReading()) {
        slots = LendInlineConfigs(_configs);
    }
    archive.Field("configs", slots);
    // Writing moved the levels into the slots, so they must be taken back here or _configs would
    // be left holding null pointers. Reading replaces the list only when the key is present; a
    // missing key keeps the old levels.
    if (!archive.IsReading() || archive.Has("configs")) {
        _configs = TakeInlineConfigs(slots);
    }
    archive.Field("iconSprite", _iconSprite);
    archive.Field("skyBoxMaterialConfig", _skyBoxMaterialConfig);
    archive.Field("isFogEnable", _isFogEnable);
    archive.Field("fogColor", _fogColor);
    archive.Field("gravity", _gravity);
    archive.Field("id", _id);
    archive.Field("isLocationRandomized", _isLocationRandomized);
    if (archive.IsReading()) {
        _hasAuthoredId = archive.Has("id") && _id >= 0;
        ReportDuplicateLevelIds(archive);
    }
}

void LocationConfig::ReportDuplicateLevelIds(Engine::Archive& archive) const
{
    // Ids are what numbering will give: a designer's id, else the position.
    std::map<int, std::size_t> firstWithId;
    for (std::size_t i = 0; i < _configs.size(); ++i) {
        const LevelConfig& level = *_configs[i];
        const int id = level.GetId() >= 0 ? level.GetId() : static_cast<int>(i);
        // emplace leaves an existing entry alone, so first stays the earliest holder of the id. If
        // configs/0 has id 1 and configs/1 has none, the second counts as 1 and is reported
        // against configs/0.
        const auto [first, added] = firstWithId.emplace(id, i);
        if (added) {
            continue;
        }
        std::string pointer = archive.Pointer() + "/configs/" + std::to_string(i);
        std::string reason = "level id " + std::to_string(id) + " is already the id of configs/" + std::to_string(first->second)
            + " in this location";
        // Only an authored id has a field to point at; otherwise the report names the whole entry.
        if (level.HasAuthoredId()) {
            pointer += "/id";
        } else {
            reason += " (an entry without an id is numbered by its position)";
        }
        archive.AddError({archive.File(), std::move(pointer), std::move(reason)});
    }
}

void LocationConfig::ValidateEntry(Engine::AssetValidation& validation) const
{
    const std::string scenery = Tools::ResourcesController::RemoveExtension(_assetPath);
    validation.RequireObjectTemplate(_pointer + "/assetPath", scenery);
    for (const auto& level : _configs) {
        level->ValidateEntry(validation);
    }
}

} // namespace Quillmont::PulpBlitz::Game
