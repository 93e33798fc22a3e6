/*
 * Polls a puppet behaviour and turns a change of its state into an event. `Awake` takes the
 * starting state and each `Update` compares with the last one seen. A state that comes and goes
 * between two updates is therefore not reported.
 */
#include "game/characters/puppet/PuppetCharacterStateChecker.h"

#include "engine/asset/Archive.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"

namespace Quillmont::PulpBlitz::Game {

void PuppetCharacterStateChecker::Visit(Engine::Archive& archive)
{
    archive.Field("puppetMaster", _puppetMaster);
    archive.Field("puppetBehaviour", _puppetBehaviour);
}

void PuppetCharacterStateChecker::Awake()
{
    if (const Engine::PuppetBehaviour* behaviour = _puppetBehaviour.Get()) {
        // Otherwise a behaviour that begins in a state other than `PUPPET` would be reported as a
        // change at the first update.
        _currentState = behaviour->State();
    }
}

void PuppetCharacterStateChecker::Update()
{
    const Engine::PuppetBehaviour* behaviour = _puppetBehaviour.Get();
    if (behaviour == nullptr) {
        return;
    }
    const Engine::EPuppetState state = behaviour->State();
    if (state == _currentState) {
        return;
    }
    // Stored before the event, so listeners that ask `CurrentState` get the new state.
    _currentState = state;
    onStateSwitch.Invoke(state);
}

Engine::PuppetMaster* PuppetCharacterStateChecker::GetPuppetMaster() const
{
    return _puppetMaster.Get();
}

Engine::PuppetBehaviour* PuppetCharacterStateChecker::GetPuppetBehaviour() const
{
    return _puppetBehaviour.Get();
}

} // namespace Quillmont::PulpBlitz::Game
