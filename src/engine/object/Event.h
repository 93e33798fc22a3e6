#pragma once

#include "engine/object/Lifetime.h"
#include "engine/object/Object.h"
#include "engine/object/ObjectRegistry.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Quillmont::Engine {

/// Names a lambda subscription so that it can be removed; 0 is "none".
using EventToken = std::uint64_t;

/// A multicast callback. Handlers run in subscription order; a handler added twice runs twice.
/// Member handlers are identified by (owner, method), so "remove, then add" keeps exactly one;
/// lambdas are removed by the token `Add` returns. `Invoke` calls the handlers present when it
/// starts (added ones wait for the next invoke, removed ones still run), and skips handlers whose
/// owner has been freed. Owners are `Object`s or `Lifetime`s, so that freeing is visible.
/// Main thread only.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method)
    {
        Handler handler = MakeHandler(owner, method);
        handler.call = [owner, method](Args... args) { (owner->*method)(args...); };
        Modify([&](std::vector<Handler>& list) { list.push_back(std::move(handler)); });
    }

    /// Removes the most recent subscription of `(owner, method)`; absent is a no-op.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method)
    {
        const Handler key = MakeHandler(owner, method);
        RemoveLast([&](const Handler& h) { return h.token == 0 && h.SameMember(key); });
    }

    /// Subscribes a free callback; keep the token to remove it. An empty callback is not kept
    /// (the token is 0).
    EventToken Add(Callback callback)
    {
        if (!callback) {
            return 0;
        }
        Handler handler;
        handler.token = ++_lastToken;
        handler.call = std::move(callback);
        const EventToken token = handler.token;
        Modify([&](std::vector<Handler>& list) { list.push_back(std::move(handler)); });
        return token;
    }

    /// Subscribes a free callback that is skipped once `owner` is freed; as `Add(callback)`.
    template <class Owner>
    EventToken Add(Owner* owner, Callback callback)
    {
        if (!callback) {
            return 0;
        }
        Handler handler = MakeOwned(owner);
        handler.token = ++_lastToken;
        handler.call = std::move(callback);
        const EventToken token = handler.token;
        Modify([&](std::vector<Handler>& list) { list.push_back(std::move(handler)); });
        return token;
    }

    void Remove(EventToken token)
    {
        if (token != 0) {
            RemoveLast([&](const Handler& h) { return h.token == token; });
        }
    }

    void Clear() { _handlers.reset(); }

    [[nodiscard]] bool HasSubscribers() const { return _handlers && !_handlers->empty(); }

    void Invoke(Args... args) const
    {
        if (!_handlers) {
            return;
        }
        // Hold the list alive: handlers may add or remove, which replaces `_handlers`.
        const std::shared_ptr<const std::vector<Handler>> snapshot = _handlers;
        for (const Handler& handler : *snapshot) {
            if (handler.IsAlive()) {
                handler.call(args...);
            }
        }
    }

private:
    struct Handler {
        Callback call;
        const void* owner = nullptr;
        const std::type_info* methodType = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> methodBytes{};
        EventToken token = 0;
        ObjectId ownerObject;
        std::weak_ptr<const void> ownerLife;
        bool watchesObject = false;
        bool watchesLife = false;

        [[nodiscard]] bool SameMember(const Handler& other) const
        {
            return owner == other.owner && methodType != nullptr && other.methodType != nullptr
                && *methodType == *other.methodType && methodBytes == other.methodBytes;
        }
        [[nodiscard]] bool IsAlive() const
        {
            if (watchesObject && ObjectRegistry::Get().Find(ownerObject) == nullptr) {
                return false;
            }
            return !watchesLife || !ownerLife.expired();
        }
    };

    template <class Owner>
    static Handler MakeOwned(Owner* owner)
    {
        static_assert(std::is_base_of_v<Object, Owner> || std::is_base_of_v<Lifetime, Owner>,
            "event owners derive from Object or Lifetime so that a freed owner is never called");
        Handler handler;
        handler.owner = static_cast<const void*>(owner);
        if constexpr (std::is_base_of_v<Object, Owner>) {
            handler.watchesObject = true;
            handler.ownerObject = static_cast<const Object*>(owner)->Id();
        } else {
            handler.watchesLife = true;
            handler.ownerLife = static_cast<const Lifetime*>(owner)->LifeToken();
        }
        return handler;
    }

    template <class Owner, class Method>
    static Handler MakeHandler(Owner* owner, Method method)
    {
        static_assert(sizeof(Method) <= 2 * sizeof(void*));
        Handler handler = MakeOwned(owner);
        handler.methodType = &typeid(Method);
        std::memcpy(handler.methodBytes.data(), &method, sizeof(Method));
        return handler;
    }

    template <class Change>
    void Modify(Change&& change)
    {
        auto next = _handlers ? std::make_shared<std::vector<Handler>>(*_handlers)
                              : std::make_shared<std::vector<Handler>>();
        change(*next);
        _handlers = std::move(next);
    }

    template <class Match>
    void RemoveLast(Match&& match)
    {
        if (!_handlers) {
            return;
        }
        for (auto it = _handlers->rbegin(); it != _handlers->rend(); ++it) {
            if (match(*it)) {
                const auto index = static_cast<std::size_t>(std::distance(it, _handlers->rend()) - 1);
                Modify([&](std::vector<Handler>& list) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
                });
                return;
            }
        }
    }

    std::shared_ptr<const std::vector<Handler>> _handlers;
    EventToken _lastToken = 0;
};

} // namespace Quillmont::Engine
