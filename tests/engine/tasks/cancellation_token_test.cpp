/*
 * Checks how a cancellation travels from a source through its tokens to registered callbacks, to
 * linked sources and across threads. Cancelling runs the callbacks inside the Cancel call, and a
 * callback added afterwards runs during its registration. Links go one way, from parent to child.
 * The threaded test uses atomic flags to hold a callback open while another thread disposes its
 * registration.
 */
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/operation_cancelled_exception.h"
#include "tests/engine/tasks_test_fixture.h"

namespace {

using engine::CancellationToken;
using engine::CancellationTokenSource;

class CancellationTest : public lexiburst::test::TasksTest {};

TEST_F(CancellationTest, CancelRunsEachRemainingCallbackOnceInRegistrationOrder) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<std::string> calls;
    auto first = token.Register([&] { calls.push_back("first"); });
    auto removed = token.Register([&] { calls.push_back("removed"); });
    auto throwing = token.Register([] { throw std::runtime_error("callback failed"); });
    auto last = token.Register([&] { calls.push_back("last"); });
    removed.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());

    source.Cancel();
    source.Cancel();
    // The throwing callback stood between these two, so its exception was logged and did not stop
    // the rest. The second Cancel ran nothing again.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Exception, "callback failed"));
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_TRUE(token.IsCancellationRequested());
    try {
        token.ThrowIfCancellationRequested();
        FAIL() << "expected the cancellation";
    } catch (const engine::OperationCancelledException& error) {
        EXPECT_STREQ(error.what(), "The operation was canceled.");
    }

    auto late = token.Register([&] { calls.push_back("late"); });  // runs at once
    EXPECT_EQ(calls.back(), "late");

    // A default token has no source and cannot be cancelled, so what is registered on it does not
    // run.
    const CancellationToken none;
    EXPECT_FALSE(none.CanBeCancelled());
    EXPECT_FALSE(none.IsCancellationRequested());
    auto never = none.Register([&] { calls.push_back("never"); });
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(CancellationTest, ALinkedSourceFollowsAnyOfItsParents) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    // The empty token is accepted in the list and adds no parent.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token(), CancellationToken()});
    int heard = 0;
    auto registration = linked.Token().Register([&] { ++heard; });
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
    a.Cancel();
    // Both parents were cancelled, but the linked source was already cancelled by the first and
    // did not call again.
    EXPECT_EQ(heard, 1);

    CancellationTokenSource parent;
    auto child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());  // only downwards
    // Linking to a parent that is already cancelled gives a source that starts out cancelled.
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({b.Token()}).IsCancellationRequested());
}

// Spins until the flag is set and gives up after 20 seconds, so a broken hand-over between threads
// does not block this loop for good.
bool WaitFor(const std::atomic<bool>& flag) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!flag.load()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

TEST_F(CancellationTest, DisposeWaitsForTheCallbackRunningOnAnotherThread) {
    CancellationTokenSource source;
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    auto registration = source.Token().Register([&] {
        entered = true;
        WaitFor(release);
        finished = true;
    });
    std::thread canceller([&] { source.Cancel(); });
    // Disposing before the callback has begun would just remove it, and there would be nothing to
    // wait for.
    ASSERT_TRUE(WaitFor(entered));
    // Must come before Dispose: the callback waits for this flag and Dispose waits for the
    // callback, so in the other order both would stall until the 20 seconds run out.
    release = true;
    registration.Dispose();
    // True here because Dispose returned after the callback did; the join comes later and proves
    // nothing about it.
    EXPECT_TRUE(finished.load());
    canceller.join();

    // From inside its own callback, disposing does not wait for itself.
    CancellationTokenSource other;
    // Declared ahead of its callback, which captures it by reference and needs it assigned before
    // Cancel runs.
    engine::CancellationTokenRegistration self;
    self = other.Token().Register([&] { self.Dispose(); });
    other.Cancel();
    // Reaching this line is the check, since a Dispose that waited for its own callback would
    // hang.
    SUCCEED();
}

}  // namespace
