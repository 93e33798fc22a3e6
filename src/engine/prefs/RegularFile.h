#pragma once

#include <filesystem>
#include <string>

namespace Quillmont::Engine {

enum class EFileRead {
    READ,     // the whole file is in `bytes`
    MISSING,  // nothing is at the path (or a symbolic link there leads nowhere)
    UNUSABLE, // something is there but it is not a readable regular file; `error` says why
};

/// Reads the regular file at `path` (symbolic links followed) whole into `bytes`. Anything else
/// at the path (a directory, a FIFO, a socket, a device) is refused without reading a byte and
/// without waiting: the path is opened non-blocking and its type is checked on the open
/// descriptor, so nothing can be swapped in between the check and the read.
[[nodiscard]] EFileRead ReadRegularFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

} // namespace Quillmont::Engine
