/*
 * Maps build indices to scene templates read through the asset store. The constructor copies the
 * paths from the build list once, and `Prepare` looks a path up and wraps either a finished
 * template or a running load in a `PreparedScene`. The caller polls `IsReady` and then calls
 * `Build`, which creates objects only from a scene template that was read without errors. Failure
 * travels as text: `Build` returns it and the constructor keeps it in `_error`.
 */
#include "engine/runtime/ContentSceneSource.h"

#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/runtime/SceneBuildList.h"


namespace Quillmont::Engine {

namespace {

class PreparedScene final : public IPreparedScene {
public:
    PreparedScene(std::string path, std::shared_ptr<AssetLoad<Template>> load, std::shared_ptr<Template> ready, bool failed)
        : _path(std::move(path))
        , _load(std::move(load))
        , _ready(std::move(ready))
        , _failed(failed)
    {
    }
    // With no template and no load the read is over and has failed. It still counts as ready, so
    // the caller goes on to `Build` and gets the message there; it also keeps `Progress` from
    // using a null `_load`.
    [[nodiscard]] bool IsReady() const override { return _ready != nullptr || _load == nullptr || _load->IsDone(); }
    [[nodiscard]] float Progress() const override { return IsReady() ? 1.0f : _load->Progress(); }
    std::string Build(Scene& scene) override
    {
        std::shared_ptr<Template> source = _ready ? _ready : (_load ? _load->GetAsset() : nullptr);
        // Reading already logged each problem with its file and field; a scene with any of
        // them is not played with defaults in their place.
        const bool readErrors = _failed || (_load && !_load->Errors().empty());
        if (source == nullptr || !source->IsScene() || readErrors) {
            return "scene '" + _path + "' could not be loaded (see the errors above)";
        }
        std::vector<ContentError> errors;
        InstantiateHeld(*source, scene, &errors);
        std::string message;
        for (const ContentError& error : errors) {
            if (!message.empty()) {
                message += '\n';
            }
            message += error.ToString();
        }
        return message;
    }

private:
    std::string _path;
    std::shared_ptr<AssetLoad<Template>> _load;
    std::shared_ptr<Template> _ready;
    bool _failed;
};

} // namespace

ContentSceneSource::ContentSceneSource(AssetStore& assets, std::string buildListPath)
    : _assets(assets)
{
    std::vector<ContentError> errors;
    std::shared_ptr<Asset> asset = assets.LoadAsset(buildListPath, &errors);
    auto list = std::dynamic_pointer_cast<SceneBuildList>(asset);
    // Read errors are checked first, so the file's own problem is reported instead of the type
    // mismatch that a null `list` would suggest. `_paths` stays empty on failure, which makes
    // `SceneCount` 0.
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
    // With three scenes, 0 to 2 are valid; -1 and 3 give an empty string, which `Prepare` takes as
    // no such scene.
    return buildIndex >= 0 && buildIndex < SceneCount() ? _paths[static_cast<std::size_t>(buildIndex)] : std::string();
}

std::shared_ptr<IPreparedScene> ContentSceneSource::Prepare(int buildIndex, bool immediate)
{
    const std::string path = ScenePath(buildIndex);
    if (path.empty()) {
        return nullptr;
    }
    if (immediate) {
        std::vector<ContentError> errors;
        // An asset of another type casts to null and is refused later by `Build`. The error state
        // is passed on as a flag because this form has no load to ask.
        auto scene = std::dynamic_pointer_cast<Template>(_assets.LoadAsset(path, &errors));
        AssetStore::LogErrors(errors);
        return std::make_shared<PreparedScene>(path, nullptr, scene, !errors.empty());
    }
    return std::make_shared<PreparedScene>(path, _assets.LoadAsync<Template>(path), nullptr, false);
}

} // namespace Quillmont::Engine
