/*
 * Routes log messages through spdlog's default logger to the console, an optional file and the
 * `onMessage` handlers. A sink on that logger turns each record into a typed message: on the main
 * thread it is raised at once, on other threads it is queued until `DispatchPending` runs on the
 * main one. Messages logged by a handler wait in a second queue until that handler returns. One
 * shared state holds the queues and sinks, with separate mutexes for pending messages and for
 * changes to the sinks.
 */
#include "engine/log/PlatformLog.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace Quillmont::Engine {
namespace {

// A message logged by an onMessage handler is one level deep; one logged while handling that
// one would be two. Only the first level is raised.
constexpr int MaxNestingDepth = 1;

struct Message {
    std::string condition;
    ELogType type = ELogType::LOG;
    // 0 for a message logged outside any handler, 1 for one logged while a depth 0 message is
    // being raised.
    int depth = 0;
};

class NotificationSink;

struct State {
    // The default id matches no running thread, so every message is queued until a main thread is
    // set.
    std::atomic<std::thread::id> mainThread{};
    std::atomic<std::uint64_t> dropped{0};

    std::mutex pendingMutex;
    std::vector<Message> pending; // logged on other threads, waiting for DispatchPending

    std::mutex installMutex;
    std::shared_ptr<NotificationSink> sink;
    std::shared_ptr<spdlog::sinks::sink> file; // records every level, whatever the console's
    bool consoleInstalled = false;
    // Kept here so that a level chosen before `Install` still applies to the console built there.
    spdlog::level::level_enum consoleLevel = spdlog::level::trace;

