#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace Quillmont::Engine {

/// Names one handler of one event; 0 is "none".
using EventToken = std::uint64_t;

namespace Detail {
/// What a connection needs of its event, whatever the event's arguments.
class EventCore {
public:
    virtual ~EventCore() = default;
    /// Drops the handler `token` names; absent is a no-op.
    virtual void Disconnect(EventToken token) = 0;
    [[nodiscard]] virtual bool Holds(EventToken token) const = 0;
};
} // namespace Detail

/// One subscription to an `Event`, ended when the connection is destroyed, reset or
/// disconnected. It holds the event weakly: destroying the event first is safe, and the
/// connection then reads as disconnected. Move-only. Main thread only.
class EventConnection {
public:
    EventConnection() = default;
    EventConnection(std::weak_ptr<Detail::EventCore> event, EventToken token)
        : _event(std::move(event))
        , _token(token)
    {
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    EventConnection(EventConnection&& other) noexcept
        : _event(std::move(other._event))
        , _token(std::exchange(other._token, 0))
    {
    }
    EventConnection& operator=(EventConnection&& other) noexcept
    {
        if (this != &other) {
            Disconnect();
            _event = std::move(other._event);
            _token = std::exchange(other._token, 0);
        }
        return *this;
    }
    ~EventConnection() { Disconnect(); }

    /// Ends the subscription; a no-op when it has ended already or its event is gone.
    void Disconnect()
    {
        if (const std::shared_ptr<Detail::EventCore> event = _event.lock()) {
            event->Disconnect(_token);
        }
        _event.reset();
        _token = 0;
    }

    /// The event still exists and still holds this handler.
    [[nodiscard]] bool IsConnected() const
    {
        const std::shared_ptr<Detail::EventCore> event = _event.lock();
        return event && event->Holds(_token);
    }
    /// The event this connection was made on has been destroyed (or there never was one).
    [[nodiscard]] bool IsEventGone() const { return _event.expired(); }

private:
    std::weak_ptr<Detail::EventCore> _event;
    EventToken _token = 0;
};

} // namespace Quillmont::Engine
