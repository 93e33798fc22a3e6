#pragma once

#include "engine/asset/Asset.h"
#include "game/levels/config/ILevelConfig.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// One level: its name, the level asset to load and its kind, plus the run-time indexes the
/// levels controller writes into it whenever it selects the level. Written inline in its
/// location's "configs" (fields: name, assetPath, levelType [SIMPLE], bossCharacterId, id
/// [-1], gameType [SIMPLE], isLevelRandomized). Shared: one object per entry for the run.
class LevelConfig : public Engine::Asset, public ILevelConfig {
public:
    [[nodiscard]] int GetId() const override { return _id; }
    [[nodiscard]] const std::string& GetName() const override { return _name; }
    [[nodiscard]] int GetLevelIndex() const override { return _levelIndex; }
    [[nodiscard]] int GetLocationIndex() const override { return _locationIndex; }
    [[nodiscard]] int GetLocationLevelIndex() const override { return _locationLevelIndex; }
    [[nodiscard]] EGameType GetGameType() const override { return _gameType; }
    [[nodiscard]] ELevelType GetLevelType() const override { return _levelType; }
    /// True when the level names an asset to load.
    [[nodiscard]] bool IsAvailable() const override { return !_assetPath.empty(); }
    [[nodiscard]] int GetLevelCompletedCount() const override { return _levelCompletedCount; }
    [[nodiscard]] int GetIterationIndex() const override { return _iterationIndex; }
    [[nodiscard]] bool IsRandomized() const override { return _isLevelRandomized; }
    [[nodiscard]] ECharacterId GetBossCharacterId() const override { return _bossCharacterId; }
    /// The level asset's path as written (a file extension is allowed; the loader strips it).
    [[nodiscard]] const std::string& GetAssetPath() const override { return _assetPath; }

    void SetCompletedCount(int value) override { _levelCompletedCount = value; }
    void SetIterationIndex(int value) override { _iterationIndex = value; }
    void SetLevelIndex(int value) override { _levelIndex = value; }
    void SetLocationLevelIndex(int locationIndex, int locationLevelIndex) override
    {
        _locationIndex = locationIndex;
        _locationLevelIndex = locationLevelIndex;
    }
    /// Numbers the level; only while it has no id (a designer's id, or an earlier numbering,
    /// stays).
    void SetId(int id);

    /// Whether `id` was written in the file (otherwise numbering gives it).
    [[nodiscard]] bool HasAuthoredId() const { return _hasAuthoredId; }
    /// The JSON pointer this entry was read from, for reports about it.
    [[nodiscard]] const std::string& GetPointer() const { return _pointer; }

    void Visit(Engine::Archive& archive) override;
    /// Checks across files, reported at this entry's pointer in `validation`'s file (the file
    /// that lists it): the level asset exists and is an object template.
    void ValidateEntry(Engine::AssetValidation& validation) const;
    void Validate(Engine::AssetValidation& validation) const override { ValidateEntry(validation); }

private:
    std::string _name;
    std::string _assetPath;
    ELevelType _levelType = ELevelType::SIMPLE;
    ECharacterId _bossCharacterId = ECharacterId::NONE;
    int _id = -1;
    EGameType _gameType = EGameType::SIMPLE;
    int _levelIndex = 0;
    int _levelCompletedCount = 0;
    int _iterationIndex = 0;
    bool _isLevelRandomized = false;
    int _locationIndex = 0;
    int _locationLevelIndex = 0;

    bool _hasAuthoredId = false;
    std::string _pointer;
};

} // namespace Quillmont::PulpBlitz::Game
