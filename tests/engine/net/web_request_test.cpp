/*
 * Runs the web request client against loopback servers and checks what the caller sees and what
 * the server received. A test scripts a route, creates a request, sets headers or a body, sends
 * it, and polls until it is done; transfers and callbacks advance through that polling. Being done
 * does not mean success: an HTTP error status keeps its code and body, while a failed, aborted or
 * refused transfer reports code 0 and an error text. The last test checks the redirect rules
 * directly, without a network.
 */
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/redirect_policy.h"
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

// GoogleTest builds a new fixture for each test, so the server's routes and its count of requests
// start afresh.
class WebRequestTest : public lexiburst::test::EngineTest {
protected:
    // Drives the requests until the condition holds, bounded in wall-clock
    // time; waits on curl's sockets, never on a fixed sleep.
    template <typename Predicate>
    bool PumpUntil(Predicate condition, std::chrono::seconds bound = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        for (;;) {
            // Polling comes before the check, so the condition sees the newest state and is tested
            // at least once whatever the bound. The wait comes last, so that activity which ends
            // it is handled by the next poll at once.
            WebRequest::PollAll();
            if (condition()) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            WebRequest::WaitForActivity(20ms);
        }
    }

    // True means finished in any way, failure included, so callers still check the result. False
    // means the bound ran out first.
    bool Complete(const std::shared_ptr<WebRequest>& request, std::chrono::seconds bound = 10s) {
        return PumpUntil([&] { return request->IsDone(); }, bound);
    }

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
    // Bytes are counted, not characters: "hi " is three and the accented letter is two in UTF-8.
    EXPECT_EQ(request->DownloadedBytes(), 5u);
    EXPECT_EQ(request->Error(), "");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/hello");
    EXPECT_EQ(requests[0].query, "lang=en");
    // HeaderValues gives a list, so this also shows that the second call replaced the first header
    // and did not add another.
    EXPECT_EQ(requests[0].HeaderValues("X-Token"), std::vector<std::string>{"second"});
    EXPECT_EQ(requests[0].Header("Accept"), "text/plain");
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(WebRequestTest, BodiesGoUpRawWithEveryMethodThatCarriesOne) {
    // Each route puts its own prefix before the body it received, so one answer proves both that
    // the method was right and that the body arrived unchanged.
    server.Route("POST", "/echo", [](const RecordedRequest& r) { return ScriptedResponse{201, "got " + r.body}; });
    server.Route("PUT", "/echo", [](const RecordedRequest& r) { return ScriptedResponse{200, "put " + r.body}; });
    server.Route("DELETE", "/echo", [](const RecordedRequest& r) { return ScriptedResponse{200, "del " + r.body}; });
    struct Case {
        const char* method;
        const char* body;
        long code;
        const char* answer;
    };
    const Case cases[] = {
        {"POST", R"({"a":1})", 201, R"(got {"a":1})"},
        {"POST", "", 201, "got "},
        {"PUT", "x", 200, "put x"},
        {"DELETE", "y", 200, "del y"},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Create(server.Url("/echo"), c.method);
        request->SetRequestHeader("Content-Type", "application/json");
        // The empty POST body in the table is set like the others, and the checks below expect its
        // Content-Type to be sent all the same.
        request->SetBody(std::string(c.body));
        request->Send();
        ASSERT_TRUE(Complete(request)) << c.method;
        EXPECT_EQ(request->ResponseCode(), c.code) << c.method;
        EXPECT_EQ(request->ResponseText(), c.answer) << c.method;
        // The request is complete, so the newest record on the server belongs to this case.
        const auto sent = server.Requests().back();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.HeaderValues("Content-Type"), std::vector<std::string>{"application/json"}) << c.method;
        // With this header a client holds back its body until the server sends an interim answer,
        // which costs a round trip.
        EXPECT_FALSE(sent.Header("Expect")) << "no 100-continue round trip";
    }
}

