#pragma once

#include "engine/asset/AssetRef.h"
#include "game/levels/config/ConfigArchive.h"
#include "game/levels/config/ILocationConfig.h"
#include "game/levels/config/LevelConfig.h"
#include "game/levels/config/LocationIconSprite.h"
#include "game/levels/config/SkyboxLocationConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// One location: its levels in play order (written inline in "configs"), scenery, icon, fog,
/// sky and gravity, plus the run-time indexes the levels controller writes into it whenever it
/// selects the location. Fields: name, assetPath (scenery), configs, iconSprite
/// ("Atlas/Path#Sprite"), skyBoxMaterialConfig (a `SkyboxLocationConfig` path), isFogEnable,
/// fogColor [0.5, 0.5, 0.5, 1], gravity [0, -9.81, 0], id [-1], isLocationRandomized. Written
/// inline in the locations list, or a file of its own (the developer scene's). Owns its level
/// configurations. Shared for the run.
class LocationConfig : public Engine::Asset, public ILocationConfig {
public:
    LocationConfig();
    ~LocationConfig() override;

    [[nodiscard]] int GetId() const override { return _id; }
    [[nodiscard]] const std::string& GetName() const override { return _name; }
    [[nodiscard]] int GetLocationIndex() const override { return _locationIndex; }
    [[nodiscard]] int GetLocationCompletedCount() const override { return _locationCompletedCount; }
    [[nodiscard]] int GetIterationIndex() const override { return _iterationIndex; }
    [[nodiscard]] bool IsRandomized() const override { return _isLocationRandomized; }
    /// Number of levels.
    [[nodiscard]] int GetItemsCount() const override { return static_cast<int>(_configs.size()); }
    /// The scenery asset's path as written (a file extension is allowed).
    [[nodiscard]] const std::string& GetAssetPath() const override { return _assetPath; }
    /// True when the location names a scenery asset.
    [[nodiscard]] bool IsAvailable() const { return !_assetPath.empty(); }

    [[nodiscard]] const Engine::Sprite& GetIconSprite() const override { return _iconSprite.sprite; }
    [[nodiscard]] bool IsFogEnable() const override { return _isFogEnable; }
    [[nodiscard]] Engine::Color GetFogColor() const override { return _fogColor; }
    [[nodiscard]] const SkyboxLocationConfig* GetSkyboxLocationConfig() const override { return _skyBoxMaterialConfig.Get(); }
    [[nodiscard]] Engine::Vec3 GetGravity() const override { return _gravity; }

    void SetCompletedCount(int value) override { _locationCompletedCount = value; }
    void SetIterationIndex(int value) override { _iterationIndex = value; }
    void SetLocationIndex(int value) override { _locationIndex = value; }
    /// True for 0 <= `index` < the number of levels.
    [[nodiscard]] bool HasLevelConfig(int index) const override;
    /// The level at `index`, stamped first with this location's index and `index`; null when
    /// `index` is negative or not below the number of levels.
    [[nodiscard]] ILevelConfig* GetLevelConfig(int index) override;

    /// Numbers the location and then its levels by position; only while it has no id, so a
    /// location numbered once keeps that numbering.
    void SetId(int id);
    [[nodiscard]] bool HasAuthoredId() const { return _hasAuthoredId; }
    /// The JSON pointer this entry was read from, for reports about it.
    [[nodiscard]] const std::string& GetPointer() const { return _pointer; }
    /// The levels in play order (for tools and tests).
    [[nodiscard]] const std::vector<std::unique_ptr<LevelConfig>>& GetLevelConfigs() const { return _configs; }

    void Visit(Engine::Archive& archive) override;
    /// Checks across files, reported at this entry's pointer in `validation`'s file: the
    /// scenery and every level asset exist and are object templates.
    void ValidateEntry(Engine::AssetValidation& validation) const;
    void Validate(Engine::AssetValidation& validation) const override { ValidateEntry(validation); }

protected:
    [[nodiscard]] std::vector<std::unique_ptr<LevelConfig>>& LevelConfigs() { return _configs; }

private:
    void ReportDuplicateLevelIds(Engine::Archive& archive) const;

    std::string _name;
    std::string _assetPath;
    std::vector<std::unique_ptr<LevelConfig>> _configs;
    LocationIconSprite _iconSprite;
    Engine::AssetRef<SkyboxLocationConfig> _skyBoxMaterialConfig;
    bool _isFogEnable = false;
    Engine::Color _fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Vec3 _gravity{0.0f, -9.81f, 0.0f};
    int _id = -1;
    int _locationIndex = 0;
    int _locationCompletedCount = 0;
    int _iterationIndex = 0;
    bool _isLocationRandomized = false;

    bool _hasAuthoredId = false;
    std::string _pointer;
};

template <>
struct InlineConfigTraits<LevelConfig> {
    static constexpr std::string_view TypeName = "LevelConfig";
    static constexpr std::string_view ListName = "level configurations";
};

} // namespace Quillmont::PulpBlitz::Game
