#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/object/Ref.h"
#include "game/levels/config/LocationConfig.h"
#include "game/levels/controller/LevelsController.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

class LevelItem;

/// The developer scene's levels controller: it plays levels placed in the scene instead of
/// level assets. It always starts at level 0 (stored progress is not read), every level uses the
/// one developer location, and level `i` is a fresh copy of scene level `i` modulo their number.
/// The scene levels themselves are hidden when the controller is created and never played.
///
/// Content, besides the levels controller's: `devLocationConfig` (a location asset, normally a
/// `DevLocationConfig`) and `devLevelsItems` (the scene levels, in play order). Main thread only.
class DevLevelsController : public LevelsController {
public:
    using LevelsController::Initialize;
    using LevelsController::LoadCurrentLevelItem;
    using LevelsController::SetLocationConfig;

    void Visit(Engine::Archive& archive) override;
    /// Hides every scene level.
    void Awake() override;

    /// Level, level-in-location and location index all 0.
    void Initialize() override;
    /// The base selection for `levelIndex` first, then the developer location is made current
    /// with the unwrapped location index as its iteration index and the level index as its
    /// location index.
    std::pair<int, ILocationConfig*> SetLocationConfig(int levelIndex) override;
    /// As the base, with the level copied from its scene level instead of loaded.
    void LoadCurrentLevelItem(LevelItemCallback callback) override;
    /// The scene object of scene level `levelIndex` modulo their number; unset without levels.
    [[nodiscard]] virtual ItemTemplate GetLevelItemTemplate(int levelIndex, ILevelConfig* config) const;

    /// Appends a scene level (the command line's developer level); it is hidden at once.
    void AddDevLevelItem(LevelItem& levelItem);
    [[nodiscard]] std::size_t GetDevLevelsCount() const { return _devLevelsItems.size(); }
    [[nodiscard]] LocationConfig* GetDevLocationConfig() const { return _devLocationConfig.Get(); }

private:
    Engine::AssetRef<LocationConfig> _devLocationConfig;
    std::vector<Engine::Ref<LevelItem>> _devLevelsItems;
};

} // namespace Quillmont::PulpBlitz::Game
