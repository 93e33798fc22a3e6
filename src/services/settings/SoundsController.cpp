/*
 * Plays sound effects by narrowing a request step by step: an id to its configuration, that to one
 * random clip, and the clip to a one-shot on the scene object. The settings event drives the
 * on/off flag, which is passed on through onEnable.
 */
#include "services/settings/SoundsController.h"

#include "core/log/LogManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "services/settings/SettingsController.h"
#include "services/settings/SoundConfig.h"
#include "services/settings/SoundsConfigs.h"
#include "services/settings/SoundsControllerSceneObject.h"

namespace Quillmont::PulpBlitz::Game {

void SoundsController::Inject(Engine::Di::Resolver& resolver)
{
    _soundsConfigs = &resolver.Get<SoundsConfigs>();
    _soundsControllerSceneObject = &resolver.Get<SoundsControllerSceneObject>();
    // Comes last because it applies the current switch at once, and switching off needs the scene
    // object set above.
    Initialize(resolver.Get<SettingsController>());
}

void SoundsController::Initialize(SettingsController& settings)
{
    _subscriptions.Subscribe(settings.onSoundsEnable, this, &SoundsController::OnSoundsEnable);
    SetSoundsEnable(settings.IsSoundsEnable());
}

void SoundsController::Dispose()
{
    _subscriptions.Clear();
}

void SoundsController::OnSoundsEnable(bool value)
{
    SetSoundsEnable(value);
}

void SoundsController::SetSoundsEnable(bool value)
{
    Tools::LogManager::Loggger().Debug("SoundsController -> SetSoundsEnable -> value = {0}", value);
    // Stored before the event is raised, so a listener that asks IsEnable gets the new value.
    _isEnable = value;
    if (!value) {
        if (SoundsControllerSceneObject* sceneObject = _soundsControllerSceneObject.Get()) {
            sceneObject->StopSounds();
        }
    }
    onEnable.Invoke(value);
}

void SoundsController::Play(ESoundId id)
{
    // The switch is tested in this overload only; the ones taking a configuration or a clip play
    // regardless of it.
    if (id == ESoundId::NONE || !_isEnable || _soundsConfigs == nullptr) {
        return;
    }
    if (const SoundConfig* config = _soundsConfigs->Find(id)) {
        Play(*config);
    }
}

void SoundsController::Play(const SoundConfig& config)
{
    const std::vector<AudioClipConfig>& clips = config.GetAudioClips();
    if (clips.empty()) {
        return;
    }
    // The result is used directly as an index, so the upper bound must be exclusive: three clips
    // give 0, 1 or 2. The empty case has already returned.
    const int index = Engine::Random::Range(0, static_cast<int>(clips.size()));
    Play(clips[static_cast<std::size_t>(index)]);
}

void SoundsController::Play(const AudioClipConfig& clipConfig)
{
    Play(clipConfig.GetAudioClip(), clipConfig.GetVolume());
}

void SoundsController::Play(const std::shared_ptr<const Engine::AudioClip>& clip, float volume)
{
    // Without a scene object the request is dropped, not queued.
    if (SoundsControllerSceneObject* sceneObject = _soundsControllerSceneObject.Get()) {
        sceneObject->PlayOneShot(clip, volume);
    }
}

void SoundsController::SetSoundsControllerSceneObject(SoundsControllerSceneObject* sceneObject)
{
    _soundsControllerSceneObject = sceneObject;
}

} // namespace Quillmont::PulpBlitz::Game
