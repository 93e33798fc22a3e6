#include "engine/runtime/ContentSceneSource.h"

#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/runtime/SceneBuildList.h"


namespace Quillmont::Engine {

namespace {

class PreparedScene final : public IPreparedScene {
public:
    PreparedScene(std::string path, std::shared_ptr<AssetLoad<Template>> load, std::shared_ptr<Template> ready)
        : _path(std::move(path))
        , _load(std::move(load))
        , _ready(std::move(ready))
    {
    }
    [[nodiscard]] bool IsReady() const override { return _ready != nullptr || _load == nullptr || _load->IsDone(); }
    [[nodiscard]] float Progress() const override { return IsReady() ? 1.0f : _load->Progress(); }
    std::string Build(Scene& scene) override
    {
        std::shared_ptr<Template> source = _ready ? _ready : (_load ? _load->GetAsset() : nullptr);
        if (source == nullptr || !source->IsScene()) {
            return "scene '" + _path + "' could not be loaded (see the error above)";
        }
        std::vector<ContentError> errors;
        InstantiateHeld(*source, scene, &errors);
        std::string message;
        for (const ContentError& error : errors) {
            message += message.empty() ? error.ToString() : "\n" + error.ToString();
        }
        return message;
    }

private:
    std::string _path;
    std::shared_ptr<AssetLoad<Template>> _load;
    std::shared_ptr<Template> _ready;
};

} // namespace

ContentSceneSource::ContentSceneSource(AssetStore& assets, std::string buildListPath)
    : _assets(assets)
{
    std::vector<ContentError> errors;
    std::shared_ptr<Asset> asset = assets.LoadAsset(buildListPath, &errors);
    auto list = std::dynamic_pointer_cast<SceneBuildList>(asset);
    if (!errors.empty()) {
        _error = errors.front().ToString();
    } else if (list == nullptr) {
        _error = assets.FileNameOf(buildListPath) + ": expected a SceneBuildList";
    } else if (list->scenes.empty()) {
        _error = assets.FileNameOf(buildListPath) + ": /scenes: the build list is empty";
    } else {
        _paths = list->scenes;
    }
}

std::string ContentSceneSource::ScenePath(int buildIndex) const
{
    return buildIndex >= 0 && buildIndex < SceneCount() ? _paths[static_cast<std::size_t>(buildIndex)] : std::string();
}

std::shared_ptr<IPreparedScene> ContentSceneSource::Prepare(int buildIndex, bool immediate)
{
    const std::string path = ScenePath(buildIndex);
    if (path.empty()) {
        return nullptr;
    }
    if (immediate) {
        return std::make_shared<PreparedScene>(path, nullptr, _assets.Load<Template>(path));
    }
    return std::make_shared<PreparedScene>(path, _assets.LoadAsync<Template>(path), nullptr);
}

} // namespace Quillmont::Engine
