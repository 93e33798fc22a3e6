/*
 * Holds the two environment ids and picks one in two steps: isEditor selects an environment, and
 * the environment selects the id.
 */
#include "services/remote_config/RemoteConfigConfigs.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

std::string RemoteConfigConfigs::GetEnvironmentId(EEnvironment environment) const
{
    switch (environment) {
    case EEnvironment::DEV:
        return _devEnvironmentId;
    case EEnvironment::PRODUCT:
        return _productionEnvironmentId;
    // NONE gives an empty id rather than an error, and RemoteConfigController hands it to the
    // service as it is.
    default:
        return {};
    }
}

std::string RemoteConfigConfigs::GetEnvironmentId(bool isEditor) const
{
    return GetEnvironmentId(isEditor ? _editorEnvironment : _buildEnvironment);
}

void RemoteConfigConfigs::SetEnvironmentIds(std::string productionId, std::string devId)
{
    // Both parameters are plain strings, so swapped arguments would compile: production comes
    // first, then dev.
    _productionEnvironmentId = std::move(productionId);
    _devEnvironmentId = std::move(devId);
}

void RemoteConfigConfigs::Visit(Engine::Archive& archive)
{
    Asset::Visit(archive);
    // These names are the keys of the asset's JSON, so renaming one stops it matching assets
    // already written.
    archive.Field("productionEnvironmentId", _productionEnvironmentId);
    archive.Field("devEnvironmentId", _devEnvironmentId);
    archive.Field("buildEnvironment", _buildEnvironment);
    archive.Field("editorEnvironment", _editorEnvironment);
    archive.Field("saveDefaultValuesInEditor", _saveDefaultValuesInEditor);
}

} // namespace Quillmont::PulpBlitz::Game