TEST_F(WebRequestTest, ErrorStatusesComeBackWithTheirBodies) {
    server.Route("GET", "/boom", ScriptedResponse{500, R"({"error":"boom"})", "application/json"});
    // The first path has no route and gets the server's own 404; the second is scripted. Both
    // codes carry the L suffix because the elements of a braced list must share one tuple type,
    // here with a long.
    for (const auto& [path, code, body, error] :
         {std::tuple{"/missing", 404L, "no route for GET /missing", "HTTP/1.1 404 Not Found"},
          std::tuple{"/boom", 500L, R"({"error":"boom"})", "HTTP/1.1 500 Internal Server Error"}}) {
        auto request = WebRequest::Create(server.Url(path));
        request->Send();
        ASSERT_TRUE(Complete(request)) << path;
        // The transfer itself worked, so this is a ProtocolError and not a ConnectionError, and
        // the status line serves as the error text.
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
    // No HTTP answer came, so there is no status to report; 0 stands for that throughout these
    // tests.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
    EXPECT_TRUE(request->ResponseBytes().empty());
}

TEST_F(WebRequestTest, AServerThatNeverAnswersEndsWithCodeZeroAfterTheStallTimeout) {
    // Shortened so that the test ends quickly. The 15 s bound below is far longer, so running into
    // it means that the time-out did not work.
    engine::WebRequestSettings::stallTimeout = 1s;
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server.Route("GET", "/silent", silent);
    auto request = WebRequest::Create(server.Url("/silent"));
    request->Send();
    ASSERT_TRUE(Complete(request, 15s)) << "a dead server must never hang a request";
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    // A single request at the server shows that a stalled request is not silently sent again.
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
    // Waiting until the server has the request makes sure that Abort meets a running transfer.
    ASSERT_TRUE(PumpUntil([&] { return server.RequestCount() == 1; }));
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    // Checked before any further poll: Abort itself takes the request off the running list, and
    // only the callback is left for later.
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
    EXPECT_EQ(completions, 0) << "callbacks run from the poll, not inside Abort";
    // The first poll may deliver the callback; the second is there to catch a repeated delivery.
    WebRequest::PollAll();
    WebRequest::PollAll();
    EXPECT_EQ(completions, 1);
    request->Abort();  // already done: nothing happens
    EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(WebRequestTest, ProgressGrowsToOneOverALargeDownload) {
    // 2 MiB gives the progress a chance to be seen part-way, which a few bytes would hardly allow.
    const std::string big(2 * 1024 * 1024, 'z');
    server.Route("GET", "/big", ScriptedResponse{200, big, "application/octet-stream"});
    auto request = WebRequest::Create(server.Url("/big"));
    EXPECT_EQ(request->DownloadProgress(), 0.0f);
    request->Send();
    float last = 0.0f;
    bool monotonic = true;
    ASSERT_TRUE(PumpUntil([&] {
        const float now = request->DownloadProgress();
        // The flag is combined with its old value, so a single step backwards or a value above 1
        // fails the test even if later samples are fine.
        monotonic = monotonic && now >= last && now <= 1.0f;
        last = now;
        return request->IsDone();
    }));
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    // Upload progress also ends at 1 for a GET, which has no body to send.
    EXPECT_EQ(request->UploadProgress(), 1.0f);
    EXPECT_EQ(request->DownloadedBytes(), big.size());
    EXPECT_EQ(request->ResponseBytes().back(), 'z');
}

TEST_F(WebRequestTest, ASlowAnswerWithinTheStallTimeoutStillArrives) {
    ScriptedResponse slow(200, "late but fine");
    // The server stays silent for 300 ms before it answers. A pause like this must not be taken
    // for a dead connection.
    slow.delay = 300ms;
    server.Route("GET", "/slow", slow);
    auto request = WebRequest::Create(server.Url("/slow"));
    request->Send();
    ASSERT_TRUE(Complete(request));
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseText(), "late but fine");
}

TEST_F(WebRequestTest, RedirectsAreFollowed) {
    // The Location is a bare path, so it has to be resolved against the URL of the request. The
    // caller then sees the final answer alone, with no trace of the 302.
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
        // Thrown on purpose from the first callback: the second must still run, and the exception
        // must reach the log instead of the code that polls.
        throw std::runtime_error("handler failed");
    });
    request->OnCompleted([&](WebRequest& done) { calls.push_back("second " + done.ResponseText()); });
    request->Send();
    ASSERT_TRUE(Complete(request));
    // One more poll after completion, so the exact list below would show a callback that ran
    // twice.
    WebRequest::PollAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second ok"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Exception, "web request completion: handler failed"));
    // A callback added to a finished request is not lost; it has run by the end of the next poll.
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
    // Unlike Abort, which still delivers its callback from a later poll, Release drops it. The
    // poll that follows gives a wrong delivery the chance to show.
    request->Release();
    WebRequest::PollAll();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(called) << "a released request no longer reports";
    EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(WebRequestTest, BadInputIsRefusedBeforeAnythingIsSent) {
    // Two schemes other than http and https, a URL without a scheme, one without a host, and one
    // with a line break. All are refused in Create, before there is a request to send.
    for (const char* url : {"ftp://127.0.0.1/x", "relative/path", "http:///nohost", "file:///etc/passwd", "http://a/\r\n"})
        EXPECT_THROW(WebRequest::Create(url), std::invalid_argument) << url;
    EXPECT_THROW(WebRequest::Create(server.Url("/"), "GE T"), std::invalid_argument);
    EXPECT_THROW(WebRequest::Create(server.Url("/"), ""), std::invalid_argument);
    auto request = WebRequest::Create(server.Url("/"));
    EXPECT_THROW(request->SetRequestHeader("Bad Name", "x"), std::invalid_argument);
    // A line break in a value would end the header line and let the rest pass as a header of its
    // own, so it is refused when the header is set.
    EXPECT_THROW(request->SetRequestHeader("X-Evil", "a\r\nHost: elsewhere"), std::invalid_argument);
    request->Send();
    // Send fixes the request: a second Send, a new header or a new body is now a logic_error, a
    // misuse of the order of calls, whereas bad text above is an invalid_argument.
    EXPECT_THROW(request->Send(), std::logic_error);
    EXPECT_THROW(request->SetRequestHeader("X-Late", "1"), std::logic_error);
    EXPECT_THROW(request->SetBody(std::string("late")), std::logic_error);
    // There is no route for "/", but a 404 completes the request too, so nothing is left running
    // when the test ends.
    ASSERT_TRUE(Complete(request));
}

