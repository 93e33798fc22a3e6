#pragma once

#include "engine/object/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace Quillmont::Tools {

/// A multicast callback that may be raised from any thread, for notifications that outside
/// services deliver on threads of their own. Subscribing and raising may happen on different
/// threads at once: the handler list is copied under a lock and the handlers run outside it, in
/// subscription order, on the raising thread. Handlers whose owner (a `Lifetime`) was freed are
/// skipped. An owner must stop the raising threads before it is freed: a handler already running
/// when its owner goes is not waited for.
template <class... Args>
class ConcurrentEvent {
public:
    using Callback = std::function<void(Args...)>;
    using Token = std::uint64_t;

    ConcurrentEvent() = default;
    ConcurrentEvent(const ConcurrentEvent&) = delete;
    ConcurrentEvent& operator=(const ConcurrentEvent&) = delete;

    /// Subscribes `owner->method`; removing the same pair first keeps it from running twice.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method> && std::is_base_of_v<Engine::Lifetime, Owner>
    Token Add(Owner* owner, Method method)
    {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Subscribes `callback`, skipped once `owner` is freed; an empty callback is not kept (0).
    template <class Owner>
        requires std::is_base_of_v<Engine::Lifetime, Owner>
    Token Add(Owner* owner, Callback callback)
    {
        if (!callback) {
            return 0;
        }
        std::lock_guard lock(_mutex);
        const Token token = ++_lastToken;
        auto handlers = std::make_shared<std::vector<Handler>>(_handlers ? *_handlers : std::vector<Handler>{});
        handlers->push_back({std::move(callback), owner->LifeToken(), token});
        _handlers = std::move(handlers);
        return token;
    }

    /// Ends the subscription `token` names; 0 or unknown is a no-op.
    void Remove(Token token)
    {
        std::lock_guard lock(_mutex);
        if (token == 0 || !_handlers) {
            return;
        }
        auto handlers = std::make_shared<std::vector<Handler>>();
        for (const Handler& handler : *_handlers) {
            if (handler.token != token) {
                handlers->push_back(handler);
            }
        }
        _handlers = std::move(handlers);
    }

    void Clear()
    {
        std::lock_guard lock(_mutex);
        _handlers.reset();
    }

    [[nodiscard]] bool HasSubscribers() const
    {
        std::lock_guard lock(_mutex);
        return _handlers && !_handlers->empty();
    }

    void Invoke(Args... args) const
    {
        std::shared_ptr<const std::vector<Handler>> snapshot;
        {
            std::lock_guard lock(_mutex);
            snapshot = _handlers;
        }
        if (!snapshot) {
            return;
        }
        for (const Handler& handler : *snapshot) {
            if (!handler.owner.expired()) {
                handler.call(args...);
            }
        }
    }

private:
    struct Handler {
        Callback call;
        std::weak_ptr<const void> owner;
        Token token = 0;
    };

    mutable std::mutex _mutex;
    std::shared_ptr<const std::vector<Handler>> _handlers;
    Token _lastToken = 0;
};

} // namespace Quillmont::Tools
