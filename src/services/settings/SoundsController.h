#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "services/settings/ESoundId.h"

#include <memory>

namespace Quillmont::Engine {
class AudioClip;
namespace Di {
class Resolver;
}
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class AudioClipConfig;
class SettingsController;
class SoundConfig;
class SoundsConfigs;
class SoundsControllerSceneObject;

/// Plays the game's short sound effects by id through the one shared audio source, each time
/// a clip picked at random from the sound's configuration. Follows the sound switch of the
/// settings: switching it off cuts what is playing. Main thread only.
class SoundsController : public Tools::ContainerSingleton<SoundsController>, public Engine::Di::IDisposable {
public:
    /// Raised with the new value whenever the controller is switched on or off.
    Engine::Event<bool> onEnable;

    /// Injection: the configurations, the sound player and the settings.
    void Inject(Engine::Di::Resolver& resolver);
    /// Injection: follows the settings' sound switch from now on and takes its current value.
    void Initialize(SettingsController& settings);
    using ContainerSingleton::Initialize;
    /// Stops following the settings, if they still exist.
    void Dispose() override;

    [[nodiscard]] bool IsEnable() const { return _isEnable; }
    void OnSoundsEnable(bool value);
    /// Switching off stops the shared audio source, cutting sounds that are playing.
    void SetSoundsEnable(bool value);

    /// Plays the sound `id`; nothing for NONE, while switched off, or for an id without a
    /// configuration.
    void Play(ESoundId id);
    /// One of the configuration's clips, chosen uniformly at random; nothing when it has none.
    void Play(const SoundConfig& config);
    void Play(const AudioClipConfig& clipConfig);
    /// Plays `clip` once at `volume` (0..1) over earlier sounds.
    void Play(const std::shared_ptr<const Engine::AudioClip>& clip, float volume);

    /// For tests and tools that compose by hand.
    void SetSoundsConfigs(SoundsConfigs* configs) { _soundsConfigs = configs; }
    void SetSoundsControllerSceneObject(SoundsControllerSceneObject* sceneObject);

private:
    SoundsConfigs* _soundsConfigs = nullptr;
    Engine::Ref<SoundsControllerSceneObject> _soundsControllerSceneObject;
    bool _isEnable = true;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
