/*
 * Checks that the monitor learns from ordinary traffic whether the server can be reached. Sends go
 * through the proxy, which passes them to a fake connection and reports the answer's status to the
 * monitor, and the monitor then completes the checks waiting on it. The fake answers with finished
 * tasks, so results can be read right after a send without stepping frames.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "sdk/liveops/core/server_access_monitor.h"
#include "tests/support/engine_test.h"

namespace {

using namespace bfn::liveops;
using bfn::HttpMethod;
using bfn::HttpResponse;

// Answers each send with the status it is given, or throws.
class StatusConnection : public bfn::IHttpConnection {
public:
    engine::Task<HttpResponse<>> Send(std::string, std::optional<std::string>, HttpMethod,
                                      engine::CancellationToken) override {
        if (throwOnSend) throw std::runtime_error("the path cannot be resolved");
        return engine::Task<HttpResponse<>>::FromResult(HttpResponse<>(status, "{}"));
    }
    int status = 200;
    bool throwOnSend = false;
};

class ServerAccessMonitorTest : public lexiburst::test::EngineTest {
protected:
    // Goes through the proxy, since a send made on the connection directly would tell the monitor
    // nothing.
    engine::Task<HttpResponse<>> Send() { return proxy.Send("/api/v3/init", "{}", HttpMethod::Post()); }

    std::shared_ptr<StatusConnection> connection = std::make_shared<StatusConnection>();
    std::shared_ptr<ServerAccessMonitor> monitor = std::make_shared<ServerAccessMonitor>();
    // Declared after the two members it is built from, because members are initialised in
    // declaration order.
    ServerAccessMonitorHttpClientProxy proxy{connection, monitor};
};

TEST_F(ServerAccessMonitorTest, WaitersBeforeAnAnswerGetItsOutcomeAndLaterOnesTheNext) {
    auto first = monitor->CheckServerAccessAsync();
    auto second = monitor->CheckServerAccessAsync();
    connection->status = 503;
    (void)Send();
    // Asked after the 503 came in, so it does not reuse that outcome but waits for the next
    // answer, the 200.
    auto late = monitor->CheckServerAccessAsync();

    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(late.IsCompleted());

    connection->status = 200;
    (void)Send();
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_TRUE(late.Result());
}

TEST_F(ServerAccessMonitorTest, ThePreviousAccessIsTheRunsFirstAnswer) {
    connection->status = 0;
    (void)Send();
    connection->status = 200;
    (void)Send();
    // The first answer had status 0 and the second 200. The later success does not replace the
    // first outcome, so the result is false.
    auto previous = monitor->CheckPreviousServerAccessAsync();
    ASSERT_TRUE(previous.IsCompleted());
    EXPECT_FALSE(previous.Result());
}

TEST_F(ServerAccessMonitorTest, OnlyASuccessStatusCountsAsAccess) {
    for (const auto& [status, accessed] : {std::pair{204, true}, std::pair{404, false}, std::pair{0, false}}) {
        SCOPED_TRACE(status);
        connection->status = status;
        // Asked before the send: a check made afterwards would wait for the next round's answer.
        auto check = monitor->CheckServerAccessAsync();
        (void)Send();
        ASSERT_TRUE(check.IsCompleted());
        EXPECT_EQ(check.Result(), accessed);
    }
}

TEST_F(ServerAccessMonitorTest, AFailingSendReachesTheCallerAndTellsTheMonitorNothing) {
    connection->throwOnSend = true;
    auto check = monitor->CheckServerAccessAsync();
    auto send = Send();
    ASSERT_TRUE(send.IsCompleted());
    // The proxy's task finishes with the connection's exception, and Result() rethrows it here. No
    // answer arrived, so the check stays open instead of turning false.
    EXPECT_THROW((void)send.Result(), std::runtime_error);
    EXPECT_FALSE(check.IsCompleted());
}

}  // namespace
