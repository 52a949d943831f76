#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/uri.h"
#include "engine/net/web_request.h"
#include "engine/tasks/cancellation_token.h"
#include "sdk/core/http/engine_http_connection.h"
#include "sdk/core/http/http_connection_handlers.h"
#include "sdk/core/http/http_method.h"
#include "tests/sdk/core/http_test_fixture.h"

namespace {

using bfn::EngineHttpConnection;
using bfn::HttpConnectionHandlers;
using bfn::HttpMethod;
using engine::LogLevel;
using http_test::CountingHandler;
using lexiburst::test::ScriptedResponse;

class HttpConnectionTest : public http_test::HttpTest {};

TEST_F(HttpConnectionTest, OnlyPostAndPutCarryABodyAndContentTypeIsAlwaysSent) {
    struct Case {
        HttpMethod method;
        std::optional<std::string> data;
        std::string sentBody;
    };
    const Case cases[] = {
        {HttpMethod::Get(), R"({"a":1})", ""},
        {HttpMethod::Delete(), R"({"a":1})", ""},
        {HttpMethod::Post(), "", ""},
        {HttpMethod::Post(), std::nullopt, ""},
        {HttpMethod::Post(), R"({"a":1})", R"({"a":1})"},
        {HttpMethod::Put(), R"({"b":2})", R"({"b":2})"},
    };
    EngineHttpConnection connection(server.BaseUrl());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method.Method() + " with " + c.data.value_or("none"));
        auto task = connection.Send("/items", c.data, c.method);
        ASSERT_TRUE(Finish(task));
        const auto recorded = LastRequest();
        EXPECT_EQ(recorded.method, c.method.Method());
        EXPECT_EQ(recorded.body, c.sentBody);
        EXPECT_EQ(recorded.HeaderValues("Content-Type"), std::vector<std::string>{"application/json"});
    }
}

TEST_F(HttpConnectionTest, SignatureAndBearerHeaders) {
    struct Case {
        std::optional<std::string> key;
        std::optional<std::string> token;
        std::optional<std::string> signature;
        std::optional<std::string> authorization;
    };
    const Case cases[] = {
        {"k3y/+= value", std::nullopt, "k3y/+= value", std::nullopt},
        {std::nullopt, "t0ken", std::nullopt, "Bearer t0ken"},
        {"key", "token", "key", "Bearer token"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.value_or("no key") + " / " + c.token.value_or("no token"));
        EngineHttpConnection connection(server.BaseUrl(), nullptr, c.key, c.token);
        auto task = connection.Send("/h", std::nullopt, HttpMethod::Get());
        ASSERT_TRUE(Finish(task));
        const auto recorded = LastRequest();
        EXPECT_EQ(recorded.Header("Signature"), c.signature);
        EXPECT_EQ(recorded.Header("Authorization"), c.authorization);
    }
}

TEST_F(HttpConnectionTest, AdditionalHeadersComeLastAndMayReplaceContentType) {
    auto handler = std::make_shared<CountingHandler>();
    HttpConnectionHandlers::RegisterHandler(handler);
    EngineHttpConnection connection(server.BaseUrl(), nullptr, "key", "token",
                                    bfn::HttpHeaders{{"X-BFN-HOST-VERSION", "1.4.0"}, {"Content-Type", "text/plain"}});
    auto task = connection.Send("/h", std::nullopt, HttpMethod::Get());
    ASSERT_TRUE(Finish(task));

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Content-Type", "text/plain"},
        {"Signature", "key"},
        {"Authorization", "Bearer token"},
        {"X-BFN-HOST-VERSION", "1.4.0"},
    };
    EXPECT_EQ(handler->headers, expected) << "the fixed headers first, in order; the later Content-Type wins";
    const auto recorded = LastRequest();
    EXPECT_EQ(recorded.HeaderValues("Content-Type"), std::vector<std::string>{"text/plain"});
    EXPECT_EQ(recorded.Header("X-BFN-HOST-VERSION"), "1.4.0");
}

TEST_F(HttpConnectionTest, PathsResolveAgainstTheBaseLikeRelativeReferences) {
    struct Case {
        std::string basePath;
        std::string path;
        std::string target;
    };
    const Case cases[] = {
        {"/api/", "v1/items", "/api/v1/items"},
        {"/api", "v1/items", "/v1/items"},
        {"/api/", "/v1/items", "/v1/items"},
        {"/api", "/v1/items", "/v1/items"},
        {"", "v1/items", "/v1/items"},
        {"/api/v2/", "../v1/items", "/api/v1/items"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.basePath + "\" + \"" + c.path + "\"");
        EngineHttpConnection connection(server.BaseUrl() + c.basePath);
        auto task = connection.Send(c.path, std::nullopt, HttpMethod::Get());
        ASSERT_TRUE(Finish(task));
        EXPECT_EQ(LastRequest().path, c.target);
    }
}

