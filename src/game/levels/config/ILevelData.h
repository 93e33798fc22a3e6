#pragma once

#include "game/characters/base/ECharacterId.h"
#include "game/levels/config/EGameType.h"
#include "game/levels/config/ELevelType.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// What the rest of the game reads of a level's configuration, including the run-time indexes
/// of its last selection.
class ILevelData {
public:
    virtual ~ILevelData() = default;
    [[nodiscard]] virtual int GetId() const = 0;
    [[nodiscard]] virtual const std::string& GetName() const = 0;
    /// The global level index this configuration was last selected for.
    [[nodiscard]] virtual int GetLevelIndex() const = 0;
    /// The unwrapped location index of the last selection (keeps growing over repetitions).
    [[nodiscard]] virtual int GetLocationIndex() const = 0;
    [[nodiscard]] virtual int GetLocationLevelIndex() const = 0;
    [[nodiscard]] virtual EGameType GetGameType() const = 0;
    [[nodiscard]] virtual ELevelType GetLevelType() const = 0;
    /// True when the level names an asset to load.
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    [[nodiscard]] virtual int GetLevelCompletedCount() const = 0;
    /// How many full passes over the location list preceded the last selection.
    [[nodiscard]] virtual int GetIterationIndex() const = 0;
    [[nodiscard]] virtual bool IsRandomized() const = 0;
    [[nodiscard]] virtual ECharacterId GetBossCharacterId() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
