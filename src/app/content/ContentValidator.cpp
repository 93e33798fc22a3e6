/*
 * Checks game content by loading it in a temporary headless engine and collecting the problems as
 * text lines. ValidateFolder and ValidateRun each hand a rule function to Check, which builds the
 * engine, parses the layer table, runs the rules on a fresh asset store and merges their errors
 * without repeats. ValidateRun first reads the scene build list, because the scenes to follow
 * depend on it and on the launch options. CheckBeforePlay logs that result and turns it into a yes
 * or no.
 */
#include "app/content/ContentValidator.h"

#include "app/shell/GameTypes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Template.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/slicing/SlicingSystem.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneBuildList.h"
#include "engine/time/VirtualClock.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace Quillmont::Project::Game {

namespace {

// Read by the physics module at start-up, not an asset.
constexpr const char* LayersPath = "Physics/Layers";
// The application context the shell composes before the first scene.
constexpr const char* ProjectContextPath = "ProjectContext";
constexpr const char* BuildListPath = "Scenes/BuildList";

// The folder's own name, used to prefix file names in error lines.
std::string RootName(const std::filesystem::path& root)
{
    std::filesystem::path trimmed = root;
    // A path ending in a separator has no file name: "data/content/" is first cut to
    // "data/content", which then gives "content".
    if (!trimmed.has_filename()) {
        trimmed = trimmed.parent_path();
    }
    return trimmed.filename().generic_string();
}

using Rules = std::function<std::vector<Engine::ContentError>(Engine::AssetStore&)>;

/// Runs `rules` on a store over `root` inside an engine of its own with the modules a headless
/// game run has, so every component reads as in the game; the layer table first.
ContentReport Check(const std::filesystem::path& root, const Rules& rules)
{
    // The engine pieces are locals, so they are destroyed in reverse order: the store goes first,
    // then the modules, and the runtime outlives them all.
    ContentReport report;
    Engine::Runtime runtime(std::make_unique<Engine::VirtualClock>());
    runtime.SetDeterministic(true);
    Engine::ComponentRegistry components;
    Engine::AssetTypeRegistry assetTypes;
    // Both registries are filled before the store is built over them, as it needs them to read
    // components and assets by type.
    RegisterComponents(components);
    RegisterAssetTypes(assetTypes);

    std::error_code failure;
    const std::filesystem::path layersFile = root / (std::string(LayersPath) + ".json");
    const std::string layersName = RootName(root) + "/" + LayersPath + ".json";
    Engine::PhysicsLayers layers;
    // Only a plain file is opened: a pipe in its place would block the start.
    std::ifstream in;
    if (std::filesystem::is_regular_file(layersFile, failure)) {
        in.open(layersFile, std::ios::binary);
    }
    // Parse adds its own problems to the report, so a malformed table is listed beside the asset
    // errors and the check goes on.
    if (in.is_open()) {
        std::stringstream text;
        text << in.rdbuf();
        layers = Engine::PhysicsLayers::Parse(text.str(), layersName, report.errors);
    } else if (std::filesystem::is_directory(root, failure)) {
        report.errors.push_back(layersName + ": cannot be read (the game does not start without its layer table)");
    }
    Engine::Input input;
    // The table is moved into the physics world before any asset loads, so content is read with
    // the game's layers in place.
    Engine::PhysicsWorld physics(std::move(layers));
    Engine::TweenRunner tweens;
    Engine::AnimationSystem animation;
    Engine::SlicingSystem slicing(runtime);
    Engine::UiSystem ui;
    Engine::NullAudioOutput audio;
    Engine::Renderer renderer(std::make_unique<Engine::NullRenderDevice>());

    Engine::AssetStore store(root, components, assetTypes);
    for (const Engine::ContentError& error : rules(store)) {
        // A file that does not load is reported by every load that tries it; once is enough.
        std::string line = error.ToString();
        // Compares the full text, so two different problems in one file both stay. Layer table
        // errors are already in the list and take part in the comparison.
        if (std::find(report.errors.begin(), report.errors.end(), line) == report.errors.end()) {
            report.errors.push_back(std::move(line));
        }
    }
    report.fileCount = store.LoadedCount();
    return report;
}

/// The build-list scenes a run with `options` plays.
std::vector<std::string> PlayedScenes(const Engine::SceneBuildList& list, const LaunchOptions& options)
{
    // Showcase wins when both options are set; only one scene is returned for either option.
    if (options.showcase) {
        return {ShowcaseScenePath};
    }
    if (!options.devLevelPath.empty()) {
        return {DevGameScenePath};
    }
    std::vector<std::string> scenes;
    // The build list's order is kept, and the two developer-only scenes are dropped from a normal
    // run.
    std::copy_if(list.scenes.begin(), list.scenes.end(), std::back_inserter(scenes),
        [](const std::string& path) { return path != ShowcaseScenePath && path != DevGameScenePath; });
    return scenes;
}

} // namespace

