/*
 * Answers HTTP requests from a background thread over plain POSIX sockets. The constructor binds
 * and listens before it starts the thread, so the URL can be used as soon as the object exists.
 * The thread accepts a connection, reads up to the blank line that ends the headers, copies the
 * scripted answer and sends it after the delay. The test sets that answer and reads the last head
 * under the mutex the thread also takes, and an atomic flag tells the thread to end.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace Quillmont::Testing {

/// A one-route HTTP server on 127.0.0.1 (a free port) for tests of code that fetches: every
/// request gets the scripted status and body, after the scripted delay. It serves one
/// connection at a time, keeps the last request's head, and stops within a poll interval when
/// destroyed, a delay included.
class LoopbackHttpServer {
public:
    LoopbackHttpServer()
    {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (_socket < 0) {
            throw std::runtime_error("no socket");
        }
        const int yes = 1;
        ::setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        // The destructor does not run when the constructor throws, so a failure here has to close
        // the socket itself.
        if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(_socket, 4) != 0) {
            ::close(_socket);
            throw std::runtime_error("cannot listen on the loopback address");
        }
        // Port 0 left the choice to the system, so the real port is known only after the bind and
        // is read back here.
        socklen_t length = sizeof(address);
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, because the thread reads `_socket` without the lock.
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer()
    {
        // The flag must be set before the join, or the loop would not end; the socket is closed
        // after it, when the thread no longer polls it.
        _stop = true;
        _thread.join();
        ::close(_socket);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// What every following request gets.
    void Answer(int status, std::string body, std::chrono::milliseconds delay = std::chrono::milliseconds(0))
    {
        std::lock_guard lock(_mutex);
        _status = status;
        _body = std::move(body);
        _delay = delay;
    }
    [[nodiscard]] std::string Url(const std::string& path = "/remote-settings") const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    /// The head (request line and headers) of the last request.
    [[nodiscard]] std::string LastRequest() const
    {
        std::lock_guard lock(_mutex);
        return _lastRequest;
    }

private:
    void Serve()
    {
        while (!_stop) {
            pollfd waiting{_socket, POLLIN, 0};
            // Waits at most 20 ms, so that the stop flag is checked again even when no client
            // connects.
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            const int client = ::accept(_socket, nullptr, nullptr);
            if (client < 0) {
                continue;
            }
            Respond(client);
            ::close(client);
        }
    }
    void Respond(int client)
    {
        std::string head;
        char buffer[1024];
        // The head may arrive in several pieces, so the blank line is sought in all the text
        // gathered so far, up to about 64 KiB.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 64 * 1024) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 1000) <= 0) {
                return;
            }
            const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                return;
            }
            head.append(buffer, static_cast<std::size_t>(got));
        }
        int status = 0;
        std::string body;
        std::chrono::milliseconds delay{0};
        {
            // Copies the answer so that the lock is not held through the delay; an `Answer` call
            // made meanwhile counts from the next request.
            std::lock_guard lock(_mutex);
            _lastRequest = head;
            status = _status;
            body = _body;
            delay = _delay;
        }
        const auto until = std::chrono::steady_clock::now() + delay;
        while (!_stop && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const std::string response = "HTTP/1.1 " + std::to_string(status) + " Scripted\r\nContent-Type: application/json\r\n"
            + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }

    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stop = false;
    mutable std::mutex _mutex;
    int _status = 200;
    std::string _body = "{}";
    std::chrono::milliseconds _delay{0};
    std::string _lastRequest;
    std::thread _thread;
};

} // namespace Quillmont::Testing
