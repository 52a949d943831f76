/*
 * Runs WebRequest against a scripted loopback server and checks both ends: what the caller reads
 * back and what the server recorded. A test sets up routes, creates a request, adds headers, body
 * or callbacks, calls Send and then polls until the request is done. Polling is what moves a
 * transfer forward and delivers the callbacks, so a test that skipped it would see neither. The
 * setup has to come before Send, because headers and bodies are refused afterwards.
 */
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/web_request.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using engine::WebRequest;
using engine::WebRequestResult;
using lexiburst::test::LoopbackServer;
using lexiburst::test::RecordedRequest;
using lexiburst::test::ScriptedResponse;

class WebRequestTest : public lexiburst::test::EngineTest {
protected:
    // Drives the requests until the condition holds, bounded in wall-clock
    // time; waits on curl's sockets, never on a fixed sleep.
    template <typename Predicate>
    bool PumpUntil(Predicate condition, std::chrono::seconds bound = 10s) {
        // The steady clock is not moved by changes to the system time. The condition is checked
        // before the deadline, so one that comes true on the last poll still counts.
        const auto deadline = std::chrono::steady_clock::now() + bound;
        for (;;) {
            WebRequest::PollAll();
            if (condition()) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            WebRequest::WaitForActivity(20ms);
        }
    }

    // Returns false when the bound runs out. Callers assert on it, since the results of an
    // unfinished request would say nothing.
    bool Complete(const std::shared_ptr<WebRequest>& request, std::chrono::seconds bound = 10s) {
        return PumpUntil([&] { return request->IsDone(); }, bound);
    }

    // GoogleTest builds a new fixture for each test, so routes and recorded requests start fresh
    // and exact request counts can be checked.
    LoopbackServer server;
};

TEST_F(WebRequestTest, GetSendsItsHeadersAndReadsTheAnswer) {
    server.Route("GET", "/hello", ScriptedResponse{200, "hi \xC3\xA9", "text/plain", {{"X-Reply", "yes"}}});
    auto request = WebRequest::Create(server.Url("/hello?lang=en"));
    request->SetRequestHeader("X-Token", "first");
    request->SetRequestHeader("Accept", "text/plain");
    request->SetRequestHeader("x-token", "second");  // same name, other case: replaces
    request->Send();
    ASSERT_TRUE(Complete(request));

    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->ResponseText(), "hi \xC3\xA9");
    // Counts bytes, not characters: three for "hi " and two for the single UTF-8 character after
    // it.
    EXPECT_EQ(request->DownloadedBytes(), 5u);
    EXPECT_EQ(request->Error(), "");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/hello");
    EXPECT_EQ(requests[0].query, "lang=en");
    // Compares the whole list of values, so a leftover "first" sent beside "second" would fail
    // here.
    EXPECT_EQ(requests[0].HeaderValues("X-Token"), std::vector<std::string>{"second"});
    EXPECT_EQ(requests[0].Header("Accept"), "text/plain");
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(WebRequestTest, BodiesGoUpRawWithEveryMethodThatCarriesOne) {
    // Each handler puts its own prefix before the body it received, so the answer proves both
    // which method arrived and that the body came through unchanged.
    server.Route("POST", "/echo", [](const RecordedRequest& r) { return ScriptedResponse{201, "got " + r.body}; });
    server.Route("PUT", "/echo", [](const RecordedRequest& r) { return ScriptedResponse{200, "put " + r.body}; });
    server.Route("DELETE", "/echo", [](const RecordedRequest& r) { return ScriptedResponse{200, "del " + r.body}; });
    struct Case {
        const char* method;
        const char* body;
        long code;
        const char* answer;
    };
    // The empty POST still has to arrive as a POST with its Content-Type; its answer is the bare
    // prefix "got ".
    const Case cases[] = {
        {"POST", R"({"a":1})", 201, R"(got {"a":1})"},
        {"POST", "", 201, "got "},
        {"PUT", "x", 200, "put x"},
        {"DELETE", "y", 200, "del y"},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Create(server.Url("/echo"), c.method);
        request->SetRequestHeader("Content-Type", "application/json");
        request->SetBody(std::string(c.body));
        request->Send();
        ASSERT_TRUE(Complete(request)) << c.method;
        EXPECT_EQ(request->ResponseCode(), c.code) << c.method;
        EXPECT_EQ(request->ResponseText(), c.answer) << c.method;
        // The server keeps its records across the loop, so the newest is the last one. It is
        // copied, so it stays valid after the list it came from is gone.
        const auto sent = server.Requests().back();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.HeaderValues("Content-Type"), std::vector<std::string>{"application/json"}) << c.method;
        // curl can add this header to uploads by itself and then hold the body back until the
        // server sends an interim answer.
        EXPECT_FALSE(sent.Header("Expect")) << "no 100-continue round trip";
    }
}

