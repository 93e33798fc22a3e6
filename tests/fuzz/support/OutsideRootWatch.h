#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quillmont::Fuzz {

/// Notices files opened next to a content root: watches the root's parent and the folders
/// above it, up to and including `top`, and reports every file or folder opened directly in
/// one of them, except the folders on the way down to the root. Nothing under the root itself
/// is reported. A loader that honours the root opens nothing here; one that follows ".." or
/// an absolute path out of it does (canary files placed in these folders make such an escape
/// succeed, so it cannot hide behind a missing file). Linux inotify; main thread.
class OutsideRootWatch {
public:
    /// `root` must lie below `top`; both exist. Aborts when the watch cannot be set up.
    OutsideRootWatch(const std::filesystem::path& top, const std::filesystem::path& root);
    ~OutsideRootWatch();
    OutsideRootWatch(const OutsideRootWatch&) = delete;
    OutsideRootWatch& operator=(const OutsideRootWatch&) = delete;

    /// What was opened outside the root since the last call, as full paths (empty: nothing).
    [[nodiscard]] std::vector<std::string> TakeOpened();

private:
    struct Watched {
        int descriptor;
        std::filesystem::path folder;
        /// The child folder that leads to the root, which may be opened.
        std::string towardsRoot;
    };

    int _inotify = -1;
    std::vector<Watched> _watched;
};

} // namespace Quillmont::Fuzz
