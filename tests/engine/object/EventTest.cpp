/*
 * Checks which handlers an Event calls, in what order, and when it lets go of them. A handler is
 * added as a method of a Lifetime owner, as a callback tied to an owner, or as a callback alone,
 * and is removed by its method or by the token Add returned. Invoke runs the handlers that were
 * present when it started and skips those whose owner has been freed, whose entries stay stored
 * until the next change.
 */
#include "engine/object/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

// The Lifetime base is what lets an Event notice that the listener is gone. It is also the first
// {} in the initialisers below. The log is borrowed and must outlive the calls.
struct Listener : Lifetime {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void OnFire(int value) { log->push_back(tag + std::to_string(value)); }
    void OnOther(int value) { log->push_back(tag + "other" + std::to_string(value)); }
};

TEST(EventTest, RemoveThenAddKeepsOneSubscriptionAndAddingTwiceRunsTwice)
{
    std::vector<std::string> log;
    Listener a{{}, &log, "a"};
    Event<int> event;
    // Removing what was never added has no effect.
    event.Remove(&a, &Listener::OnFire);
    event.Add(&a, &Listener::OnFire);
    event.Remove(&a, &Listener::OnFire);
    event.Add(&a, &Listener::OnFire);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    event.Add(&a, &Listener::OnFire);
    event.Add(&a, &Listener::OnOther);
    log.clear();
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "a2", "aother2"}));
    event.Remove(&a, &Listener::OnOther);
    log.clear();
    event.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "a3"})) << "only the named method is removed";
}

TEST(EventTest, InvokeUsesTheHandlersPresentWhenItStarts)
{
    std::vector<std::string> log;
    Listener late{{}, &log, "late"};
    Event<int> event;
    Lifetime owner;
    // Captured by reference and set before the first Invoke, so the handler reads the real token.
    EventToken second = 0;
    event.Add(&owner, [&](int) {
        log.push_back("first");
        event.Add(&late, &Listener::OnFire);
        event.Remove(second);
    });
    second = event.Add(&owner, [&](int) { log.push_back("second"); });
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"})) << "removed during the invoke still runs";
    log.clear();
    // The first handler adds the late one again here, but that copy has to wait for a third
    // Invoke, so "late2" appears once.
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late2"}));
}

TEST(EventTest, HandlersOfFreedOwnersAreSkipped)
{
    std::vector<std::string> log;
    Event<int> event;
    auto gone = std::make_unique<Listener>();
    gone->log = &log;
    gone->tag = "gone";
    event.Add(gone.get(), &Listener::OnFire);
    gone.reset();
    event.Invoke(1);
    EXPECT_TRUE(log.empty());
    // The freed owner's entry is skipped but still stored, so it counts as a subscriber until
    // Clear.
    EXPECT_TRUE(event.HasSubscribers());
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, AnEmptyCallbackIsNotKept)
{
    Event<int> event;
    Lifetime owner;
    // Token 0 means that nothing was stored.
    EXPECT_EQ(event.Add(Event<int>::Callback{}), 0u);
    EXPECT_EQ(event.Add(&owner, Event<int>::Callback{}), 0u);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_NO_THROW(event.Invoke(1)) << "an empty handler would throw when called";
}

TEST(EventTest, HandlersOfFreedOwnersAreDroppedAtTheNextChange)
{
    std::vector<std::string> log;
    Event<int> event;
    Listener stays{{}, &log, "stays"};
    event.Add(&stays, &Listener::OnFire);
    for (int round = 0; round < 20; ++round) {
        Listener passing{{}, &log, "passing"};
        // This Add drops the two handlers left by the previous round, so the list stays at 3
        // instead of growing to 41.
        event.Add(&passing, &Listener::OnFire);
        event.Add(&passing, [](int) {});
    }
    EXPECT_EQ(event.HandlerCount(), 3u) << "only the last round's freed handlers wait for a change";
    const EventToken token = event.Add([](int) {});
    // The Add above dropped the last two freed handlers and stored its own, leaving that one and
    // the one of "stays".
    EXPECT_EQ(event.HandlerCount(), 2u);
    event.Remove(token);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"stays1"}));
}

} // namespace
} // namespace Quillmont::Engine
