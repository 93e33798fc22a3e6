// Content files as the game reads them: the first byte picks how the game would meet the rest
// (an object template instanced, a scene built, each either at once or spread over frames, or
// the physics layer table), the rest is the file. The file sits in a scratch copy of the
// shipped content, so the templates, meshes and materials it names are the real ones.
//
// Checked beyond the sanitizers: nothing outside the content root is opened, and loads and
// copies spread over frames finish.
#include "support/FuzzInput.h"
#include "support/HeadlessEngine.h"
#include "support/OutsideRootWatch.h"
#include "support/ScratchFiles.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/runtime/ContentSceneSource.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Fuzz {
namespace {

namespace fs = std::filesystem;

enum class EKind : unsigned { OBJECT, OBJECT_OVER_FRAMES, SCENE, SCENE_OVER_FRAMES, PHYSICS_LAYERS, COUNT };

constexpr const char* InputPath = "Fuzz/Input";
constexpr const char* BuildListPath = "Fuzz/BuildList";
/// Far more frames than any load of a file of fuzzing size needs (512 budget units a frame).
constexpr int FrameLimit = 5000;

/// The scratch tree: <scratch>/a/b/content is the root; a canary template sits in each folder
/// above it, so a path that escaped the root would find a file to read.
struct Sandbox {
    ScratchFolder scratch{"pb-fuzz-content"};
    ScratchFolder data{"pb-fuzz-content-data"};
    fs::path root = scratch.Path() / "a" / "b" / "content";
    std::unique_ptr<OutsideRootWatch> watch;
    std::unique_ptr<HeadlessEngine> engine;

    Sandbox()
    {
        fs::create_directories(root.parent_path());
        fs::copy(PB_CONTENT_DIR, root, fs::copy_options::recursive);
        WriteBytes(root / (std::string(BuildListPath) + ".json"),
            std::string(R"({"type": "SceneBuildList", "scenes": [")") + InputPath + "\"]}");
        for (fs::path folder = root.parent_path();; folder = folder.parent_path()) {
            WriteBytes(folder / "Outside.json", R"({"type": "Template", "name": "Outside"})");
            if (folder == scratch.Path()) {
                break;
            }
        }
        SilenceLogs();
        std::vector<std::string> layerErrors;
        Engine::PhysicsLayers layers = Engine::PhysicsLayers::LoadFile(root / "Physics" / "Layers.json", layerErrors);
        engine = std::make_unique<HeadlessEngine>(data.Path(), std::move(layers));
        Engine::ApplicationInfo::Current().dataPath = root.string();
        Engine::ApplicationInfo::Current().streamingAssetsPath = root.string();
        watch = std::make_unique<OutsideRootWatch>(scratch.Path(), root);
    }

    /// Runs frames until `done`; an input that keeps a load unfinished is a finding.
    void RunFramesUntil(const std::function<bool()>& done, const char* what)
    {
        for (int frame = 0; !done(); ++frame) {
            if (frame == FrameLimit) {
                Fail(std::string(what) + " did not finish within " + std::to_string(FrameLimit) + " frames");
            }
            engine->GetRuntime().RunFrame();
        }
    }
};

void BuildObject(Sandbox& box, Engine::AssetStore& store, bool overFrames)
{
    Engine::World& world = box.engine->GetRuntime().GetWorld();
    std::shared_ptr<Engine::Template> source;
    if (overFrames) {
        auto load = store.LoadAsync<Engine::Template>(InputPath);
        box.RunFramesUntil([&] { return load->IsDone(); }, "an asynchronous load");
        source = load->GetAsset();
    } else {
        std::vector<Engine::ContentError> errors;
        source = std::dynamic_pointer_cast<Engine::Template>(store.LoadAsset(InputPath, &errors));
    }
    if (source == nullptr || source->IsScene()) {
        return;
    }
    // Copies go under a root of their own scene, as a level goes under the levels controller.
    Engine::Scene& scene = world.CreateScene(-1, "fuzz");
    Engine::SceneObject& holder = world.CreateHeldObject("Holder", scene);
    if (overFrames) {
        auto copy = Engine::InstantiateAsync(source, &holder);
        box.RunFramesUntil([&] { return copy->IsDone(); }, "an instantiation over frames");
    } else {
        std::vector<Engine::ContentError> errors;
        Engine::Instantiate(*source, &holder, &errors);
    }
    world.UnloadScene(scene);
}

void BuildScene(Sandbox& box, Engine::AssetStore& store, bool overFrames)
{
    Engine::World& world = box.engine->GetRuntime().GetWorld();
    Engine::ContentSceneSource scenes(store, BuildListPath);
    std::shared_ptr<Engine::IPreparedScene> prepared = scenes.Prepare(0, !overFrames);
    if (prepared == nullptr) {
        Fail("the scratch build list names no scene");
    }
    box.RunFramesUntil([&] { return prepared->IsReady(); }, "an asynchronous scene load");
    Engine::Scene& scene = world.CreateScene(0, InputPath);
    (void)prepared->Build(scene);
    world.UnloadScene(scene);
}

} // namespace
} // namespace Quillmont::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Quillmont::Fuzz;
    static Sandbox box;
    const KindedInput input = SplitKind(data, size, static_cast<unsigned>(EKind::COUNT));
    const auto kind = static_cast<EKind>(input.kind);
    if (kind == EKind::PHYSICS_LAYERS) {
        std::vector<std::string> errors;
        (void)Quillmont::Engine::PhysicsLayers::Parse(input.Text(), "content/Physics/Layers.json", errors);
        return 0;
    }
    WriteBytes(box.root / (std::string(InputPath) + ".json"), input.bytes, input.size);
    {
        // A store of its own per input: nothing one input loads is cached for the next.
        Quillmont::Engine::AssetStore store(box.root, box.engine->Components(), box.engine->AssetTypes(), "content");
        switch (kind) {
        case EKind::OBJECT:
        case EKind::OBJECT_OVER_FRAMES:
            BuildObject(box, store, kind == EKind::OBJECT_OVER_FRAMES);
            break;
        case EKind::SCENE:
        case EKind::SCENE_OVER_FRAMES:
            BuildScene(box, store, kind == EKind::SCENE_OVER_FRAMES);
            break;
        default:
            break;
        }
    }
    // Let the frame after the store's end run too: anything left pointing into it shows.
    box.engine->GetRuntime().RunFrame();
    if (const std::vector<std::string> opened = box.watch->TakeOpened(); !opened.empty()) {
        Fail("a content file made the game open " + opened.front() + ", outside the content root");
    }
    return 0;
}
