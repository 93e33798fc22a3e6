/*
 * Runs coroutines step by step, from one wait to the next. Start takes over the frame and runs the
 * first step at once; later steps come from Resume, which asks IsDue about each entry's recorded
 * wait, after the updates and again at the end of the frame. Ended and stopped routines both go
 * through Finish. The list owns the entries, while the id map finds those still live.
 */
#include "engine/routine/Scheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>

namespace Quillmont::Engine {

Scheduler* Scheduler::_current = nullptr;

Scheduler::Scheduler(Time& time)
    : _time(time)
{
}

Scheduler::~Scheduler()
{
    for (Hosted& hosted : _routines) {
        if (hosted.entry->root) {
            hosted.entry->root.destroy();
        }
    }
    if (_current == this) {
        _current = nullptr;
    }
}

Scheduler& Scheduler::Current()
{
    assert(_current != nullptr && "No scheduler is running");
    return *_current;
}

RoutineHandle Scheduler::Start(Component& host, Routine routine)
{
    if (!routine.IsValid()) {
        return {};
    }
    if (!host.Owner().ActiveInHierarchy()) {
        spdlog::warn("Routine not started: '{}' ({}) is inactive", host.Owner().Name(), host.TypeName());
        return {};
    }
    auto entry = std::make_unique<Detail::RoutineEntry>();
    entry->id = ++_lastId;
    entry->time = &_time;
    Routine::Handle handle = routine.Release();
    handle.promise().entry = entry.get();
    entry->root = handle;
    entry->leaf = handle;
    Detail::RoutineEntry& ref = *entry;
    // Registered before the first step, because that step may already end the routine, stop it or
    // start others. The reference survives growth of the list, since each entry has its own heap
    // allocation.
    _byId.emplace(ref.id, &ref);
    _routines.push_back({std::move(entry), host.Id()});
    ++host.RoutineCount();
    // Copied before Step, which may finish the routine and free the entry.
    const RoutineHandle result{ref.id};
    Step(ref);
    return result;
}

void Scheduler::Step(Detail::RoutineEntry& entry)
{
    entry.running = true;
    entry.wait = Detail::EWait::NONE;
    entry.leaf.resume();
    entry.running = false;
    if (entry.done || entry.stopped) {
        auto it = std::find_if(_routines.begin(), _routines.end(), [&](const Hosted& h) { return h.entry.get() == &entry; });
        Finish(static_cast<std::size_t>(it - _routines.begin()));
    }
}

void Scheduler::Finish(std::size_t index)
{
    Hosted& hosted = _routines[index];
    Detail::RoutineEntry& entry = *hosted.entry;
    if (!entry.root) {
        return;
    }
    // Emptying root marks the entry as finished before any destructor runs. A nested Finish may
    // then erase it, so nothing after the destroy call touches the entry.
    std::coroutine_handle<> root = std::exchange(entry.root, {});
    entry.done = true;
    _byId.erase(entry.id);
    if (auto* host = static_cast<Component*>(ObjectRegistry::Get().Find(hosted.host))) {
        --host->RoutineCount();
    }
    // Destroying the frame runs destructors of its locals, which may stop other routines.
    root.destroy();
    if (!_resuming) {
        std::erase_if(_routines, [](const Hosted& h) { return !h.entry->root; });
    }
}

void Scheduler::Stop(RoutineHandle handle)
{
    auto found = _byId.find(handle.id);
    if (found == _byId.end()) {
        return;
    }
    Detail::RoutineEntry& entry = *found->second;
    // A frame that is executing cannot be destroyed, so it is only flagged; Step finishes it once
    // resume returns, and IsRunning stays true until then.
    if (entry.running) {
        entry.stopped = true;
        return;
    }
    auto it = std::find_if(_routines.begin(), _routines.end(), [&](const Hosted& h) { return h.entry.get() == &entry; });
    Finish(static_cast<std::size_t>(it - _routines.begin()));
}

void Scheduler::StopAll(Component& host)
{
    // Handles are collected first because Stop can erase from the list and run destructors that
    // stop further routines.
    std::vector<RoutineHandle> hosted;
    for (const Hosted& h : _routines) {
        if (h.host == host.Id() && h.entry->root) {
            hosted.push_back({h.entry->id});
        }
    }
    for (RoutineHandle handle : hosted) {
        Stop(handle);
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const
{
    return _byId.contains(handle.id);
}

bool Scheduler::IsDue(const Detail::RoutineEntry& entry, bool endOfFrame) const
{
    if (!entry.root || entry.running) {
        return false;
    }
    // Tested before the frame count, so this wait can end in the frame it began.
    if (entry.wait == Detail::EWait::END_OF_FRAME) {
        return endOfFrame;
    }
    // With waitFrame 10, the earliest frame that can pass is 11.
    if (endOfFrame || _time.FrameCount() <= entry.waitFrame) {
        return false;
    }
    switch (entry.wait) {
    case Detail::EWait::NEXT_FRAME:
        return true;
    case Detail::EWait::SECONDS:
        // The tolerance absorbs rounding: with resumeAt 1.0, a frame time of 0.9999999999 is due.
        return _time.FrameTime() >= entry.resumeAt - 1e-9;
    case Detail::EWait::UNTIL:
        return !entry.predicate || entry.predicate();
    case Detail::EWait::OPERATION:
        return !entry.operation || entry.operation->IsDone();
    case Detail::EWait::NONE:
    case Detail::EWait::END_OF_FRAME:
        break;
    }
    return false;
}

void Scheduler::Resume(bool endOfFrame)
{
    // Only the outermost pass clears the flag and erases finished entries. While it is set the
    // list never shrinks, so index i stays valid even when a step stops other routines.
    const bool outer = !_resuming;
    _resuming = true;
    // Routines started during the pass are not visited: they already ran their first step.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        Detail::RoutineEntry* entry = _routines[i].entry.get();
        if (IsDue(*entry, endOfFrame)) {
            Step(*entry);
        }
    }
    if (outer) {
        _resuming = false;
        std::erase_if(_routines, [](const Hosted& h) { return !h.entry->root; });
    }
}

void Scheduler::ResumeAfterUpdate()
{
    Resume(false);
}

void Scheduler::ResumeEndOfFrame()
{
    Resume(true);
}

RoutineHandle StartRoutine(Component& host, Routine routine)
{
    return Scheduler::Current().Start(host, std::move(routine));
}

void StopRoutine(RoutineHandle handle)
{
    // Without a current scheduler this does nothing, whereas StartRoutine requires one.
    if (Scheduler* scheduler = Scheduler::TryCurrent()) {
        scheduler->Stop(handle);
    }
}

void StopAllRoutines(Component& host)
{
    if (Scheduler* scheduler = Scheduler::TryCurrent()) {
        scheduler->StopAll(host);
    }
}

} // namespace Quillmont::Engine
