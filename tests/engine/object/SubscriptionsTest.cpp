/*
 * Pins down when an event handler stops being called, for handlers held in a Subscriptions set and
 * for single EventConnection handles. The typed tests build Subscriber objects that hook their own
 * methods to an Event<int> through Follow, then destroy, clear or resubscribe one side and invoke
 * the event. Each delivered call appends tag and value to a shared Log, so one comparison shows
 * who was called and in which order. The EventConnection tests do the same with lambdas owned by a
 * bare Lifetime, and look at scope end, moves and an event that ends before its connection.
 */
#include "engine/object/Subscriptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Log = std::vector<std::string>;

// The same subscriber as a scene-style `Object` and as a plain `Lifetime` class: events watch
// the two kinds of owner differently.
template <class Base>
struct Subscriber : Base {
    Log* log = nullptr;
    std::string tag;
    // Declared last, so it is destroyed first: the handlers are disconnected while tag and log,
    // which OnFire reads, still exist.
    Subscriptions subscriptions;

    Subscriber(Log& into, std::string name)
        : log(&into)
        , tag(std::move(name))
    {
    }
    void OnFire(int value) { log->push_back(tag + std::to_string(value)); }
    void OnOther(int value) { log->push_back(tag + "other" + std::to_string(value)); }
    // The event, the owner and the method together identify the subscription, so a second call
    // with the same event replaces the first instead of adding a handler.
    void Follow(Event<int>& event) { subscriptions.Subscribe(event, this, &Subscriber::OnFire); }
};

template <class Base>
class SubscriptionsTest : public ::testing::Test {};
using OwnerKinds = ::testing::Types<Object, Lifetime>;
// Each TYPED_TEST below runs twice, with TypeParam as Object and then as Lifetime.
TYPED_TEST_SUITE(SubscriptionsTest, OwnerKinds);

TYPED_TEST(SubscriptionsTest, ADestroyedSubscriberIsNeverCalledAgainAndLeavesNoHandler)
{
    Log log;
    Event<int> event;
    auto gone = std::make_unique<Subscriber<TypeParam>>(log, "gone");
    Subscriber<TypeParam> stays(log, "stays");
    gone->Follow(event);
    stays.Follow(event);
    gone.reset();
    // Read before Invoke, so the count shows that destruction itself removed the handler and not
    // some tidying during the next call.
    EXPECT_EQ(event.HandlerCount(), 1u) << "the subscription ended with its subscriber";
    event.Invoke(1);
    EXPECT_EQ(log, (Log{"stays1"}));
}

TYPED_TEST(SubscriptionsTest, SubscribingAgainReplacesTheEarlierSubscriptionAndMovesItLast)
{
    Log log;
    Event<int> event;
    Subscriber<TypeParam> a(log, "a");
    Subscriber<TypeParam> b(log, "b");
    a.Follow(event);
    b.Follow(event);
    a.Follow(event);
    event.Invoke(1);
    // Had the second Follow kept a's old place, the log would read a1, b1. The count of 2 below
    // also rules out a's handler being present twice.
    EXPECT_EQ(log, (Log{"b1", "a1"}));
    EXPECT_EQ(event.HandlerCount(), 2u);
    EXPECT_EQ(a.subscriptions.Count(), 1u);
}

TYPED_TEST(SubscriptionsTest, OtherMethodsAndOtherEventsAreSeparateSubscriptions)
{
    Log log;
    Event<int> first;
    Event<int> second;
    Subscriber<TypeParam> a(log, "a");
    a.Follow(first);
    a.Follow(second);
    // Same event and same owner as the first Follow, but another method, so OnFire must survive
    // next to it.
    a.subscriptions.Subscribe(first, &a, &Subscriber<TypeParam>::OnOther);
    first.Invoke(1);
    second.Invoke(2);
    // Handlers run in the order they were added: first calls OnFire and then OnOther with 1, and
    // second calls OnFire with 2.
    EXPECT_EQ(log, (Log{"a1", "aother1", "a2"}));

    log.clear();
    a.subscriptions.Unsubscribe(first, &a, &Subscriber<TypeParam>::OnFire);
    first.Invoke(3);
    second.Invoke(4);
    EXPECT_EQ(log, (Log{"aother3", "a4"})) << "only the named handler of the named event ended";
}