TEST_F(WebRequestTest, ErrorStatusesComeBackWithTheirBodies) {
    server.Route("GET", "/boom", ScriptedResponse{500, R"({"error":"boom"})", "application/json"});
    // Both tuples must deduce to the same type for the braced list to compile, hence the L on the
    // status codes. "/missing" has no route, so its body is the server's own 404 text.
    for (const auto& [path, code, body, error] :
         {std::tuple{"/missing", 404L, "no route for GET /missing", "HTTP/1.1 404 Not Found"},
          std::tuple{"/boom", 500L, R"({"error":"boom"})", "HTTP/1.1 500 Internal Server Error"}}) {
        auto request = WebRequest::Create(server.Url(path));
        request->Send();
        ASSERT_TRUE(Complete(request)) << path;
        // An HTTP answer did arrive, so this is not a ConnectionError, and the code and body stay
        // readable.
        EXPECT_EQ(request->Result(), WebRequestResult::ProtocolError) << path;
        EXPECT_EQ(request->ResponseCode(), code) << path;
        EXPECT_EQ(request->ResponseText(), body) << path;
        EXPECT_EQ(request->Error(), error) << path;
    }
}

TEST_F(WebRequestTest, ARefusedPortGivesCodeZero) {
    auto request = WebRequest::Create("http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()) + "/x");
    request->Send();
    ASSERT_TRUE(Complete(request));
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    // Zero means that no HTTP status was ever received; the reason is in Error().
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
    EXPECT_TRUE(request->ResponseBytes().empty());
}

TEST_F(WebRequestTest, AServerThatNeverAnswersEndsWithCodeZeroAfterTheStallTimeout) {
    // Shortened before Send so the test ends soon. The 15 s bound below leaves ample room, so
    // running into it means the timeout did not work.
    engine::WebRequestSettings::stallTimeout = 1s;
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server.Route("GET", "/silent", silent);
    auto request = WebRequest::Create(server.Url("/silent"));
    request->Send();
    ASSERT_TRUE(Complete(request, 15s)) << "a dead server must never hang a request";
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    // The request did reach the server, and it was not sent a second time after the stall.
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAtOnce) {
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server.Route("GET", "/silent", silent);
    auto request = WebRequest::Create(server.Url("/silent"));
    int completions = 0;
    request->OnCompleted([&](WebRequest& done) {
        ++completions;
        EXPECT_EQ(done.Error(), "Request aborted");
    });
    request->Send();
    // Wait until the server has seen the request, so that Abort meets a transfer in progress and
    // not one still waiting to start.
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1; }));
    request->Abort();
    // The state changes inside Abort itself: done, failed and no longer counted as running, all
    // before another poll.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
    EXPECT_EQ(completions, 0) << "callbacks run from the poll, not inside Abort";
    WebRequest::PollAll();
    // The second poll shows that the callback is not delivered twice.
    WebRequest::PollAll();
    EXPECT_EQ(completions, 1);
    request->Abort();  // already done: nothing happens
    EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(WebRequestTest, ProgressGrowsToOneOverALargeDownload) {
    // Two MiB, so the body is unlikely to arrive in one read and the progress has steps to show.
    const std::string big(2 * 1024 * 1024, 'z');
    server.Route("GET", "/big", ScriptedResponse{200, big, "application/octet-stream"});
    auto request = WebRequest::Create(server.Url("/big"));
    EXPECT_EQ(request->DownloadProgress(), 0.0f);
    request->Send();
    float last = 0.0f;
    bool monotonic = true;
    ASSERT_TRUE(PumpUntil([&] {
        const float now = request->DownloadProgress();
        // One flag gathers the outcome of every poll, so a single step back or a value above 1
        // fails the test after the loop.
        monotonic = monotonic && now >= last && now <= 1.0f;
        last = now;
        return request->IsDone();
    }));
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    // A finished request reports its upload as complete even though this GET had no body.
    EXPECT_EQ(request->UploadProgress(), 1.0f);
    EXPECT_EQ(request->DownloadedBytes(), big.size());
    EXPECT_EQ(request->ResponseBytes().back(), 'z');
}

