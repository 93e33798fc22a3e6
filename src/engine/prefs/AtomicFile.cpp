#include "engine/prefs/AtomicFile.h"

#include "engine/prefs/FileDescriptor.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Quillmont::Engine {

namespace {

bool Fail(std::string& error, std::string_view step, const std::filesystem::path& path)
{
    const int code = errno;
    error = std::string(step) + " '" + path.string() + "': " + std::generic_category().message(code);
    return false;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error)
{
    std::filesystem::path temp = path;
    temp += ".tmp";

    {
        FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (!file.IsOpen()) {
            return Fail(error, "creating", temp);
        }
        // Without the fsync the rename can reach the disk before the data does, and a power
        // loss would leave an empty file under the real name.
        const bool written = WriteAll(file.Get(), bytes) || Fail(error, "writing", temp);
        const bool flushed = written && (::fsync(file.Get()) == 0 || Fail(error, "flushing", temp));
        const bool closed = flushed && (file.Close() || Fail(error, "closing", temp));
        if (!closed) {
            ::unlink(temp.c_str());
            return false;
        }
    }

    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Fail(error, "renaming over", path);
        ::unlink(temp.c_str());
        return false;
    }

    // The rename lives in the directory entry; flush the directory so it survives a power loss.
    std::filesystem::path directory = path.parent_path();
    if (directory.empty()) {
        directory = ".";
    }
    FileDescriptor directoryFile(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directoryFile.IsOpen()) {
        return Fail(error, "opening directory", directory);
    }
    if (::fsync(directoryFile.Get()) != 0) {
        return Fail(error, "flushing directory", directory);
    }
    return true;
}

} // namespace Quillmont::Engine
