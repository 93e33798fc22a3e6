#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

/// Opens web addresses in the system's browser. Only a plain `https://` address with a host is
/// opened, and it is handed to `xdg-open` as one argument of a process started without a
/// shell, so an address from outside (a remote setting) cannot run or change a command.
/// Main thread only.
class UrlOpener {
public:
    /// Starts a program from `argv` (program name first, searched on the path) without a shell
    /// and without waiting; false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    UrlOpener() = delete;

    /// Whether `url` is a web address this opener hands out: "https://", then a host, and no
    /// spaces or control characters anywhere.
    [[nodiscard]] static bool IsSafeWebAddress(std::string_view url);
    /// Opens `url`; false when it is not a safe web address or the browser could not be started.
    static bool Open(std::string_view url);
    /// Replaces how programs are started (tests); an empty launcher restores the real one.
    static void SetLauncher(Launcher launcher);
};

} // namespace Quillmont::Engine