TYPED_TEST(SubscriptionsTest, ClearEndsEverySubscriptionAndTheSetCanSubscribeAgain)
{
    Log log;
    Event<int> first;
    Event<int> second;
    Subscriber<TypeParam> a(log, "a");
    a.Follow(first);
    // A lambda goes in through Add with an explicit owner. Clear has to end it just like the
    // method subscription on the other event.
    a.subscriptions.Add(second, &a, [&](int value) { log.push_back("lambda" + std::to_string(value)); });
    a.subscriptions.Clear();
    first.Invoke(1);
    second.Invoke(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(first.HasSubscribers());
    EXPECT_FALSE(second.HasSubscribers());
    // Clear empties the set without retiring it, so the same method can be hooked to the same
    // event again.
    a.Follow(first);
    first.Invoke(2);
    EXPECT_EQ(log, (Log{"a2"}));
}

TYPED_TEST(SubscriptionsTest, EitherSideMayGoFirst)
{
    Log log;
    {
        auto event = std::make_unique<Event<int>>();
        Subscriber<TypeParam> a(log, "a");
        a.Follow(*event);
        a.subscriptions.Add(*event, &a, [](int) {});
        event.reset();
        // The set is not told when an event ends: both connections still count here, and Clear
        // then has to cope with an event that no longer exists.
        EXPECT_EQ(a.subscriptions.Count(), 2u);
        a.subscriptions.Clear();
    }
    {
        Event<int> event;
        auto a = std::make_unique<Subscriber<TypeParam>>(log, "a");
        a->Follow(event);
        a.reset();
        // Nothing may be logged by this call. The final comparison expects just the line from the
        // self-following case.
        event.Invoke(1);
    }
    {
        // A subscriber that owns the event it follows: members end in reverse order.
        struct SelfFollower : Subscriber<TypeParam> {
            using Subscriber<TypeParam>::Subscriber;
            // As a member of the derived struct it ends before the subscriptions member of the
            // base, so the set is destroyed holding a connection to an event that has already
            // gone.
            Event<int> own;
        };
        auto self = std::make_unique<SelfFollower>(log, "self");
        self->Follow(self->own);
        self->own.Invoke(1);
        self.reset();
    }
    EXPECT_EQ(log, (Log{"self1"}));
}

TYPED_TEST(SubscriptionsTest, ConnectionsToDestroyedEventsDoNotPileUp)
{
    Log log;
    Subscriber<TypeParam> a(log, "a");
    // Each round leaves two connections to an event that ends with the loop body, up to 100 in all
    // if none were dropped.
    for (int i = 0; i < 50; ++i) {
        Event<int> perLevel;
        a.Follow(perLevel);
        a.subscriptions.Add(perLevel, &a, [](int) {});
    }
    Event<int> last;
    a.Follow(last);
    // Dead connections are dropped by later subscribing, which leaves the one to last.
    EXPECT_EQ(a.subscriptions.Count(), 1u);
}

TYPED_TEST(SubscriptionsTest, ASubscriberFreedDuringAnInvokeIsNotCalledByIt)
{
    Log log;
    Event<int> event;
    auto victim = std::make_unique<Subscriber<TypeParam>>(log, "victim");
    Lifetime killerLife;
    // Added before the victim's handler, so it runs first and frees the victim while the event
    // still has that handler ahead of it in the same Invoke.
    event.Add(&killerLife, [&](int) {
        log.push_back("killer");
        victim.reset();
    });
    victim->Follow(event);
    event.Invoke(1);
    EXPECT_EQ(log, (Log{"killer"}));
    // The killer's own handler remains; the victim's has been removed although it ended in the
    // middle of the call.
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(EventConnectionTest, EndsItsSubscriptionOnceWhetherDisconnectedDestroyedOrMoved)
{
    Log log;
    Event<int> event;
    Lifetime owner;
    // The tag is copied into the returned lambda because the parameter ends when record returns;
    // the log is captured by reference and outlives the handlers.
    auto record = [&](std::string tag) {
        return [&log, tag](int) { log.push_back(tag); };
    };
    EventConnection kept = event.Connect(&owner, record("kept"));
    {
        // Ends at the closing brace, before the first Invoke, which is why "scoped" is missing
        // from the log.
        EventConnection scoped = event.Connect(&owner, record("scoped"));
        EXPECT_TRUE(scoped.IsConnected());
    }
    EventConnection moved = event.Connect(&owner, record("moved"));
    EventConnection target = std::move(moved);
    EXPECT_FALSE(moved.IsConnected());
    moved.Disconnect(); // a moved-from connection ends nothing
    event.Invoke(1);
    EXPECT_EQ(log, (Log{"kept", "moved"}));

    log.clear();
    // The second call finds nothing left to end and must leave kept's handler alone.
    target.Disconnect();
    target.Disconnect();
    EXPECT_FALSE(target.IsConnected());
    target = event.Connect(&owner, record("again"));
    // Had the old subscription of kept survived the assignment, Invoke(2) would log "kept" as well
    // and the count would be 2.
    kept = std::move(target); // the replaced connection ends
    event.Invoke(2);
    EXPECT_EQ(log, (Log{"again"}));
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(EventConnectionTest, AConnectionOutlivingItsEventReadsDisconnected)
{
    Lifetime owner;
    EventConnection connection;
    {
        Event<> event;
        connection = event.Connect(&owner, [] {});
        EXPECT_TRUE(connection.IsConnected());
    }
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_TRUE(connection.IsEventGone());
    // Disconnecting after the event has gone is expected to be a no-op.
    connection.Disconnect();
}

TEST(EventConnectionTest, FollowsItsEventWhenTheEventMoves)
{
    int calls = 0;
    Lifetime owner;
    Event<> original;
    EventConnection connection = original.Connect(&owner, [&] { ++calls; });
    // The handler travels with the move, and the connection made on original must now end it in
    // moved. If it still pointed at the old event, the second Invoke would raise calls to 2.
    Event<> moved = std::move(original);
    moved.Invoke();
    EXPECT_EQ(calls, 1);
    connection.Disconnect();
    moved.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(moved.HasSubscribers());
}

} // namespace
} // namespace Quillmont::Engine
