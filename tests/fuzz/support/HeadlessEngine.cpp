/*
 * Assembles the engine parts a fuzz run needs and makes its preference store the process-wide
 * current one for as long as the object lives. The constructor builds the members first, then
 * publishes the store and fills the two registries.
 */
#include "HeadlessEngine.h"

#include "app/shell/GameTypes.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/time/VirtualClock.h"

#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

namespace Quillmont::Fuzz {

namespace {
std::unique_ptr<Engine::Runtime> MakeRuntime()
{
    auto runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::VirtualClock>(), 1);
    runtime->SetDeterministic(true);
    return runtime;
}
} // namespace

HeadlessEngine::HeadlessEngine(const std::filesystem::path& dataDirectory, Engine::PhysicsLayers layers)
    : _runtime(MakeRuntime())
    , _prefs(std::make_unique<Engine::KeyValueStore>(dataDirectory))
    , _physics(std::make_unique<Engine::PhysicsWorld>(std::move(layers)))
    , _renderer(std::make_unique<Engine::Renderer>(std::make_unique<Engine::NullRenderDevice>()))
{
    // A raw pointer is published while `_prefs` keeps ownership, so the destructor has to take it
    // back.
    Engine::KeyValueStore::SetCurrent(_prefs.get());
    Project::Game::RegisterComponents(_components);
    Project::Game::RegisterAssetTypes(_assetTypes);
}

HeadlessEngine::~HeadlessEngine()
{
    // Members are destroyed after this body, so the pointer is cleared before the store it names
    // is freed.
    Engine::KeyValueStore::SetCurrent(nullptr);
}

void SilenceLogs()
{
    auto logger = std::make_shared<spdlog::logger>("fuzz", std::make_shared<spdlog::sinks::null_sink_mt>());
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(std::move(logger));
}

} // namespace Quillmont::Fuzz