TEST_F(WebRequestTest, ARedirectToAnotherOriginCarriesNoCredentialOnward) {
    // The second server has its own port, which alone makes it another origin.
    LoopbackServer other;
    server.Route("GET", "/away", ScriptedResponse{302, "", "text/plain", {{"Location", other.Url("/landing")}}});
    server.Route("GET", "/near", ScriptedResponse{307, "", "text/plain", {{"Location", "/landing"}}});
    server.Route("GET", "/landing", ScriptedResponse{200, "here"});
    other.Route("GET", "/landing", ScriptedResponse{200, "there"});
    const std::vector<std::pair<std::string, std::string>> credentials = {
        {"Signature", "signing-key"}, {"Authorization", "Bearer t0ken"}, {"X-Api-Key", "k3y"},
        {"Cookie", "session=1"},      {"X-Session-Token", "s"}};
    auto send = [&](const std::string& url) {
        auto request = WebRequest::Create(url);
        for (const auto& [name, value] : credentials) request->SetRequestHeader(name, value);
        // A harmless header as a control: it must arrive at the other server, which shows that
        // headers are dropped by name and not all together.
        request->SetRequestHeader("X-Trace", "7");
        request->Send();
        EXPECT_TRUE(Complete(request));
        return request;
    };

    auto away = send(server.Url("/away"));
    EXPECT_EQ(away->ResponseText(), "there");
    ASSERT_EQ(other.RequestCount(), 1u);
    // The size was asserted just above, so index 0 exists. The record is copied because Requests()
    // may return a temporary list.
    const RecordedRequest landed = other.Requests()[0];
    for (const auto& [name, value] : credentials) EXPECT_FALSE(landed.Header(name)) << name;
    EXPECT_EQ(landed.Header("X-Trace"), "7");

    // The same server may see them again.
    auto near = send(server.Url("/near"));
    EXPECT_EQ(near->ResponseText(), "here");
    // The server saw /near and then /landing; the last record is the request made after the
    // redirect, the one whose headers matter here.
    const RecordedRequest again = server.Requests().back();
    for (const auto& [name, value] : credentials) EXPECT_EQ(again.Header(name), value) << name;
}

