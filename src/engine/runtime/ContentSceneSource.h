#pragma once

#include "engine/asset/AssetStore.h"
#include "engine/scene/ISceneSource.h"

#include <string>
#include <vector>

namespace Quillmont::Engine {

/// Scenes from content: the build list `Scenes/BuildList` names each scene template by path,
/// in build-index order; a scene is read through the asset store.
class ContentSceneSource final : public ISceneSource {
public:
    /// Reads the build list; a missing or malformed list leaves `Error()` set and no scenes.
    ContentSceneSource(AssetStore& assets, std::string buildListPath = "Scenes/BuildList");

    [[nodiscard]] const std::string& Error() const { return _error; }
    [[nodiscard]] int SceneCount() const override { return static_cast<int>(_paths.size()); }
    [[nodiscard]] std::string ScenePath(int buildIndex) const override;
    std::shared_ptr<IPreparedScene> Prepare(int buildIndex, bool immediate) override;

private:
    AssetStore& _assets;
    std::vector<std::string> _paths;
    std::string _error;
};

} // namespace Quillmont::Engine
