#pragma once

#include <unistd.h>

namespace Quillmont::Engine {

/// Owns one open POSIX file descriptor and closes it when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor()
    {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int Get() const { return _fd; }
    [[nodiscard]] bool IsOpen() const { return _fd >= 0; }
    /// Closes now and reports the result: on some file systems close() is where a deferred
    /// write error shows up.
    bool Close()
    {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

} // namespace Quillmont::Engine
