#pragma once

#include "engine/object/Event.h"
#include "engine/object/EventConnection.h"
#include "engine/object/MemberKey.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillmont::Engine {

/// The event connections of one subscriber. Held as a member, it ends every subscription when
/// the subscriber is destroyed; `Clear` ends them earlier (on dispose or destroy). Subscribing
/// a handler again to the same event replaces the earlier subscription (remove, then add: the
/// handler moves to the end and is never duplicated). Events may be destroyed first; their
/// connections are dropped as the set changes. Move-only. Main thread only.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&&) noexcept = default;
    ~Subscriptions() = default;

    /// Subscribes `owner->method` to `event`, ending this set's earlier subscription of the
    /// same handler to it.
    template <class... Args, class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Event<Args...>& event, Owner* owner, Method method)
    {
        DropEnded();
        const Detail::MemberKey key = Detail::MemberKey::Of(owner, method);
        // End the old one before adding, so that the new handler takes the last place.
        EndMatching(event.CoreIdentity(), key);
        EventConnection connection = event.Connect(owner, method);
        _connections.push_back({std::move(connection), event.CoreIdentity(), key});
    }

    /// Adds `callback` to `event`, skipped once `owner` is freed. Each call adds one more.
    template <class... Args, class Owner>
    void Add(Event<Args...>& event, Owner* owner, typename Event<Args...>::Callback callback)
    {
        DropEnded();
        EventConnection connection = event.Connect(owner, std::move(callback));
        _connections.push_back({std::move(connection), event.CoreIdentity(), {}});
    }

    /// Ends this set's subscription of `owner->method` to `event`; absent is a no-op.
    template <class... Args, class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(Event<Args...>& event, Owner* owner, Method method)
    {
        DropEnded();
        EndMatching(event.CoreIdentity(), Detail::MemberKey::Of(owner, method));
    }

    /// Ends every subscription of the set.
    void Clear()
    {
        // Move out first: ending a connection may run code that touches this set.
        std::vector<Entry> ending = std::move(_connections);
        _connections.clear();
        ending.clear();
    }

    /// Connections held, those whose event is gone included until the set next changes.
    [[nodiscard]] std::size_t Count() const { return _connections.size(); }

private:
    struct Entry {
        EventConnection connection;
        /// Names the event while it exists; entries of destroyed events are dropped before any
        /// lookup, so an address reused by a new event never matches.
        const Detail::EventCore* event = nullptr;
        Detail::MemberKey key; ///< empty for callbacks
    };

    void DropEnded()
    {
        std::erase_if(_connections, [](const Entry& entry) { return entry.connection.IsEventGone(); });
    }

    void EndMatching(const Detail::EventCore* event, const Detail::MemberKey& key)
    {
        if (event == nullptr) {
            return;
        }
        const auto found = std::find_if(_connections.begin(), _connections.end(),
            [&](const Entry& entry) { return entry.event == event && entry.key == key; });
        if (found != _connections.end()) {
            EventConnection ending = std::move(found->connection);
            _connections.erase(found);
            ending.Disconnect();
        }
    }

    std::vector<Entry> _connections;
};

} // namespace Quillmont::Engine
