/*
 * Pins down what an event does when a handler changes its subscriptions in the middle of a raise,
 * and that removing unknown or already removed tokens has no effect.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/event.h"

namespace {

TEST(EventTest, RaisesASnapshotInSubscriptionOrder) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference, and filled before the
    // first raise.
    engine::EventToken second = 0;
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);  // removed during the raise: not called in it
        event.Add([&](int) { calls.push_back("late"); });  // heard from the next raise on
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    event.Raise(2);
    // The first handler adds another "late" during this raise too, but only the one from the raise
    // before is heard.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late"}));
}

TEST(EventTest, RemovingAnUnknownTokenDoesNothing) {
    engine::Event<> event;
    int calls = 0;
    const auto token = event.Add([&] { ++calls; });
    event.Remove(token + 100);
    event.Remove(0);
    event.Raise();
    event.Remove(token);
    event.Remove(token);
    event.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
