/*
 * Puts an inotify watch on each folder from the root's parent up to `top`, then turns the queued
 * open events into full paths on request. The constructor fills `_watched`, and `TakeOpened` uses
 * it to map an event's descriptor back to its folder.
 */
#include "OutsideRootWatch.h"

#include "ScratchFiles.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace Quillmont::Fuzz {

OutsideRootWatch::OutsideRootWatch(const std::filesystem::path& top, const std::filesystem::path& root)
{
    _inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (_inotify < 0) {
        Fail("inotify is not available, so reads outside the content root cannot be watched");
    }
    const std::filesystem::path topFolder = std::filesystem::absolute(top).lexically_normal();
    std::filesystem::path below = std::filesystem::absolute(root).lexically_normal();
    // For top `/t` and root `/t/a/r` this watches `/t/a` (towards `r`), then `/t` (towards `a`),
    // and stops.
    while (below != topFolder) {
        const std::filesystem::path folder = below.parent_path();
        // The parent of `/` is `/` itself, so without this check a root outside `top` would loop
        // forever.
        if (folder == below) {
            Fail("the content root " + root.string() + " does not lie below " + top.string());
        }
        const int descriptor = ::inotify_add_watch(_inotify, folder.c_str(), IN_OPEN);
        if (descriptor < 0) {
            Fail("cannot watch " + folder.string());
        }
        _watched.push_back({descriptor, folder, below.filename().string()});
        below = folder;
    }
}

OutsideRootWatch::~OutsideRootWatch()
{
    if (_inotify >= 0) {
        ::close(_inotify);
    }
}

std::vector<std::string> OutsideRootWatch::TakeOpened()
{
    std::vector<std::string> opened;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t length = ::read(_inotify, buffer.data(), buffer.size());
        // The descriptor is non-blocking, so an empty queue makes the read fail instead of wait,
        // which ends the drain.
        if (length <= 0) {
            break;
        }
        for (ssize_t at = 0; at < length;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            // `len` counts padding zeros too; building from a char pointer stops at the first
            // zero. An event on the watched folder itself has no name.
            const std::string name = event.len > 0 ? std::string(buffer.data() + at + sizeof event) : std::string();
            at += static_cast<ssize_t>(sizeof event + event.len);
            const int descriptor = event.wd;
            const auto watched = std::find_if(_watched.begin(), _watched.end(),
                [descriptor](const Watched& w) { return w.descriptor == descriptor; });
            if (watched == _watched.end() || (event.mask & IN_OPEN) == 0) {
                continue;
            }
            // Opening the root (or a folder on the way to it) is how a walk of the root begins.
            if ((event.mask & IN_ISDIR) != 0 && !name.empty() && name == watched->towardsRoot) {
                continue;
            }
            opened.push_back((watched->folder / name).string());
        }
    }
    return opened;
}

} // namespace Quillmont::Fuzz
