#pragma once

#include "core/resources/IResourcesAssetPathContainer.h"
#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"
#include "game/levels/config/ILocationData.h"

namespace Quillmont::PulpBlitz::Game {

class ILevelConfig;
class SkyboxLocationConfig;

/// A location configuration as the levels controller and the atmosphere setters use it.
class ILocationConfig : public ILocationData, public Tools::IResourcesAssetPathContainer {
public:
    [[nodiscard]] virtual const Engine::Sprite& GetIconSprite() const = 0;
    [[nodiscard]] virtual bool IsFogEnable() const = 0;
    [[nodiscard]] virtual Engine::Color GetFogColor() const = 0;
    /// The sky settings, or null when the location has none.
    [[nodiscard]] virtual const SkyboxLocationConfig* GetSkyboxLocationConfig() const = 0;
    [[nodiscard]] virtual Engine::Vec3 GetGravity() const = 0;
    virtual void SetCompletedCount(int value) = 0;
    virtual void SetIterationIndex(int value) = 0;
    virtual void SetLocationIndex(int value) = 0;
    [[nodiscard]] virtual bool HasLevelConfig(int index) const = 0;
    /// The level at `index` with this location's indexes stamped into it, or null past the end.
    [[nodiscard]] virtual ILevelConfig* GetLevelConfig(int index) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
