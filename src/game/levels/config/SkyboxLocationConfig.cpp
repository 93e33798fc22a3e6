/*
 * Visits the path of a location's sky material and checks that it names one. The check drops the
 * file extension first, because the loader does the same: "Sky/Day.mat" is looked up as "Sky/Day".
 */
#include "game/levels/config/SkyboxLocationConfig.h"

#include "core/resources/ResourcesController.h"
#include "engine/asset/AssetValidation.h"
#include "engine/render/Material.h"
#include "game/levels/config/ConfigArchive.h"

namespace Quillmont::PulpBlitz::Game {

void SkyboxLocationConfig::Visit(Engine::Archive& archive)
{
    ReportUnknownFields(archive, {"type", "assetPath"}, "SkyboxLocationConfig");
    archive.Field("assetPath", _assetPath);
}

void SkyboxLocationConfig::Validate(Engine::AssetValidation& validation) const
{
    validation.RequireAsset<Engine::Material>("/assetPath", Tools::ResourcesController::RemoveExtension(_assetPath), "a Material");
}

} // namespace Quillmont::PulpBlitz::Game