TEST_F(WebRequestTest, ASlowAnswerWithinTheStallTimeoutStillArrives) {
    ScriptedResponse slow(200, "late but fine");
    // 300 ms of silence before the answer must not be taken for a stall.
    slow.delay = 300ms;
    server.Route("GET", "/slow", slow);
    auto request = WebRequest::Create(server.Url("/slow"));
    request->Send();
    ASSERT_TRUE(Complete(request));
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseText(), "late but fine");
}

TEST_F(WebRequestTest, RedirectsAreFollowed) {
    // The Location is relative, so it has to be resolved against the first URL. The caller then
    // sees the final 200 and its body, not the 302.
    server.Route("GET", "/old", ScriptedResponse{302, "", "text/plain", {{"Location", "/new"}}});
    server.Route("GET", "/new", ScriptedResponse{200, "moved here"});
    auto request = WebRequest::Create(server.Url("/old"));
    request->Send();
    ASSERT_TRUE(Complete(request));
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->ResponseText(), "moved here");
}

TEST_F(WebRequestTest, CompletionCallbacksRunOnceAndAFailingOneIsLogged) {
    server.Route("GET", "/ok", ScriptedResponse{200, "ok"});
    auto request = WebRequest::Create(server.Url("/ok"));
    std::vector<std::string> calls;
    request->OnCompleted([&](WebRequest&) {
        calls.push_back("first");
        // The exception must not leave the poll or keep the next callback from running; it ends up
        // in the log with its message.
        throw std::runtime_error("handler failed");
    });
    request->OnCompleted([&](WebRequest& done) { calls.push_back("second " + done.ResponseText()); });
    request->Send();
    ASSERT_TRUE(Complete(request));
    // One more poll after completion: callbacks that have already run must not run again.
    WebRequest::PollAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second ok"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Exception, "web request completion: handler failed"));
    // A callback added after completion is not lost; the next poll delivers it.
    request->OnCompleted([&](WebRequest&) { calls.push_back("late"); });
    WebRequest::PollAll();
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(WebRequestTest, ReleaseStopsARunningRequestAndKeepsWhatWasRead) {
    ScriptedResponse slow;
    slow.neverAnswer = true;
    server.Route("GET", "/slow", slow);
    auto request = WebRequest::Create(server.Url("/slow"));
    bool called = false;
    request->OnCompleted([&](WebRequest&) { called = true; });
    request->Send();
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1; }));
    // Unlike Abort, which still reports through the callback, Release drops it. The code stays 0
    // because the server had sent nothing.
    request->Release();
    WebRequest::PollAll();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(called) << "a released request no longer reports";
    EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(WebRequestTest, BadInputIsRefusedBeforeAnythingIsSent) {
    // Covers schemes other than http, a missing scheme, an empty host and a line break inside the
    // URL. Create throws, so no request object exists to be sent.
    for (const char* url : {"ftp://127.0.0.1/x", "relative/path", "http:///nohost", "file:///etc/passwd", "http://a/\r\n"})
        EXPECT_THROW(WebRequest::Create(url), std::invalid_argument) << url;
    // Spaces separate the parts of an HTTP request line, so a method containing one would change
    // how the line is read.
    EXPECT_THROW(WebRequest::Create(server.Url("/"), "GE T"), std::invalid_argument);
    EXPECT_THROW(WebRequest::Create(server.Url("/"), ""), std::invalid_argument);
    auto request = WebRequest::Create(server.Url("/"));
    EXPECT_THROW(request->SetRequestHeader("Bad Name", "x"), std::invalid_argument);
    // A line break in a value would end this header and begin another one.
    EXPECT_THROW(request->SetRequestHeader("X-Evil", "a\r\nHost: elsewhere"), std::invalid_argument);
    request->Send();
    // From Send on the request is fixed. Bad timing gives logic_error, while bad data gives
    // invalid_argument.
    EXPECT_THROW(request->Send(), std::logic_error);
    EXPECT_THROW(request->SetRequestHeader("X-Late", "1"), std::logic_error);
    EXPECT_THROW(request->SetBody(std::string("late")), std::logic_error);
    // Let the request finish before the fixture takes the server down; its outcome does not matter
    // here.
    ASSERT_TRUE(Complete(request));
}

}  // namespace