    // Main thread only.
    bool raising = false;
    // Depth of the message being raised now.
    int depth = 0;
    std::deque<Message> nested;
};

State& GetState()
{
    static State state;
    return state;
}

// The exact type of the message PlatformLog::Log is writing on this thread; the sink reads it
// because spdlog levels cannot tell ERROR, ASSERT and EXCEPTION apart.
thread_local std::optional<ELogType> t_pendingType;

class ScopedPendingType {
public:
    explicit ScopedPendingType(ELogType type)
        : _previous(std::exchange(t_pendingType, type))
    {
    }
    // Clears the type even if no sink consumed it, so that a later direct spdlog call on this
    // thread does not pick it up.
    ~ScopedPendingType() { t_pendingType = _previous; }
    ScopedPendingType(const ScopedPendingType&) = delete;
    ScopedPendingType& operator=(const ScopedPendingType&) = delete;

private:
    std::optional<ELogType> _previous;
};

spdlog::level::level_enum LevelFor(ELogType type)
{
    switch (type) {
    case ELogType::LOG:
        return spdlog::level::info;
    case ELogType::WARNING:
        return spdlog::level::warn;
    case ELogType::ERROR:
    case ELogType::ASSERT:
    case ELogType::EXCEPTION:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

// Used for messages logged straight through spdlog, which carry no exact type.
ELogType TypeFor(spdlog::level::level_enum level)
{
    switch (level) {
    case spdlog::level::warn:
        return ELogType::WARNING;
    case spdlog::level::err:
    case spdlog::level::critical:
        return ELogType::ERROR;
    default:
        return ELogType::LOG;
    }
}

class RaisingScope {
public:
    explicit RaisingScope(State& state)
        : _state(state)
    {
        _state.raising = true;
    }
    // Runs on exceptions too. If `raising` stayed set, later main-thread messages would pile up in
    // `nested` with nobody to raise them.
    ~RaisingScope()
    {
        _state.raising = false;
        _state.depth = 0;
        _state.nested.clear();
    }
    RaisingScope(const RaisingScope&) = delete;
    RaisingScope& operator=(const RaisingScope&) = delete;

private:
    State& _state;
};

void Raise(const Message& message)
{
    static const std::string noStackTrace;
    try {
        PlatformLog::onMessage.Invoke(message.condition, noStackTrace, message.type);
    } catch (const std::exception& e) {
        // Logged like any other message, so it is itself subject to the nesting limit.
        spdlog::error("A log message handler threw: {}", e.what());
    } catch (...) {
        spdlog::error("A log message handler threw an unknown exception");
    }
}

/// Raises `first`, then every message its handlers logged, in order. Main thread only.
void RaiseWithNested(State& state, Message first)
{
    const RaisingScope scope(state);
    Raise(first);
    while (!state.nested.empty()) {
        const Message next = std::move(state.nested.front());
        state.nested.pop_front();
        // If a handler logs B while A (depth 0) is raised, B is queued at depth 1. Anything logged
        // while B is raised is dropped, so a handler that logs on every message cannot loop
        // forever.
        state.depth = next.depth;
        Raise(next);
    }
}

void Publish(ELogType type, std::string text)
{
    State& state = GetState();
    if (std::this_thread::get_id() != state.mainThread.load()) {
        const std::lock_guard lock(state.pendingMutex);
        // When the queue is full the newest message is lost and counted; those already waiting are
        // kept.
        if (state.pending.size() >= PlatformLog::MaxPendingMessages) {
            ++state.dropped;
            return;
        }
        state.pending.push_back(Message{std::move(text), type, 0});
        return;
    }
    if (state.raising) {
        if (state.depth >= MaxNestingDepth) {
            ++state.dropped;
            return;
        }
        state.nested.push_back(Message{std::move(text), type, state.depth + 1});
        return;
    }
    RaiseWithNested(state, Message{std::move(text), type, 0});
}

/// Feeds every message of the logger it is attached to into `onMessage`. It holds no lock
/// while raising, so handlers may log.
class NotificationSink final : public spdlog::sinks::sink {
public:
    void log(const spdlog::details::log_msg& msg) override
    {
        // Taken and cleared before raising, so that a handler calling spdlog directly does not
        // inherit this type.
        std::optional<ELogType> type = std::exchange(t_pendingType, std::nullopt);
        // A level that disagrees means the type belongs to another message. A pending ASSERT is
        // accepted for a record at err, but a record at info becomes LOG.
        if (!type || LevelFor(*type) != msg.level) {
            type = TypeFor(msg.level);
        }
        // The payload is only a view, and the message may be queued beyond this call, so the text
        // is copied.
        Publish(*type, std::string(msg.payload.data(), msg.payload.size()));
    }
    void flush() override {}
    void set_pattern(const std::string&) override {}
    void set_formatter(std::unique_ptr<spdlog::formatter>) override {}
};

bool HasSink(const spdlog::logger& logger, const std::shared_ptr<NotificationSink>& sink)
{
    const auto& sinks = logger.sinks();
    return std::find(sinks.begin(), sinks.end(), sink) != sinks.end();
}

} // namespace

void PlatformLog::Install()
{
    State& state = GetState();
    const std::lock_guard lock(state.installMutex);
    SetMainThread();
    if (!state.sink) {
        state.sink = std::make_shared<NotificationSink>();
    }
    const std::shared_ptr<spdlog::logger> current = spdlog::default_logger();
    // Makes repeated calls harmless: the sink is never added twice to the same logger.
    if (current && HasSink(*current, state.sink)) {
        return;
    }
    if (state.consoleInstalled && current) {
        // Someone replaced the default logger after us: keep their sinks, add ours.
        current->sinks().push_back(state.sink);
        return;
    }
    // spdlog's stock default logger prints on stdout; a headless run prints its summary there.
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(state.consoleLevel);
    auto logger = std::make_shared<spdlog::logger>(std::string(), spdlog::sinks_init_list{console, state.sink});
    // The logger lets everything through and the console filters for itself, so handlers still
    // receive what the console hides.
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::err);
    spdlog::set_default_logger(std::move(logger));
    state.consoleInstalled = true;
}

void PlatformLog::SetMainThread()
{
    GetState().mainThread.store(std::this_thread::get_id());
}

bool PlatformLog::IsMainThread()
{
    return std::this_thread::get_id() == GetState().mainThread.load();
}

void PlatformLog::Log(ELogType type, std::string_view text)
{
    spdlog::logger* logger = spdlog::default_logger_raw();
    if (logger == nullptr) {
        return;
    }
    // The type travels in a thread-local, so it reaches the sink only if the sink runs on this
    // thread; otherwise the sink derives one from the level.
    const ScopedPendingType scope(type);
    logger->log(LevelFor(type), spdlog::string_view_t(text.data(), text.size()));
}

void PlatformLog::DispatchPending()
{
    State& state = GetState();
    // A call from inside a handler must stop here: a second `RaisingScope` would clear the nested
    // messages and flags of the outer one when it ended.
    if (!IsMainThread() || state.raising) {
        return;
    }
    std::vector<Message> batch;
    {
        const std::lock_guard lock(state.pendingMutex);
        // Swapping keeps the lock short, so other threads can go on logging while handlers run.
        batch.swap(state.pending);
    }
    // Messages other threads log from here on wait for the next frame.
    for (Message& message : batch) {
        // Each message gets its own scope, so what its handlers log is raised before the next one
        // in the batch.
        RaiseWithNested(state, std::move(message));
    }
}

bool PlatformLog::SetMinimumLevel(std::string_view levelName)
{
    static constexpr std::array<std::pair<std::string_view, spdlog::level::level_enum>, 6> names{{
        {"trace", spdlog::level::trace},
        {"debug", spdlog::level::debug},
        {"info", spdlog::level::info},
        {"warn", spdlog::level::warn},
        {"error", spdlog::level::err},
        {"off", spdlog::level::off},
    }};
    const auto found = std::find_if(
        names.begin(), names.end(), [levelName](const auto& entry) { return entry.first == levelName; });
    // Names match exactly, including case; an unknown one changes nothing.
    if (found == names.end()) {
        return false;
    }
    State& state = GetState();
    const std::lock_guard lock(state.installMutex);
    state.consoleLevel = found->second;
    if (spdlog::logger* logger = spdlog::default_logger_raw()) {
        for (const std::shared_ptr<spdlog::sinks::sink>& sink : logger->sinks()) {
            // The notification and file sinks keep their levels, so "off" silences the console
            // while handlers and the file still get every message.
            if (sink != state.sink && sink != state.file) {
                sink->set_level(found->second);
            }
        }
    }
    return true;
}

namespace {

// The caller must hold `installMutex`.
void DetachFile(State& state)
{
    if (!state.file) {
        return;
    }
    state.file->flush();
    if (spdlog::logger* logger = spdlog::default_logger_raw()) {
        auto& sinks = logger->sinks();
        // Erases nothing if the default logger was replaced and lacks this sink.
        sinks.erase(std::remove(sinks.begin(), sinks.end(), state.file), sinks.end());
    }
    state.file.reset();
}

} // namespace

bool PlatformLog::OpenFile(const std::filesystem::path& file, std::string& error)
{
    State& state = GetState();
    const std::lock_guard lock(state.installMutex);
    // The old file goes first, so there are never two file sinks; if opening fails below, none is
    // left.
    DetachFile(state);
    spdlog::logger* logger = spdlog::default_logger_raw();
    if (logger == nullptr) {
        error = "no logger is installed";
        return false;
    }
    // Readable by the player alone, like the preferences beside it.
    spdlog::file_event_handlers handlers;
    // Runs at every open, so files started by a rotation get the same mode.
    handlers.after_open = [](const spdlog::filename_t&, std::FILE* stream) { ::fchmod(::fileno(stream), S_IRUSR | S_IWUSR); };
    try {
        // The constructor opens the file and throws if it cannot, which leaves `state.file` null.
        state.file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            file.string(), LogFileMaxBytes, LogFileBackups, /*rotate_on_open=*/true, handlers);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    state.file->set_level(spdlog::level::trace);
    logger->sinks().push_back(state.file);
    return true;
}

void PlatformLog::CloseFile()
{
    State& state = GetState();
    const std::lock_guard lock(state.installMutex);
    DetachFile(state);
}

// Counts both losses: a full pending queue and messages nested too deeply.
std::uint64_t PlatformLog::DroppedCount()
{
    return GetState().dropped.load();
}

} // namespace Quillmont::Engine
