#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/di/ContextComposer.h"
#include "engine/di/DiSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Haptics.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/puppet/PuppetSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"

#include <filesystem>
#include <memory>

namespace Quillmont::Fuzz {

/// The engine of a headless game run, built as the application builds it (virtual clock,
/// deterministic, null audio, render and haptic devices), with every component and asset kind
/// the game registers and a preference store in `dataDirectory`. Loads and copies made while
/// it exists behave as in the game. Main thread.
class HeadlessEngine {
public:
    HeadlessEngine(const std::filesystem::path& dataDirectory, Engine::PhysicsLayers layers);
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    Engine::Runtime& GetRuntime() { return *_runtime; }
    Engine::ComponentRegistry& Components() { return _components; }
    Engine::AssetTypeRegistry& AssetTypes() { return _assetTypes; }

private:
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::KeyValueStore> _prefs;
    Engine::ComponentRegistry _components;
    Engine::AssetTypeRegistry _assetTypes;
    Engine::Input _input;
    std::unique_ptr<Engine::PhysicsWorld> _physics;
    Engine::TweenRunner _tweens;
    Engine::AnimationSystem _animation;
    Engine::PuppetSystem _puppets;
    Engine::UiSystem _ui;
    Engine::NullAudioOutput _audio;
    Engine::Haptics _haptics{Engine::Haptics::EBackend::NONE};
    std::unique_ptr<Engine::Renderer> _renderer;
    Engine::Di::DiSystem _di;
    Engine::Di::ContextComposer _composer;
};

/// Sends every log line through the formatting code to nowhere: messages are still built
/// (a format problem still shows), but a run prints nothing and stays fast.
void SilenceLogs();

} // namespace Quillmont::Fuzz