TEST_F(HttpConnectionTest, TheKeyAndTokenNeverFollowARedirectToAnotherServerAndHugeAnswersAreCut) {
    lexiburst::test::LoopbackServer elsewhere;
    server.Route("GET", "/moved", ScriptedResponse{302, "", "text/plain", {{"Location", elsewhere.Url("/landing")}}});
    elsewhere.Route("GET", "/landing", ScriptedResponse{200, R"({"ok":true})"});
    EngineHttpConnection connection(server.BaseUrl(), nullptr, std::string("signing-key"), std::string("t0ken"));
    auto moved = connection.Send("/moved", std::nullopt, HttpMethod::Get());
    ASSERT_TRUE(Finish(moved));
    EXPECT_EQ(moved.Result().StatusCode(), 200);
    ASSERT_EQ(elsewhere.RequestCount(), 1u);
    EXPECT_FALSE(elsewhere.Requests()[0].Header("Signature"));
    EXPECT_FALSE(elsewhere.Requests()[0].Header("Authorization"));

    engine::WebRequestSettings::maxResponseBytes = 1024;
    server.Route("GET", "/huge", ScriptedResponse{200, std::string(4096, 'h')});
    auto huge = connection.Send("/huge", std::nullopt, HttpMethod::Get());
    ASSERT_TRUE(Finish(huge));
    EXPECT_EQ(huge.Result().StatusCode(), 0);
}

TEST_F(HttpConnectionTest, AnErrorStatusAndItsBodyComeBack) {
    server.Route("POST", "/fail", ScriptedResponse{500, "server broke"});
    EngineHttpConnection connection(server.BaseUrl());
    auto task = connection.Send("/fail", "{}", HttpMethod::Post());
    ASSERT_TRUE(Finish(task));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().StatusCode(), 500);
    EXPECT_EQ(task.Result().Content(), "server broke");
}

TEST_F(HttpConnectionTest, NoResponseGivesStatusZero) {
    EngineHttpConnection connection("http://127.0.0.1:" + std::to_string(lexiburst::test::LoopbackServer::RefusedPort()));
    auto task = connection.Send("/any", std::nullopt, HttpMethod::Get());
    ASSERT_TRUE(Finish(task));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().StatusCode(), 0);
    EXPECT_EQ(task.Result().Content(), "");
}

TEST_F(HttpConnectionTest, CancellingEndsTheWaitWithoutRequestFinished) {
    ScriptedResponse silent;
    silent.neverAnswer = true;
    server.Route("GET", "/silent", silent);
    auto handler = std::make_shared<CountingHandler>();
    HttpConnectionHandlers::RegisterHandler(handler);
    engine::CancellationTokenSource source;
    EngineHttpConnection connection(server.BaseUrl());

    auto task = connection.Send("/silent", std::nullopt, HttpMethod::Get(), source.Token());
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 1; }));
    source.Cancel();
    ASSERT_TRUE(Finish(task));

    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(handler->started, 1);
    EXPECT_EQ(handler->finished, 0);
    EXPECT_EQ(engine::WebRequest::RunningCount(), 0u) << "the request is released";
}

TEST_F(HttpConnectionTest, ObserversAreCalledOncePerRegistration) {
    auto handler = std::make_shared<CountingHandler>();
    HttpConnectionHandlers::RegisterHandler(handler);
    HttpConnectionHandlers::RegisterHandler(handler);
    EngineHttpConnection connection(server.BaseUrl());

    auto first = connection.Send("/a", std::nullopt, HttpMethod::Get());
    ASSERT_TRUE(Finish(first));
    EXPECT_EQ(handler->started, 2);
    EXPECT_EQ(handler->finished, 2);

    HttpConnectionHandlers::UnregisterHandler(handler);
    auto second = connection.Send("/a", std::nullopt, HttpMethod::Get());
    ASSERT_TRUE(Finish(second));
    EXPECT_EQ(handler->started, 3);
    EXPECT_EQ(handler->finished, 3);

    EXPECT_THROW(HttpConnectionHandlers::RegisterHandler(nullptr), std::invalid_argument);
}

TEST_F(HttpConnectionTest, AFailingObserverFailsTheSendBeforeAnythingGoesOut) {
    auto handler = std::make_shared<CountingHandler>();
    handler->throwOnStart = true;
    HttpConnectionHandlers::RegisterHandler(handler);
    EngineHttpConnection connection(server.BaseUrl());

    auto task = connection.Send("/a", std::nullopt, HttpMethod::Get());
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    StepFrames(3);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(engine::WebRequest::RunningCount(), 0u);
}

