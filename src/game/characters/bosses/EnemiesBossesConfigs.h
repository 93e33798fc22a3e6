#pragma once

#include "engine/asset/Asset.h"
#include "game/characters/base/ECharacterId.h"
#include "game/characters/bosses/EnemyBossConfig.h"

#include <map>

namespace Quillmont::PulpBlitz::Game {

/// Every boss's configuration by character id (a configuration asset, "type":
/// "EnemiesBossesConfigs", "configsDictionary": {"ENEMY_BOSS_GRAPES_PURPLE": {...}}). An
/// entry's `characterItem` may be left out (it takes its key); one naming another id than its
/// key is reported.
class EnemiesBossesConfigs : public Engine::Asset {
public:
    void Visit(Engine::Archive& archive) override;

    /// The entry of `id`, or nullptr.
    [[nodiscard]] const EnemyBossConfig* GetConfig(ECharacterId id) const;
    void SetConfig(ECharacterId id, EnemyBossConfig config);
    [[nodiscard]] const std::map<ECharacterId, EnemyBossConfig>& ConfigsDictionary() const { return _configsDictionary; }

private:
    std::map<ECharacterId, EnemyBossConfig> _configsDictionary;
};

} // namespace Quillmont::PulpBlitz::Game
