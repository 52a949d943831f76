/*
 * Tests awaiting a web request from a coroutine task: a normal answer, a cancellation while the
 * request runs, and a token cancelled beforehand. Requests go to a loopback server, and nothing
 * moves unless a test drives it: NetworkFrame polls the requests before it steps the frame, so a
 * finished request can resume its task in that same frame.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/web_request.h"
#include "engine/net/web_request_task.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using engine::WebRequest;
using lexiburst::test::LoopbackServer;
using lexiburst::test::ScriptedResponse;

class WebRequestTaskTest : public lexiburst::test::EngineTest {
protected:
    // One frame as the engine will run it once web requests are polled from
    // the frame loop: requests move on, then the frame (and its task step).
    void NetworkFrame() {
        WebRequest::WaitForActivity(20ms);
        WebRequest::PollAll();
        StepFrame();
    }

    template <typename Predicate>
    bool FramesUntil(Predicate condition, std::chrono::seconds bound = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        // The condition is tested before the first frame, so one that already holds costs no frame
        // and cannot time out.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            NetworkFrame();
        }
        return true;
    }

    LoopbackServer server;
};

// Both parameters are taken by value, so the coroutine's own frame keeps the request and token
// alive while it is suspended. After a cancellation the co_return is not reached and the task ends
// as cancelled.
engine::Task<std::string> Fetch(std::shared_ptr<WebRequest> request, engine::CancellationToken token) {
    co_await engine::SendWebRequestAsync(request, token);
    co_return std::to_string(request->ResponseCode()) + " " + request->ResponseText();
}

TEST_F(WebRequestTaskTest, AnAwaitedRequestResumesWithItsAnswer) {
    server.Route("GET", "/data", ScriptedResponse{404, "not here"});
    auto task = Fetch(WebRequest::Create(server.Url("/data")), {});
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), "404 not here") << "an error status is an ordinary completion";
}

TEST_F(WebRequestTaskTest, CancellingAbortsTheRequest) {
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server.Route("GET", "/silent", silent);
    engine::CancellationTokenSource source;
    auto request = WebRequest::Create(server.Url("/silent"));
    auto task = Fetch(request, source.Token());
    // Cancelling waits until the server has seen the request, so that a running transfer is
    // stopped and not one still to be sent.
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 1; }));
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
}

TEST_F(WebRequestTaskTest, AnAlreadyCancelledTokenSendsNothing) {
    engine::CancellationTokenSource source;
    source.Cancel();
    auto request = WebRequest::Create(server.Url("/any"));
    auto task = engine::SendWebRequestAsync(request, source.Token());
    EXPECT_TRUE(task.IsCancelled());
    StepFrames(3);
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
