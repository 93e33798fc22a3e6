#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/EnumNames.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// The remote-configuration service's environments (a configuration asset, "type":
/// "RemoteConfigConfigs"): which environment id a released build and the authoring tool use.
///
///     {"type": "RemoteConfigConfigs", "productionEnvironmentId": "production",
///      "devEnvironmentId": "development", "buildEnvironment": "PRODUCT", "editorEnvironment": "DEV"}
class RemoteConfigConfigs : public Engine::Asset {
public:
    enum class EEnvironment { NONE = 0, PRODUCT = 10, DEV = 20 };

    [[nodiscard]] EEnvironment GetBuildEnvironment() const { return _buildEnvironment; }
    [[nodiscard]] EEnvironment GetEditorEnvironment() const { return _editorEnvironment; }
    /// No behaviour depends on it.
    [[nodiscard]] bool CacheDefaultValuesInEditor() const { return _saveDefaultValuesInEditor; }
    /// The dev id for `DEV`, the production id for `PRODUCT`, none otherwise.
    [[nodiscard]] std::string GetEnvironmentId(EEnvironment environment) const;
    /// The id of this run's environment (`isEditor`: the authoring tool's).
    [[nodiscard]] std::string GetEnvironmentId(bool isEditor) const;

    void SetEnvironmentIds(std::string productionId, std::string devId);
    void Visit(Engine::Archive& archive) override;

private:
    std::string _productionEnvironmentId;
    std::string _devEnvironmentId;
    EEnvironment _buildEnvironment = EEnvironment::PRODUCT;
    EEnvironment _editorEnvironment = EEnvironment::DEV;
    bool _saveDefaultValuesInEditor = true;
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::RemoteConfigConfigs::EEnvironment> {
    using E = Quillmont::PulpBlitz::Game::RemoteConfigConfigs::EEnvironment;
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::PRODUCT, std::string_view("PRODUCT")},
        std::pair{E::DEV, std::string_view("DEV")},
    };
};
