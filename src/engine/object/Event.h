#pragma once

#include "engine/object/EventConnection.h"
#include "engine/object/Lifetime.h"
#include "engine/object/MemberKey.h"
#include "engine/object/Object.h"
#include "engine/object/ObjectRegistry.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Quillmont::Engine {

class Subscriptions;

/// A multicast callback. Handlers run in subscription order; a handler added twice runs twice.
/// Member handlers are identified by (owner, method), so "remove, then add" keeps exactly one;
/// lambdas are removed by the token `Add` returns. `Connect` returns an `EventConnection` that
/// ends its subscription when it goes away; subscribers keep theirs in a `Subscriptions` set.
/// `Invoke` calls the handlers present when it starts (added ones wait for the next invoke,
/// removed ones still run), and skips handlers whose owner has been freed; such handlers are
/// dropped at the next change of the list, so they never pile up. Owners are `Object`s or
/// `Lifetime`s, so that freeing is visible. Move-only. Main thread only.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method)
    {
        Append(MakeMember(owner, method));
    }

    /// Removes the most recent subscription of `(owner, method)`; absent is a no-op.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method)
    {
        const Detail::MemberKey key = Detail::MemberKey::Of(owner, method);
        RemoveLast([&](const Handler& h) { return h.key == key && h.IsAlive(); });
    }

    /// Subscribes a free callback; keep the token to remove it. An empty callback is not kept
    /// (the token is 0).
    EventToken Add(Callback callback)
    {
        if (!callback) {
            return 0;
        }
        Handler handler;
        handler.call = std::move(callback);
        return Append(std::move(handler));
    }

    /// Subscribes a free callback that is skipped once `owner` is freed; as `Add(callback)`.
    template <class Owner>
    EventToken Add(Owner* owner, Callback callback)
    {
        if (!callback) {
            return 0;
        }
        Handler handler = MakeOwned(owner);
        handler.call = std::move(callback);
        return Append(std::move(handler));
    }

    /// Removes the subscription `token` names; 0 or absent is a no-op.
    void Remove(EventToken token)
    {
        if (token != 0) {
            RemoveLast([&](const Handler& h) { return h.token == token; });
        }
    }

    /// Like `Add(owner, method)`, returning the connection that owns the subscription.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    [[nodiscard]] EventConnection Connect(Owner* owner, Method method)
    {
        const EventToken token = Append(MakeMember(owner, method));
        return EventConnection(_core, token);
    }

    /// Like `Add(owner, callback)`, returning the connection that owns the subscription.
    template <class Owner>
    [[nodiscard]] EventConnection Connect(Owner* owner, Callback callback)
    {
        const EventToken token = Add(owner, std::move(callback));
        return EventConnection(_core, token);
    }

    void Clear()
    {
        if (_core) {
            _core->handlers.reset();
        }
    }

    [[nodiscard]] bool HasSubscribers() const { return _core && _core->handlers && !_core->handlers->empty(); }
    /// Handlers held, freed owners' included until the next change drops them.
    [[nodiscard]] std::size_t HandlerCount() const
    {
        return _core && _core->handlers ? _core->handlers->size() : 0;
    }

    void Invoke(Args... args) const
    {
        if (!_core || !_core->handlers) {
            return;
        }
        // Hold the list alive: handlers may add or remove, which replaces it, or free this event.
        const std::shared_ptr<const std::vector<Handler>> snapshot = _core->handlers;
        for (const Handler& handler : *snapshot) {
            if (handler.IsAlive()) {
                handler.call(args...);
            }
        }
    }

private:
    friend class Subscriptions;

    struct Handler {
        Callback call;
        Detail::MemberKey key;
        EventToken token = 0;
        ObjectId ownerObject;
        std::weak_ptr<const void> ownerLife;
        bool watchesObject = false;
        bool watchesLife = false;

        [[nodiscard]] bool IsAlive() const
        {
            if (watchesObject && ObjectRegistry::Get().Find(ownerObject) == nullptr) {
                return false;
            }
            return !watchesLife || !ownerLife.expired();
        }
    };

    // The handler list lives apart from the event so that connections can hold it weakly: a
    // connection outliving its event finds nothing to end.
    class Core final : public Detail::EventCore {
    public:
        std::shared_ptr<const std::vector<Handler>> handlers;
        EventToken lastToken = 0;

        void Disconnect(EventToken token) override
        {
            if (token != 0) {
                RemoveLastOf(*this, [&](const Handler& h) { return h.token == token; });
            }
        }
        [[nodiscard]] bool Holds(EventToken token) const override
        {
            return token != 0 && handlers
                && std::any_of(handlers->begin(), handlers->end(), [&](const Handler& h) {
                       return h.token == token && h.IsAlive();
                   });
        }
    };

    template <class Owner>
    static Handler MakeOwned(Owner* owner)
    {
        static_assert(std::is_base_of_v<Object, Owner> || std::is_base_of_v<Lifetime, Owner>,
            "event owners derive from Object or Lifetime so that a freed owner is never called");
        Handler handler;
        handler.key.owner = static_cast<const void*>(owner);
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
    static Handler MakeMember(Owner* owner, Method method)
    {
        Handler handler = MakeOwned(owner);
        handler.key = Detail::MemberKey::Of(owner, method);
        handler.call = [owner, method](Args... args) { (owner->*method)(args...); };
        return handler;
    }

    /// Copies the live handlers of `core` except `drop`, then appends `add` when given.
    static void Rebuild(Core& core, const Handler* drop, Handler* add)
    {
        // Hold the old list: `drop` points into it.
        const std::shared_ptr<const std::vector<Handler>> old = core.handlers;
        auto next = std::make_shared<std::vector<Handler>>();
        if (old) {
            next->reserve(old->size() + (add != nullptr ? 1 : 0));
            for (const Handler& handler : *old) {
                if (&handler != drop && handler.IsAlive()) {
                    next->push_back(handler);
                }
            }
        }
        if (add != nullptr) {
            next->push_back(std::move(*add));
        }
        core.handlers = std::move(next);
    }

    template <class Match>
    static void RemoveLastOf(Core& core, Match&& match)
    {
        if (!core.handlers) {
            return;
        }
        const std::vector<Handler>& list = *core.handlers;
        const auto found = std::find_if(list.rbegin(), list.rend(), match);
        if (found != list.rend()) {
            Rebuild(core, &*found, nullptr);
        }
    }

    template <class Match>
    void RemoveLast(Match&& match)
    {
        if (_core) {
            RemoveLastOf(*_core, std::forward<Match>(match));
        }
    }

    EventToken Append(Handler handler)
    {
        if (!_core) {
            _core = std::make_shared<Core>();
        }
        handler.token = ++_core->lastToken;
        const EventToken token = handler.token;
        Rebuild(*_core, nullptr, &handler);
        return token;
    }

    /// The identity of this event's handler list, for `Subscriptions`; null before the first
    /// subscription.
    [[nodiscard]] const Detail::EventCore* CoreIdentity() const { return _core.get(); }

    std::shared_ptr<Core> _core;
};

} // namespace Quillmont::Engine
