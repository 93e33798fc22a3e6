#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/asset/Template.h"
#include "engine/di/Installer.h"
#include "services/settings/SoundsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// Sound effects: the controller, the sound player made from its template, and the sounds'
/// configurations. Needs the settings bound in this context or its parent. Content fields:
/// soundsControllerSceneObject (a template with a `SoundsControllerSceneObject` on its root)
/// and soundsConfigs (a `SoundsConfigs` asset); a missing one fails the composition.
class SoundsInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

private:
    void BindControllers(Engine::Di::Container& container);
    void BindSceneObject(Engine::Di::Container& container);
    void BindConfigs(Engine::Di::Container& container);

    Engine::AssetRef<Engine::Template> _soundsControllerSceneObject;
    Engine::AssetRef<SoundsConfigs> _soundsConfigs;
};

} // namespace Quillmont::PulpBlitz::Game
