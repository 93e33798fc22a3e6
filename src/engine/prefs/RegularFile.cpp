/*
 * Opens a path, checks the type of what was opened, then reads it in chunks to the end. Failures
 * return early with a worded reason, and FileDescriptor closes the file on every way out. The
 * caller's bytes are assigned only after the last read succeeds, so a failure partway leaves them
 * as they were.
 */
#include "engine/prefs/RegularFile.h"

#include "engine/prefs/FileDescriptor.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quillmont::Engine {

namespace {

std::string ErrnoText(int code)
{
    return std::generic_category().message(code);
}

// The wording completes "it is ..., not a regular file" in the caller's message.
const char* EntryKind(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO (named pipe)";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    return "of an unknown kind";
}

} // namespace

EFileRead ReadRegularFile(const std::filesystem::path& path, std::string& bytes, std::string& error)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer, forever.
    // O_NOCTTY: a terminal device must not become the game's controlling terminal.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) {
        // Copied at once, because the stat call below can overwrite errno.
        const int code = errno;
        if (code == ENOENT) {
            return EFileRead::MISSING;
        }
        // A socket cannot be opened at all (ENXIO); say what it is rather than only why.
        struct stat info {};
        if (code == ENXIO && ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) {
            error = "it is a socket, not a regular file";
        } else {
            error = "it cannot be opened: " + ErrnoText(code);
        }
        return EFileRead::UNUSABLE;
    }

    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        error = "its type cannot be read: " + ErrnoText(errno);
        return EFileRead::UNUSABLE;
    }
    if (!S_ISREG(info.st_mode)) {
        error = std::string("it is ") + EntryKind(info.st_mode) + ", not a regular file";
        return EFileRead::UNUSABLE;
    }

    std::string text;
    // The size is only a hint to avoid regrowth; the loop reads until end of file, so a file that
    // grows or shrinks meanwhile is still handled.
    if (info.st_size > 0) {
        text.reserve(static_cast<std::size_t>(info.st_size));
    }
    std::array<char, 64 * 1024> buffer{};
    // With full reads, a file of 150000 bytes arrives as 65536, 65536 and 18928, and then a count
    // of 0 ends the loop.
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer.data(), buffer.size());
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                // A signal interrupted the call before any data was read, so repeating it loses
                // nothing.
                continue;
            }
            error = "it cannot be read: " + ErrnoText(errno);
            return EFileRead::UNUSABLE;
        }
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    bytes = std::move(text);
    return EFileRead::READ;
}

} // namespace Quillmont::Engine
