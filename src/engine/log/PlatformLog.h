#pragma once

#include "engine/log/CompositeFormat.h"
#include "engine/log/ELogType.h"
#include "engine/object/Event.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Quillmont::Engine {

/// The device log: every diagnostic line of the engine and the game ends here. Output goes to
/// spdlog's default logger (the console, on stderr so that stdout stays free for a run's
/// summary, and the log file once one is open), and every message that logger receives, including engine code calling
/// `spdlog::warn(...)` directly, is re-published through `onMessage` on the main thread.
///
/// Threads: `Log` and `LogFormat` may be called from any thread. A message logged on the main
/// thread is raised at once, inside the call; one from another thread is queued and raised by
/// the next `DispatchPending` (once a frame), to the subscribers present then. Nothing logged
/// before a handler subscribed is replayed to it.
///
/// Re-entrancy: a message logged by an `onMessage` handler is raised after the current one has
/// reached every handler. Messages logged while handling such a nested message are printed but
/// not raised (counted by `DroppedCount`), so a handler that logs for every message it gets
/// cannot loop forever.
class PlatformLog {
public:
    PlatformLog() = delete;

    /// (condition = the message text, stackTrace = empty as no trace is captured, type).
    /// Subscribe on the main thread only. Constant-initialised, so it is usable from any
    /// static initialiser.
    static inline constinit Event<const std::string&, const std::string&, ELogType> onMessage;

    /// Most messages from other threads kept for the next `DispatchPending`; further ones are
    /// printed but not raised, and counted by `DroppedCount`.
    static constexpr std::size_t MaxPendingMessages = 4096;

    /// Sets up the output: the console sink on stderr, and the sink that feeds `onMessage`, on
    /// spdlog's default logger; records the calling thread as the main thread. Call once at
    /// start-up, on the main thread, before other threads log; further calls only re-record
    /// the main thread (and re-attach the notification sink if the default logger was
    /// replaced). Until it runs, messages reach the console only.
    static void Install();

    /// Records the calling thread as the main thread (the one `onMessage` is raised on).
    static void SetMainThread();
    /// True on the thread recorded by `SetMainThread`. Any thread.
    [[nodiscard]] static bool IsMainThread();

    /// Writes `text` unaltered at the severity of `type` (LOG as info, WARNING as warn, ERROR,
    /// ASSERT and EXCEPTION as error). Any thread.
    static void Log(ELogType type, std::string_view text);

    /// Writes `format` with its "{0}", "{1}"... replaced by `args` (see `FormatComposite`).
    template <class... Args>
    static void LogFormat(ELogType type, std::string_view format, const Args&... args)
    {
        Log(type, FormatComposite(format, args...));
    }

    /// Raises `onMessage` for the messages other threads logged since the last call, in the
    /// order they were logged. Called once a frame by the frame loop; main thread only (a call
    /// from another thread, or from inside an `onMessage` handler, does nothing).
    static void DispatchPending();

    /// Sets the least severe level the console prints, by its command-line name: "trace",
    /// "debug", "info", "warn", "error" or "off". `onMessage` and the log file still receive
    /// every message. Returns false, changing nothing, for any other name. Call after
    /// `Install`, on the main thread; sinks added to the default logger later keep their own
    /// level.
    [[nodiscard]] static bool SetMinimumLevel(std::string_view levelName);

    /// Size at which the log file is rotated, and how many earlier files are kept beside it.
    static constexpr std::size_t LogFileMaxBytes = 8 * 1024 * 1024;
    static constexpr std::size_t LogFileBackups = 2;

    /// Also writes every message, whatever the console's level, to `file` (its folder made when
    /// missing). Each call starts the file afresh: the file already there is kept as
    /// "<name>.1<ext>" (that one as ".2", and so on up to `LogFileBackups`), and a file that
    /// reaches `LogFileMaxBytes` is rotated the same way, so the log files never grow without
    /// bound. Replaces the file of an earlier call. Returns false, with the reason in `error`,
    /// when the file cannot be made; the console then goes on alone. Call after `Install`,
    /// while no other thread logs.
    [[nodiscard]] static bool OpenFile(const std::filesystem::path& file, std::string& error);
    /// Flushes and closes the file of `OpenFile`, if one is open. Same thread rule.
    static void CloseFile();

    /// Messages printed but not raised: over the nesting limit, or over the queue limit.
    [[nodiscard]] static std::uint64_t DroppedCount();
};

} // namespace Quillmont::Engine
