#pragma once

#include "core/resources/IResourcesAssetPathContainer.h"
#include "engine/asset/Asset.h"
#include "game/levels/config/ISkyboxLocationConfig.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// The sky settings of a location, a configuration asset of its own: `assetPath` names the sky
/// material (a file extension is allowed; the loader strips it). Shared and read-only.
class SkyboxLocationConfig : public Engine::Asset, public ISkyboxLocationConfig {
public:
    [[nodiscard]] const std::string& GetAssetPath() const override { return _assetPath; }

    void Visit(Engine::Archive& archive) override;
    /// The material path names a material asset.
    void Validate(Engine::AssetValidation& validation) const override;

private:
    std::string _assetPath;
};

} // namespace Quillmont::PulpBlitz::Game
