/*
 * Checks how a request handler treats calls that overlap, wait on another token or fail. The test
 * handler stops inside its work until the test opens that run's gate, which makes "busy" a state
 * the test can hold for as long as it likes. After a gate opens or a token is freed, one stepped
 * frame gives the continuation its chance to run before the result is read.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/task_completion_source.h"
#include "sdk/liveops/core/request_handler.h"
#include "tests/support/engine_test.h"

namespace {

using namespace bfn::liveops;
using engine::LogLevel;

// Each run waits on a gate the test opens.
class GatedHandler : public BaseRequestHandler {
public:
    explicit GatedHandler(RequestOrder order) : BaseRequestHandler(true, order, nullptr) {}

    // Gates are numbered from 0 in the order they were made. A run that has not reached its gate
    // has none, and at() then throws std::out_of_range.
    void OpenGate(std::size_t run) { gates.at(run).TrySetResult(); }

    int runs = 0;
    bool throwOnRun = false;
    std::vector<engine::TaskCompletionSource<>> gates;

protected:
    engine::Task<> HandleAsync() override {
        // Counted before the throw, so a failed run shows in runs but adds no gate. After one
        // failure the next run is number 2 yet waits on gate 0.
        ++runs;
        if (throwOnRun) throw std::runtime_error("the server's answer could not be handled");
        gates.emplace_back();
        co_await gates.back().GetTask();
    }
};

class RequestHandlerTest : public lexiburst::test::EngineTest {};

TEST_F(RequestHandlerTest, AnInterruptionHandlerDropsACallMadeWhileItWorks) {
    GatedHandler handler(RequestOrder::Interruption);
    handler.Invoke();
    handler.Invoke();
    EXPECT_EQ(handler.runs, 1);
    EXPECT_FALSE(handler.RequestToken()->Free());

    handler.OpenGate(0);
    StepFrame();
    // Still 1 after the token is free: the second call was dropped and not postponed.
    EXPECT_EQ(handler.runs, 1);
    EXPECT_TRUE(handler.RequestToken()->Free());
}

TEST_F(RequestHandlerTest, AWaitingHandlerRunsACallMadeWhileItWorksAfterward) {
    GatedHandler handler(RequestOrder::Waiting);
    auto first = handler.InvokeAsync();
    auto second = handler.InvokeAsync();
    EXPECT_EQ(handler.runs, 1);

    handler.OpenGate(0);
    StepFrame();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(handler.runs, 2);
    // The second call's task stands for its own run, so it stays pending until gate 1 opens even
    // though the first has finished.
    EXPECT_FALSE(second.IsCompleted());

    handler.OpenGate(1);
    StepFrame();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(handler.RequestToken()->Free());
}

TEST_F(RequestHandlerTest, ABusyBlockingTokenHoldsTheSendWhileTheHandlerCountsAsBusy) {
    GatedHandler handler(RequestOrder::Interruption);
    const auto init = std::make_shared<RequestToken>(false);
    handler.AddBlockingRequestToken(init);

    handler.Invoke();
    // The handler's own token is already taken although no work has begun, so a further call would
    // meet a busy handler.
    EXPECT_EQ(handler.runs, 0);
    EXPECT_FALSE(handler.RequestToken()->Free());

    init->SetFree();
    StepFrame();
    EXPECT_EQ(handler.runs, 1);
}

TEST_F(RequestHandlerTest, ATokenMadeCompletedIsFreeAtOnce) {
    const RequestToken completed(true);
    EXPECT_TRUE(completed.Free());
    EXPECT_TRUE(completed.Task().IsCompleted());
    const RequestToken pending(false);
    EXPECT_FALSE(pending.Free());
}

TEST_F(RequestHandlerTest, AFailingRunFreesTheTokenAndLogsItsException) {
    GatedHandler handler(RequestOrder::Waiting);
    handler.throwOnRun = true;
    handler.Invoke();
    StepFrame();

    EXPECT_TRUE(handler.RequestToken()->Free());
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Exception, "the server's answer could not be handled"));

    handler.throwOnRun = false;
    handler.Invoke();
    // The failure must not leave the handler stuck: a new call starts at once, making two counted
    // runs.
    EXPECT_EQ(handler.runs, 2);
}

}  // namespace
