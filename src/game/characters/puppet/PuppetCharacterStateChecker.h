#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/puppet/EPuppetState.h"
#include "engine/scene/Component.h"

namespace Quillmont::Engine {
class PuppetBehaviour;
class PuppetMaster;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// Watches a puppet's balance state and reports every change, once per rendered frame.
///
/// Content: `puppetMaster`, `puppetBehaviour` (the behaviour whose state is watched).
/// Main thread only.
class PuppetCharacterStateChecker : public Engine::Component {
public:
    /// The behaviour's state changed since the last frame; raised with the new state.
    Engine::Event<Engine::EPuppetState> onStateSwitch;

    void Visit(Engine::Archive& archive) override;

    /// Records the behaviour's state as the starting point.
    void Awake() override;
    /// Compares the behaviour's state with the recorded one and reports a change.
    void Update() override;

    /// The last state seen.
    [[nodiscard]] Engine::EPuppetState CurrentState() const { return _currentState; }
    [[nodiscard]] Engine::PuppetMaster* GetPuppetMaster() const;
    [[nodiscard]] Engine::PuppetBehaviour* GetPuppetBehaviour() const;

private:
    Engine::Ref<Engine::PuppetMaster> _puppetMaster;
    Engine::Ref<Engine::PuppetBehaviour> _puppetBehaviour;
    Engine::EPuppetState _currentState = Engine::EPuppetState::PUPPET;
};

} // namespace Quillmont::PulpBlitz::Game