ContentValidator::ContentValidator(std::filesystem::path contentRoot)
    : _root(std::move(contentRoot))
{
}

ContentReport ContentValidator::ValidateFolder() const
{
    // Files are counted on disk, apart from the store, so one that fails to load still counts.
    std::size_t files = 0;
    std::error_code failure;
    // The error-code forms keep the walk from throwing: a missing folder gives a count of zero,
    // and a failed step ends the walk.
    for (auto it = std::filesystem::recursive_directory_iterator(_root, std::filesystem::directory_options::skip_permission_denied, failure);
         !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure)) {
        // Kept apart from the walk's own error code, so one entry whose type cannot be read is
        // skipped without ending the loop.
        std::error_code unreadable;
        if (it->is_regular_file(unreadable) && it->path().extension() == ".json") {
            ++files;
        }
    }
    ContentReport report = Check(_root, [](Engine::AssetStore& store) { return store.ValidateAll({LayersPath}); });
    // Replaces the store's loaded count with the number of JSON files found, the layer table
    // included.
    report.fileCount = files;
    return report;
}

ContentReport ContentValidator::ValidateRun(const LaunchOptions& options) const
{
    return Check(_root, [&options](Engine::AssetStore& store) {
        std::vector<Engine::ContentError> errors;
        std::error_code failure;
        // Without the folder every load would fail, so one error is returned in place of a long
        // list.
        if (!std::filesystem::is_directory(store.Root(), failure)) {
            errors.push_back({RootName(store.Root()), "", "no such content folder"});
            return errors;
        }
        // The build list is a root as well as the source of the scenes, so it is validated along
        // with what it leads to.
        std::vector<std::string> roots{ProjectContextPath, BuildListPath};
        auto list = std::dynamic_pointer_cast<Engine::SceneBuildList>(store.LoadAsset(BuildListPath, &errors));
        // A null list has two causes. If loading already left an error, that one is enough; with
        // no error the asset loaded but has another type.
        if (list == nullptr && errors.empty()) {
            errors.push_back({store.FileNameOf(BuildListPath), "/type", "the scene build list must be a SceneBuildList"});
        }
        // With no usable list no scenes are followed, yet the application context and any
        // developer level are still checked.
        const std::vector<std::string> scenes = list != nullptr ? PlayedScenes(*list, options) : std::vector<std::string>{};
        roots.insert(roots.end(), scenes.begin(), scenes.end());
        if (!options.devLevelPath.empty()) {
            roots.push_back(options.devLevelPath);
        }
        std::vector<Engine::ContentError> found = store.ValidateReachable(roots);
        errors.insert(errors.end(), found.begin(), found.end());

        // What the shell needs of the files it starts from.
        for (const std::string& path : scenes) {
            // Scenes that cannot be found give null and are passed over here; this step judges
            // only the kind of template.
            auto scene = std::dynamic_pointer_cast<Engine::Template>(store.Find(path));
            if (scene != nullptr && !scene->IsScene()) {
                errors.push_back({store.FileNameOf(path), "/type", "'" + path + "' is played as a scene but is an object template"});
            }
        }
        if (!options.devLevelPath.empty()) {
            auto level = std::dynamic_pointer_cast<Engine::Template>(store.Find(options.devLevelPath));
            // The reverse of the scene test: a developer level must be an object template, not a
            // scene.
            if (level != nullptr && level->IsScene()) {
                errors.push_back({store.FileNameOf(options.devLevelPath), "/type", "--dev-level names a scene, not a level template"});
            }
        }
        return errors;
    });
}

bool ContentValidator::CheckBeforePlay(const LaunchOptions& options) const
{
    const ContentReport report = ValidateRun(options);
    for (const std::string& line : report.errors) {
        spdlog::error("{}", line);
    }
    // The summary line comes after the single errors, so the count and folder stand last in the
    // log.
    if (!report.errors.empty()) {
        spdlog::error("{} content error{} in {}: the game does not start", report.errors.size(), report.errors.size() == 1 ? "" : "s",
            _root.string());
    }
    return report.errors.empty();
}

} // namespace Quillmont::Project::Game
