/*
 * Keeps a list of references to enabled puppets and steps them from the player loop. Construction
 * joins the loop, claims the single current slot and collects puppets that are already running;
 * later ones arrive through Register. Each frame PollEvents drops dead references and restores
 * poses, then PuppetLateStep works through a copy of the list.
 */
#include "engine/puppet/PuppetSystem.h"

#include "engine/puppet/PuppetMaster.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/FrameProfiler.h"

#include <algorithm>
#include <cassert>

namespace Quillmont::Engine {

PuppetSystem* PuppetSystem::_current = nullptr;

PuppetSystem::PuppetSystem()
    : PuppetSystem(Runtime::Current().GetLoop())
{
}

PuppetSystem::PuppetSystem(PlayerLoop& loop)
    : _loop(&loop)
{
    assert(_current == nullptr && "Only one puppet system at a time");
    _current = this;
    _loop->AddSystem(*this);
    if (World* world = World::TryCurrent()) {
        world->VisitActiveObjects([this](SceneObject& object) {
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                auto* master = dynamic_cast<PuppetMaster*>(&object.GetComponentAt(i));
                // A puppet that has not awoken yet is left out; it registers itself when it is
                // enabled.
                if (master != nullptr && master->IsActiveAndEnabled() && master->HasAwoken()) {
                    Register(*master);
                }
            }
            return false;
        });
    }
}

PuppetSystem::~PuppetSystem()
{
    _loop->RemoveSystem(*this);
    if (_current == this) {
        _current = nullptr;
    }
}

PuppetSystem& PuppetSystem::Current()
{
    assert(_current != nullptr && "No puppet system is running");
    return *_current;
}

void PuppetSystem::Register(PuppetMaster& master)
{
    const Ref<PuppetMaster> ref(master);
    // Registering twice has no effect, so a puppet found by the constructor's scan is never
    // stepped twice in a frame.
    if (std::find(_masters.begin(), _masters.end(), ref) == _masters.end()) {
        _masters.push_back(ref);
    }
}

void PuppetSystem::Unregister(PuppetMaster& master)
{
    std::erase(_masters, Ref<PuppetMaster>(master));
}

std::size_t PuppetSystem::PuppetCount() const
{
    // Destroyed puppets stay in the list until the next PollEvents, so only valid references
    // count.
    return static_cast<std::size_t>(std::count_if(_masters.begin(), _masters.end(), [](const Ref<PuppetMaster>& m) { return m.IsValid(); }));
}

void PuppetSystem::PollEvents()
{
    const ProfileScope profile(EProfileSection::RAGDOLLS);
    // Purging first is what lets the loop below dereference each entry without a null check.
    std::erase_if(_masters, [](const Ref<PuppetMaster>& m) { return !m.IsValid(); });
    for (const Ref<PuppetMaster>& ref : _masters) {
        ref->RestoreAnimatedPose();
    }
}

void PuppetSystem::PuppetLateStep()
{
    const ProfileScope profile(EProfileSection::RAGDOLLS);
    // A callback may enable or disable puppets: work on the list as it was when the step began.
    const std::vector<Ref<PuppetMaster>> masters = _masters;
    for (const Ref<PuppetMaster>& ref : masters) {
        if (PuppetMaster* master = ref.Get(); master != nullptr && master->IsActiveAndEnabled()) {
            master->LateStep();
        }
    }
    // A second pass, so callbacks start only after every puppet's late step. Validity is tested
    // again because an earlier callback may have destroyed or disabled a puppet in the copy.
    for (const Ref<PuppetMaster>& ref : masters) {
        if (PuppetMaster* master = ref.Get(); master != nullptr && master->IsActiveAndEnabled()) {
            master->RunPostLateCallbacks();
        }
    }
}

} // namespace Quillmont::Engine
