#include "sdk/threading/SdkWorker.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <vector>

namespace Quillmont::Sdk {

SdkWorker::SdkWorker()
    : _thread([this] { Run(); })
{
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
        runtime->GetLoop().AddSystem(*this);
        _inLoop = true;
        _now = runtime->GetTime().UnscaledTime();
    }
}

SdkWorker::~SdkWorker()
{
    if (_inLoop) {
        if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
            runtime->GetLoop().RemoveSystem(*this);
        }
    }
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

void SdkWorker::Post(double delaySeconds, Job job)
{
    {
        std::lock_guard lock(_mutex);
        _jobs.emplace(Key{_now + std::max(0.0, delaySeconds), ++_sequence}, std::move(job));
    }
    _wake.notify_all();
}

void SdkWorker::PostToMainThread(double delaySeconds, Job job)
{
    std::lock_guard lock(_mutex);
    _mainJobs.emplace(Key{_now + std::max(0.0, delaySeconds), ++_sequence}, std::move(job));
}

double SdkWorker::Now() const
{
    std::lock_guard lock(_mutex);
    return _now;
}

void SdkWorker::PollEvents()
{
    AdvanceTo(Engine::Runtime::Current().GetTime().UnscaledTime());
}

void SdkWorker::AdvanceTo(double now)
{
    {
        std::unique_lock lock(_mutex);
        _now = std::max(_now, now);
        if (!_jobs.empty() && _jobs.begin()->first.first <= _now) {
            _advancing = true;
            _wake.notify_all();
            _idle.wait(lock, [this] { return !_advancing; });
        }
    }
    // Main-thread work, oldest first; work it posts waits for a later frame.
    std::vector<Job> due;
    {
        std::lock_guard lock(_mutex);
        while (!_mainJobs.empty() && _mainJobs.begin()->first.first <= _now) {
            due.push_back(std::move(_mainJobs.begin()->second));
            _mainJobs.erase(_mainJobs.begin());
        }
    }
    for (Job& job : due) {
        job();
    }
}

void SdkWorker::Run()
{
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || _advancing; });
        if (_stop) {
            _advancing = false;
            _idle.notify_all();
            return;
        }
        if (_jobs.empty() || _jobs.begin()->first.first > _now) {
            _advancing = false;
            _idle.notify_all();
            continue;
        }
        Job job = std::move(_jobs.begin()->second);
        _jobs.erase(_jobs.begin());
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace Quillmont::Sdk
