#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

TEST(Event, RunsHandlersInSubscriptionOrderAndSurvivesAThrowingOne) {
    engine::Event<int> event;
    std::vector<int> calls;
    event.Add([&](int v) { calls.push_back(v); });
    event.Add([](int) { throw std::runtime_error("boom"); });
    event.Add([&](int v) { calls.push_back(v * 10); });
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 20}));
}

TEST(Event, RemovalAndAdditionDuringDispatch) {
    engine::Event<> event;
    std::vector<char> calls;
    engine::Event<>::Token second = 0;
    event.Add([&] {
        calls.push_back('a');
        event.Remove(second);                      // not yet run: must not run
        event.Add([&] { calls.push_back('n'); });  // runs from the next dispatch on
    });
    second = event.Add([&] { calls.push_back('b'); });
    event.Add([&] { calls.push_back('c'); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'c'}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls.front(), 'a');
    EXPECT_EQ(calls.back(), 'n');
    EXPECT_EQ(event.Count(), 4u);
}

TEST(Event, HandlerRemovingItselfFinishesAndSubscriptionUnsubscribesOnScope) {
    engine::Event<> event;
    int runs = 0;
    engine::Event<>::Token self = 0;
    self = event.Add([&] {
        event.Remove(self);
        ++runs;  // the handler object stays alive until it returns
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(runs, 1);
    {
        engine::Subscription subscription(event, [&] { ++runs; });
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(event.Empty());
}

// Owners die in any order: a subscription may outlive its event (statics at exit, a listener
// kept longer than the object it listened to), and a handler may destroy the event's owner.
TEST(Event, OutlivedOrDestroyedDuringDispatch) {
    auto event = std::make_unique<engine::Event<>>();
    engine::Subscription outliving(*event, [] {});
    int after = 0;
    event->Add([&] { event.reset(); });
    event->Add([&] { ++after; });  // was in the dispatch when it began
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 1);
    outliving.Reset();
}

}  // namespace
