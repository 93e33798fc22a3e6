#pragma once

#include "core/resources/IResourcesAssetPathContainer.h"
#include "engine/asset/Asset.h"
#include "engine/di/InterfaceList.h"
#include "game/characters/player/IPlayerConfig.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// The player character's tuning as a configuration asset ("type": "PlayerConfig"):
///
///     {"type": "PlayerConfig", "assetPath": "Characters/Player/PlayerConfig",
///      "moveWalkingSpeed": 2, "moveJumpingSpeed": 2, "moveJumpingDuration": 2,
///      "moveJumpingPower": 2.5, "slowMoFactor": 1, "slowMoLengthFactor": 4, "slowMoPoint": 0.5}
///
/// Every value may be left out (the defaults above). The two speeds divide distances and the
/// jump duration is a tween length, so values that are not above 0 are reported and the
/// default is kept: a zero speed would leave the player walking forever. The slow-motion
/// factor must lie in 0 … 1 (a time scale above 1 is no slow motion).
class PlayerConfig : public Engine::Asset, public IPlayerConfig, public Tools::IResourcesAssetPathContainer {
public:
    using Interfaces = Engine::Di::InterfaceList<IPlayerConfig, Tools::IResourcesAssetPathContainer>;

    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] const std::string& GetAssetPath() const override { return _assetPath; }
    [[nodiscard]] float GetMoveWalkingSpeed() const override { return _moveWalkingSpeed; }
    [[nodiscard]] float GetMoveJumpingSpeed() const override { return _moveJumpingSpeed; }
    [[nodiscard]] float GetMoveJumpingDuration() const override { return _moveJumpingDuration; }
    [[nodiscard]] float GetMoveJumpingPower() const override { return _moveJumpingPower; }
    [[nodiscard]] float GetSlowMoFactor() const override { return _slowMoFactor; }
    [[nodiscard]] float GetSlowMoLengthFactor() const override { return _slowMoLengthFactor; }
    [[nodiscard]] float GetSlowMoPoint() const override { return _slowMoPoint; }

private:
    std::string _assetPath;
    float _moveWalkingSpeed = 2.0f;
    float _moveJumpingSpeed = 2.0f;
    float _moveJumpingDuration = 2.0f;
    float _moveJumpingPower = 2.5f;
    float _slowMoFactor = 1.0f;
    float _slowMoLengthFactor = 4.0f;
    float _slowMoPoint = 0.5f;
};

} // namespace Quillmont::PulpBlitz::Game
