#pragma once

#include "engine/di/Installer.h"
#include "engine/object/Ref.h"

namespace Quillmont::PulpBlitz::Game {

class GameController;
class LevelsController;
class SlowMoManager;

/// The game scene's level loop: the game controller and the levels controller placed in the
/// scene (content fields "gameController", "levelsController"), and the stored progress. A scene
/// without either is a composition error. The slow-motion manager ("slowMoManager") is the one
/// placed in the scene, or a new one on its own object when the scene places none.
///
/// Later services join in its empty steps: the developer
/// panel in `BindCheats` and the game analytics controller in `BindAnalytics` (bound by the
/// `IGameAnalyticsEvents` hook the game controller already asks for).
class GameSceneInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

protected:
    virtual void BindGame(Engine::Di::Container& container);
    virtual void BindLevels(Engine::Di::Container& container);
    virtual void BindCheats(Engine::Di::Container& container);
    virtual void BindAnalytics(Engine::Di::Container& container);

private:
    Engine::Ref<GameController> _gameController;
    Engine::Ref<LevelsController> _levelsController;
    Engine::Ref<SlowMoManager> _slowMoManager;
};

} // namespace Quillmont::PulpBlitz::Game