TEST_F(HttpConnectionTest, RequestsAndResponsesAreLoggedAtInfo) {
    SetSdkLogLevel(bfn::LogLevel::Info);
    server.Route("POST", "/api/items", ScriptedResponse{201, R"({"id":7})", "application/json"});
    EngineHttpConnection connection(server.BaseUrl() + "/api/");
    auto task = connection.Send("items", R"({"name":"x"})", HttpMethod::Post());
    ASSERT_TRUE(Finish(task));

    const auto lines = HttpLines(LogLevel::Info);
    ASSERT_EQ(lines.size(), 2u);
    const std::string target = server.BaseUrl() + "/api/items";
    EXPECT_EQ(lines[0], "[BFNSDK][Http] Request POST \"" + target + "\"\n{\"name\":\"x\"}\n");
    const std::string head = "[BFNSDK][Http] Response POST \"" + target + "\" 201 Created time: ";
    EXPECT_EQ(lines[1].rfind(head, 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(" ms\n{\"id\":7}", head.size()), std::string::npos) << lines[1];
}

TEST_F(HttpConnectionTest, NothingIsLoggedBelowInfo) {
    SetSdkLogLevel(bfn::LogLevel::Warning);
    EngineHttpConnection connection(server.BaseUrl());
    auto task = connection.Send("/a", R"({"name":"x"})", HttpMethod::Post());
    ASSERT_TRUE(Finish(task));
    for (const auto level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        EXPECT_TRUE(HttpLines(level).empty());
}

TEST_F(HttpConnectionTest, LoggedBodiesAndQueriesMaskSecretsAndHeadersNeverShow) {
    SetSdkLogLevel(bfn::LogLevel::Verbose);
    server.Route("POST", "/session", ScriptedResponse{200, R"({"access_token":"answer-secret","id":1})"});
    EngineHttpConnection connection(server.BaseUrl(), nullptr, "signature-secret", "bearer-secret");
    auto task = connection.Send("/session?push_token=query-secret&page=2",
                                R"({"push_token":"body-secret","name":"Ann"})", HttpMethod::Post());
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(LastRequest().body, R"({"push_token":"body-secret","name":"Ann"})") << "only logs are masked";

    const auto lines = HttpLines(LogLevel::Info);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("/session?push_token=***&page=2\"\n{\"push_token\":\"***\",\"name\":\"Ann\"}\n"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("\n{\"access_token\":\"***\",\"id\":1}"), std::string::npos) << lines[1];
    for (const auto& entry : log().Entries())
        for (const char* secret : {"signature-secret", "bearer-secret", "query-secret", "body-secret", "answer-secret"})
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
}

TEST_F(HttpConnectionTest, AMalformedBaseFailsConstruction) {
    EXPECT_THROW(EngineHttpConnection("not a uri"), engine::UriFormatError);
    EXPECT_THROW(EngineHttpConnection("/relative/only"), engine::UriFormatError);
}

TEST_F(HttpConnectionTest, AnUnresolvablePathFailsBeforeAnythingIsSentOrLogged) {
    SetSdkLogLevel(bfn::LogLevel::Info);
    auto handler = std::make_shared<CountingHandler>();
    HttpConnectionHandlers::RegisterHandler(handler);
    EngineHttpConnection connection(server.BaseUrl());
    auto task = connection.Send(std::string("/bad\x01path"), std::nullopt, HttpMethod::Get());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), engine::UriFormatError);
    StepFrames(3);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(handler->started, 0);
    EXPECT_TRUE(HttpLines(LogLevel::Info).empty());
}

TEST_F(HttpConnectionTest, APlainHttpBaseIsWarnedAboutOnce) {
    SetSdkLogLevel(bfn::LogLevel::Warning);
    // Built only, never sent to: nothing here leaves this machine.
    EngineHttpConnection first("http://api.example.com/v1/");
    EngineHttpConnection second("http://api.example.com/v1/");
    EngineHttpConnection secure("https://api.example.com/v1/");
    EngineHttpConnection local(server.BaseUrl());
    EngineHttpConnection localName("http://localhost:1/");

    const auto warnings = HttpLines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "[BFNSDK][Http] Base URI http://api.example.com/v1/ does not use https: requests, their signature and "
              "tokens are sent unencrypted");
}

TEST_F(HttpConnectionTest, TransmitJsonIsSend) {
    EngineHttpConnection connection(server.BaseUrl());
    bfn::IHttpConnection& asInterface = connection;
    auto task = asInterface.TransmitJson("/t", R"({"a":1})", HttpMethod::Put());
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(LastRequest().method, "PUT");
    EXPECT_EQ(LastRequest().body, R"({"a":1})");
}

TEST(HttpMethodTest, NamesCompareWithoutLetterCase) {
    EXPECT_EQ(HttpMethod("post"), HttpMethod::Post());
    EXPECT_EQ(HttpMethod("Get"), HttpMethod::Get());
    EXPECT_FALSE(HttpMethod("GET") == HttpMethod::Post());
    EXPECT_EQ(HttpMethod("post").Method(), "post");
    EXPECT_THROW(HttpMethod(""), std::invalid_argument);
}

}  // namespace