TEST_F(WebRequestTest, AnHttpsRequestIsNeverRedirectedDownToHttp) {
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    // The server's own certificate is made trusted first, since the HTTPS requests below could not
    // succeed otherwise.
    engine::WebRequestSettings::trustedCertificatesPem = secure.CertificatePem();
    secure.Route("GET", "/up", ScriptedResponse{200, "secure"});
    secure.Route("GET", "/down", ScriptedResponse{302, "", "text/plain", {{"Location", server.Url("/plain")}}});
    server.Route("GET", "/plain", ScriptedResponse{200, "plain"});

    // This plain success comes first to prove that the TLS connection works, so the failure of the
    // next request can be put down to the redirect.
    auto up = WebRequest::Create(secure.Url("/up"));
    up->Send();
    ASSERT_TRUE(Complete(up));
    ASSERT_EQ(up->ResponseText(), "secure") << up->Error();

    auto down = WebRequest::Create(secure.Url("/down"));
    down->SetRequestHeader("Signature", "signing-key");
    down->Send();
    ASSERT_TRUE(Complete(down));
    EXPECT_EQ(down->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(down->ResponseCode(), 0);
    EXPECT_EQ(down->Error(), "Redirect refused: from https down to http (" + server.Url("/plain") + ")");
    // The HTTP server was not contacted at all: the redirect is refused before a connection is
    // made, so the signature did not leave in clear text.
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(WebRequestTest, AtMostFiveRedirectsAreFollowedAndA303GoesOnAsAGet) {
    // Builds a chain in which hop0 to hop5 each point to the next and hop6 answers. Starting at
    // hop1 takes exactly five redirects and arrives; starting at hop0 takes six and is refused.
    for (int hop = 0; hop < 6; ++hop) {
        server.Route("GET", "/hop" + std::to_string(hop),
                     ScriptedResponse{302, "", "text/plain", {{"Location", "/hop" + std::to_string(hop + 1)}}});
    }
    server.Route("GET", "/hop6", ScriptedResponse{200, "arrived"});
    auto five = WebRequest::Create(server.Url("/hop1"));
    five->Send();
    ASSERT_TRUE(Complete(five));
    EXPECT_EQ(five->ResponseText(), "arrived");

    auto six = WebRequest::Create(server.Url("/hop0"));
    six->Send();
    ASSERT_TRUE(Complete(six));
    EXPECT_EQ(six->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(six->ResponseCode(), 0);
    EXPECT_EQ(six->Error(), "Too many redirects: more than 5");

    // A 303 tells the client to fetch the result with GET, so the POST body must not travel on to
    // /done.
    server.Route("POST", "/form", ScriptedResponse{303, "", "text/plain", {{"Location", "/done"}}});
    server.Route("GET", "/done", ScriptedResponse{200, "seen"});
    auto post = WebRequest::Create(server.Url("/form"), "POST");
    post->SetBody(std::string_view("a=1"));
    post->Send();
    ASSERT_TRUE(Complete(post));
    EXPECT_EQ(post->ResponseText(), "seen");
    EXPECT_EQ(server.Requests().back().method, "GET");
    EXPECT_EQ(server.Requests().back().body, "");
}

TEST_F(WebRequestTest, ABodyOverItsCapEndsTheRequestWithAClearError) {
    const std::string big(300 * 1024, 'x');
    ScriptedResponse announced{200, big};
    ScriptedResponse unannounced{200, big};
    // Chunked encoding sends no length in advance. The announced body can be refused from its
    // header, but here the cap has to be applied to the bytes as they arrive.
    unannounced.chunked = true;
    server.Route("GET", "/announced", announced);
    server.Route("GET", "/unannounced", unannounced);
    // 100 * 1024 = 102400, the number in the expected error text. Both bodies are three times that
    // size.
    engine::WebRequestSettings::maxResponseBytes = 100 * 1024;
    for (const char* path : {"/announced", "/unannounced"}) {
        SCOPED_TRACE(path);
        auto request = WebRequest::Create(server.Url(path));
        request->Send();
        ASSERT_TRUE(Complete(request));
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->ResponseCode(), 0);
        EXPECT_EQ(request->Error(), "Response body larger than 102400 bytes: " + server.Url(path));
        // What was read before the cut may remain, but not more than the cap.
        EXPECT_LE(request->ResponseBytes().size(), 100u * 1024u);
    }
    // A request's own cap wins over the setting.
    auto allowed = WebRequest::Create(server.Url("/unannounced"));
    // The cap equals the body size exactly, 307200 bytes, so this also checks that a body is
    // refused for being over the cap and not for reaching it.
    allowed->SetMaxResponseBytes(big.size());
    allowed->Send();
    ASSERT_TRUE(Complete(allowed));
    EXPECT_EQ(allowed->Result(), WebRequestResult::Success);
    EXPECT_EQ(allowed->ResponseBytes().size(), big.size());
}

TEST_F(WebRequestTest, AServerThatDripsItsAnswerIsCutAtTheDeadline) {
    // Ten bytes a second never trips the stall time-out; the whole answer would take minutes.
    ScriptedResponse drip{200, std::string(2000, 'd')};
    drip.dripEvery = 100ms;
    server.Route("GET", "/drip", drip);
    auto request = WebRequest::Create(server.Url("/drip"));
    // At one byte every 100 ms about seven bytes arrive before the deadline, while the whole
    // answer would take 200 s, far beyond the 15 s bound below.
    request->SetDeadline(700ms);
    request->Send();
    ASSERT_TRUE(Complete(request, 15s)) << "a dripping server must not hold a request";
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->Error(), "Request took longer than its deadline of 700 ms: " + server.Url("/drip"));
    EXPECT_LT(request->ResponseBytes().size(), 2000u);
}

TEST(RedirectPolicyTest, RefusesDowngradesOtherSchemesAndLongChains) {
    using engine::RedirectPolicy;
    // The field sofar counts the redirects already followed: 4 still allows a fifth, 5 does not.
    // An explicit :443 is the same origin as plain https, while another host, port or scheme is
    // not, even on the permitted way up from http to https.
    struct Case {
        const char* from;
        const char* to;
        int sofar;
        bool followed;
        bool sameOrigin;
    };
    const Case cases[] = {
        {"https://api.example.com/a", "https://api.example.com/b?x=1", 0, true, true},
        {"https://api.example.com/a", "https://api.example.com:443/b", 0, true, true},
        {"http://api.example.com/a", "https://api.example.com/b", 0, true, false},
        {"https://api.example.com/a", "https://cdn.example.com/b", 4, true, false},
        {"https://api.example.com/a", "https://api.example.com:8443/b", 0, true, false},
        {"https://api.example.com/a", "http://api.example.com/b", 0, false, false},
        {"http://api.example.com/a", "ftp://api.example.com/b", 0, false, false},
        {"http://api.example.com/a", "file:///etc/passwd", 0, false, false},
        {"http://api.example.com/a", "http://api.example.com/b", 5, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const auto step = RedirectPolicy::Follow(c.from, c.to, c.sofar);
        // Exactly one of the two texts is filled: a URL when the redirect may be followed, an
        // error when it may not.
        EXPECT_EQ(!step.url.empty(), c.followed) << step.error;
        EXPECT_EQ(step.error.empty(), c.followed);
        // For a refused redirect sameOrigin is left unchecked, so the false in those rows is a
        // mere filler.
        if (c.followed) {
            EXPECT_EQ(step.sameOrigin, c.sameOrigin);
        }
    }
    EXPECT_EQ(RedirectPolicy::Follow("https://a.example/x", "http://a.example/y", 0).error,
              "Redirect refused: from https down to http (http://a.example/y)");
    // Names are recognized in more than one spelling: "X-Api-Key" and "api_key" both count as
    // credentials. The second list holds everyday headers that must stay on the request after a
    // change of origin.
    for (const char* name : {"Authorization", "Proxy-Authorization", "Cookie", "Signature", "X-Api-Key", "api_key",
                             "X-Auth-Token", "Client-Secret"})
        EXPECT_TRUE(RedirectPolicy::CarriesCredential(name)) << name;
    for (const char* name : {"Accept", "Content-Type", "Keep-Alive", "User-Agent", "X-Trace"})
        EXPECT_FALSE(RedirectPolicy::CarriesCredential(name)) << name;
}

}  // namespace
