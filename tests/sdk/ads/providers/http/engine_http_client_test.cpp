/*
 * Runs EngineHttpClient against a scripted loopback server and checks what is sent, how an answer
 * becomes a ResponseMessage and what is logged. The fixture points the client at the server, and
 * its Send helper waits for the task and hands back the answer. A refused or stalled connection,
 * an unreadable body, an unwritable request and a missing base address are all expected as a
 * Failed status in a task that completes normally, not as an exception for the caller. The tests
 * at the end call the static helpers and the exception class directly, without a server.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/net/uri.h"
#include "engine/net/web_request.h"
#include "engine/text/date_time.h"
#include "sdk/ads/providers/http/engine_http_client.h"
#include "sdk/ads/providers/http/request_message.h"
#include "sdk/ads/providers/http/server_response_deserialization_exception.h"
#include "sdk/core/http/http_method.h"
#include "tests/sdk/core/http_test_fixture.h"

namespace {

using bfn::HttpMethod;
using bfn::ads::http::EngineHttpClient;
using bfn::ads::http::ResponseMessage;
using bfn::ads::http::StatusCode;
using engine::LogLevel;
using http_test::ErrorData;
using http_test::ItemData;
using lexiburst::test::LoopbackServer;
using lexiburst::test::ScriptedResponse;

using ItemResponse = ResponseMessage<ItemData, ErrorData>;

// A bid-like request: its identifiers must never reach a log in the clear.
struct BidRequest : bfn::ads::http::RequestMessage {
    std::string buyeruid;
    // Masked in the log although the masking test names just buyeruid and ifa as secret members.
    std::string bid_token;
    // Stays readable in the log, which shows that masking works member by member and does not hide
    // the whole body.
    int count = 0;

    // The members are written in the order listed here, and the masking test compares the body as
    // exact text, so reordering them breaks it. The table is built once, on the first call.
    static const engine::JsonFieldTable<BidRequest>& JsonFields() {
        static const auto table = engine::MakeJsonFields<BidRequest>(
            engine::JsonField("buyeruid", &BidRequest::buyeruid), engine::JsonField("bid_token", &BidRequest::bid_token),
            engine::JsonField("count", &BidRequest::count));
        return table;
    }
};

// A record whose writing always fails.
struct UnwritableRequest : bfn::ads::http::RequestMessage {};

}  // namespace

// A specialisation has to stand in a namespace that encloses the template's own, so the unnamed
// namespace is closed before it and opened again after it. It must also come before the first use
// that needs this codec.
template <>
struct engine::JsonCodec<UnwritableRequest> {
    // Throwing here makes the request fail while it is being written, before anything could reach
    // the server.
    static Json Write(const UnwritableRequest&, JsonWriteContext&) { throw JsonError("cannot write this record"); }
    static void Read(const Json&, UnwritableRequest&) {}
};

namespace {

class EngineHttpClientTest : public http_test::HttpTest {
protected:
    EngineHttpClientTest() { client.baseUri = engine::Uri::ParseAbsolute(server.BaseUrl() + "/"); }

    // Uses EXPECT and ADD_FAILURE because the ASSERT macros need a function that returns void. If
    // the task did not succeed, its result is not touched and an empty response goes back, so the
    // caller's own checks still run.
    ItemResponse Send(const std::string& path, const HttpMethod& method, const std::string& content) {
        auto task = client.SendAsync<ItemData, ErrorData>(path, method, content);
        EXPECT_TRUE(Finish(task));
        if (!task.IsCompletedSuccessfully()) {
            ADD_FAILURE() << "the send faulted";
            return {};
        }
        return task.Result();
    }

    EngineHttpClient client;
};

TEST_F(EngineHttpClientTest, AnswersByStatusAndBody) {
    struct Case {
        int status;
        std::string body;
        StatusCode statusCode;
        bool data;
        bool errorData;
        bool successful;
    };
    // StatusCode says whether an answer arrived and could be read, not whether the server agreed:
    // 404 and 503 with readable bodies are Completed. Data is set even for an empty or blank body,
    // and also for 204 and 302, yet IsSuccessful holds just for the 200 rows. A 404 body goes to
    // ErrorData, while a 503 leaves both empty. The one Failed row is the 404 whose body is not
    // JSON.
    const Case cases[] = {
        {200, "", StatusCode::Completed, true, false, true},
        {200, "   ", StatusCode::Completed, true, false, true},
        {200, R"({"name":"a","count":3})", StatusCode::Completed, true, false, true},
        {204, "", StatusCode::Completed, true, false, false},
        // No "Location": the engine does not follow it, and the body is read.
        {302, R"({"count":1})", StatusCode::Completed, true, false, false},
        {404, R"({"message":"no such item"})", StatusCode::Completed, false, true, false},
        {404, "not json", StatusCode::Failed, false, false, false},
        {503, R"({"message":"busy"})", StatusCode::Completed, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " \"" + c.body + "\"");
        log().Clear();
        // The same path is scripted anew for each row, and the log was cleared above, so the
        // counts below belong to this row alone.
        server.Route("GET", "/item", ScriptedResponse{c.status, c.body, "application/json"});
        const ItemResponse answer = Send("/item", HttpMethod::Get(), "{}");
        EXPECT_EQ(answer.StatusCode, c.statusCode);
        EXPECT_EQ(answer.HttpStatusCode, c.status);
        EXPECT_EQ(static_cast<bool>(answer.Data), c.data);
        EXPECT_EQ(static_cast<bool>(answer.ErrorData), c.errorData);
        EXPECT_EQ(answer.IsSuccessful(), c.successful);
        // HTTP error statuses by themselves log nothing at these levels; just the unreadable body
        // gives one error line and one exception entry.
        const bool unreadable = c.statusCode == StatusCode::Failed;
        EXPECT_EQ(HttpLines(LogLevel::Error).size(), unreadable ? 1u : 0u);
        EXPECT_EQ(log().Count(LogLevel::Exception), unreadable ? 1u : 0u);
    }
}

TEST_F(EngineHttpClientTest, ReadsTheBodiesIntoTheirRecords) {
    server.Route("POST", "/item", ScriptedResponse{200, R"({"name":"lamp","count":2})", "application/json"});
    server.Route("POST", "/missing", ScriptedResponse{404, R"({"message":"no such item"})", "application/json"});
    const ItemResponse found = Send("/item", HttpMethod::Post(), "{}");
    // Stops the test here if there is no data, as the next lines dereference it.
    ASSERT_TRUE(found.Data);
    EXPECT_EQ(found.Data->_name, "lamp");
    EXPECT_EQ(found.Data->_count, 2);
    const ItemResponse missing = Send("/missing", HttpMethod::Post(), "{}");
    ASSERT_TRUE(missing.ErrorData);
    EXPECT_EQ(missing.ErrorData->_message, "no such item");
}

// The HTTP code survives the failure: StatusCode is Failed while HttpStatusCode still says 404.
TEST_F(EngineHttpClientTest, AnUnreadableBodyIsLoggedAndReportedNeverThrown) {
    SetSdkLogLevel(bfn::LogLevel::Info);
    server.Route("GET", "/item", ScriptedResponse{404, "not json", "text/plain"});
    const ItemResponse answer = Send("/item", HttpMethod::Get(), "{}");
    EXPECT_EQ(answer.StatusCode, StatusCode::Failed);
    EXPECT_EQ(answer.HttpStatusCode, 404);
    const std::string address = server.BaseUrl() + "/item";
    // The line ends with the raw body, so what could not be read can be seen in the log.
    EXPECT_EQ(HttpLines(LogLevel::Error),
              std::vector<std::string>{"[BFNSDK][Http] Failed to deserialize response GET \"" + address +
                                       "\" 404 isDone: True result: ProtocolError\nnot json\n"});
    EXPECT_EQ(log().Count(LogLevel::Exception), 1u);
}

// Covers two ways of getting no answer, a refused connection and a server that stays silent. Both
// must give HttpStatusCode 0, which tells them apart from a Failed answer that did arrive, such as
// the unreadable 404.
TEST_F(EngineHttpClientTest, NoAnswerIsAFailureWithCodeZero) {
    SetSdkLogLevel(bfn::LogLevel::Info);
    client.baseUri = engine::Uri::ParseAbsolute("http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()));
    const ItemResponse refused = Send("/item", HttpMethod::Post(), "{}");
    EXPECT_EQ(refused.StatusCode, StatusCode::Failed);
    EXPECT_EQ(refused.HttpStatusCode, 0);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[BFNSDK][Http] webRequest failed with error code: 0"));

    // A server that holds the request: the engine's stall time-out ends it.
    engine::WebRequestSettings::stallTimeout = std::chrono::seconds(1);
    ScriptedResponse held;
    held.neverAnswer = true;
    server.Route("POST", "/held", held);
    // The first half pointed the client at the refused port, so it has to be turned back to the
    // server.
    client.baseUri = engine::Uri::ParseAbsolute(server.BaseUrl());
    const ItemResponse stalled = Send("/held", HttpMethod::Post(), "{}");
    EXPECT_EQ(stalled.StatusCode, StatusCode::Failed);
    EXPECT_EQ(stalled.HttpStatusCode, 0);
}

TEST_F(EngineHttpClientTest, WhatTheServerReceives) {
    server.Route("GET", "/search", ScriptedResponse{200, "{}", "application/json"});
    server.Route("POST", "/qmv/auction", ScriptedResponse{200, "{}", "application/json"});

    // For a GET the JSON content becomes the query and the body stays empty: "x y" turns into
    // x%20y.
    Send("/search", HttpMethod::Get(), R"({"a":"x y","b":2})");
    auto get = LastRequest();
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.path, "/search");
    EXPECT_EQ(get.query, "a=x%20y&b=2");
    EXPECT_EQ(get.body, "");
    EXPECT_FALSE(get.Header("Authorization"));

    // The base's own path gives way to the request's.
    client.baseUri = engine::Uri::ParseAbsolute(server.BaseUrl() + "/api/");
    // The space after the comma is deliberate: parsing the text and writing it again could drop
    // it, so the equal body below shows that the content is sent as given.
    const std::string body = R"({"id":"r1", "imp":[{"bidfloor":0.5}]})";
    Send("/qmv/auction", HttpMethod::Post(), body);
    auto post = LastRequest();
    EXPECT_EQ(post.path, "/qmv/auction");
    EXPECT_EQ(post.query, "");
    EXPECT_EQ(post.body, body);
    // Comparing the whole list also catches a header that is sent twice.
    EXPECT_EQ(post.HeaderValues("Content-Type"), std::vector<std::string>{"application/json"});
    EXPECT_FALSE(post.Header("Authorization"));

    client.BearerTokenAuthorization = "abc";
    Send("/qmv/auction", HttpMethod::Post(), "{}");
    EXPECT_EQ(LastRequest().Header("Authorization"), "Bearer abc");
}

TEST_F(EngineHttpClientTest, WithoutABaseAddressNothingIsSentOrLogged) {
    // At the most detailed level, so that an empty log means nothing was written and not that it
    // was filtered out.
    SetSdkLogLevel(bfn::LogLevel::Verbose);
    engine::DateTime::SetUtcClock([] { return engine::DateTime(2026, 5, 1, 8, 0, 0, 0, engine::DateTimeKind::Utc); });
    client.baseUri.reset();
    auto task = client.SendAsync<ItemData, ErrorData>("/item", HttpMethod::Post(), std::string("{}"));
    // Checked without waiting: with no address the task is already complete when SendAsync
    // returns.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().StatusCode, StatusCode::Failed);
    EXPECT_EQ(task.Result().HttpStatusCode, 0);
    // The start time is filled in even though nothing is sent, and the fixed clock makes it exact.
    EXPECT_EQ(task.Result().RequestStartTime,
              engine::DateTime(2026, 5, 1, 8, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(HttpLines(LogLevel::Info).empty());
}

// Unlike the missing base address, this failure is logged, with one error line and one exception
// entry. The start time is set here as well.
TEST_F(EngineHttpClientTest, ARequestThatCannotBeWrittenIsNotSent) {
    auto task = client.SendAsync<ItemData, ErrorData>("/item", HttpMethod::Post(), UnwritableRequest{});
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().StatusCode, StatusCode::Failed);
    EXPECT_EQ(task.Result().HttpStatusCode, 0);
    EXPECT_NE(task.Result().RequestStartTime, engine::DateTime());
    EXPECT_EQ(HttpLines(LogLevel::Error), std::vector<std::string>{"[BFNSDK][Http] Failed to serialize request"});
    EXPECT_EQ(log().Count(LogLevel::Exception), 1u);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(EngineHttpClientTest, LogsRequestAndAnswerWithSecretsMasked) {
    SetSdkLogLevel(bfn::LogLevel::Info);
    // With the clock standing still, the response line reads "time: 0 ms" on every run.
    engine::DateTime::SetUtcClock([] { return engine::DateTime(2026, 5, 1, 8, 0, 0, 0, engine::DateTimeKind::Utc); });
    client.secretMemberNames = {"buyeruid", "ifa"};
    client.BearerTokenAuthorization = "s3cret-bearer";
    server.Route("POST", "/qmv/auction",
                 ScriptedResponse{200, R"({"ifa":"ad-id","price":1})", "application/json"});

    // The leading empty braces initialise the RequestMessage base; the values after them fill the
    // members in order.
    auto task = client.SendAsync<ItemData, ErrorData>("/qmv/auction", HttpMethod::Post(),
                                                      BidRequest{{}, "user-7", "tok-9", 2});
    ASSERT_TRUE(Finish(task));
    // Masking must touch the log alone: the server still gets the real values.
    EXPECT_EQ(LastRequest().body, R"({"buyeruid":"user-7","bid_token":"tok-9","count":2})");

    const std::string address = server.BaseUrl() + "/qmv/auction";
    const std::vector<std::string> expected = {
        "[BFNSDK][Http] Request POST \"" + address + "\"\n" + R"({"buyeruid":"***","bid_token":"***","count":2})" + "\n",
        "[BFNSDK][Http] Response POST \"" + address + "\" 200 isDone: True result: Success time: 0 ms\n" +
            R"({"ifa":"***","price":1})" + "\n",
    };
    EXPECT_EQ(HttpLines(LogLevel::Info), expected);
    // Looks through the entries of every level, as the bearer token must not appear in any of
    // them.
    for (const auto& entry : log().Entries()) EXPECT_EQ(entry.message.find("s3cret-bearer"), std::string::npos);
}

// The lower-case "post" still maps to POST, while Patch and Head give an empty verb.
TEST(EngineHttpClientVerbTest, KnownMethodsOnly) {
    struct Case {
        HttpMethod method;
        std::string verb;
    };
    const Case cases[] = {
        {HttpMethod::Get(), "GET"},      {HttpMethod::Post(), "POST"},  {HttpMethod::Put(), "PUT"},
        {HttpMethod::Delete(), "DELETE"}, {HttpMethod("post"), "POST"}, {HttpMethod::Patch(), ""},
        {HttpMethod::Head(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EngineHttpClient::ToHttpVerb(c.method), c.verb) << c.method.Method();
}

TEST(EngineHttpClientQueryTest, TopLevelMembersInOrder) {
    struct Case {
        std::string json;
        std::string query;
    };
    // Members keep their order, so b stays before a. A nested value is written as compact JSON and
    // then percent-encoded, null becomes the word null, and é becomes the two UTF-8 bytes %C3%A9.
    const Case cases[] = {
        {"{}", ""},
        {R"({"b":2,"a":"x y"})", "b=2&a=x%20y"},
        {R"({"flag":true,"none":null,"n":1.5})", "flag=true&none=null&n=1.5"},
        {R"({"o":{"k":[1,"v"]}})", "o=%7B%22k%22%3A%5B1%2C%22v%22%5D%7D"},
        {R"({"a b&c":"é"})", "a%20b%26c=%C3%A9"},
    };
    for (const auto& c : cases) EXPECT_EQ(EngineHttpClient::GetQuery(c.json), c.query) << c.json;
    // An array has no member names to make a query from, so it is refused.
    EXPECT_THROW(EngineHttpClient::GetQuery("[1,2]"), std::invalid_argument);
}

// The message is taken over from the inner exception. The trace holds the given path and then the
// inner type name.
TEST(EngineHttpClientExceptionTest, ServerResponseDeserializationExceptionWrapsTheReadingFailure) {
    const std::runtime_error inner("bad member");
    const bfn::ads::http::ServerResponseDeserializationException wrapped("/qmv/auction", inner);
    EXPECT_STREQ(wrapped.what(), "bad member");
    EXPECT_EQ(wrapped.Message(), "bad member");
    EXPECT_EQ(wrapped.StackTrace(), "/qmv/auction\nstd::runtime_error\n");
    // Wrapping a wrapped one appends its trace too, so the outermost path comes first and the
    // original exception type last.
    const bfn::ads::http::ServerResponseDeserializationException twice("/other", wrapped);
    EXPECT_EQ(twice.StackTrace(),
              "/other\nbfn::ads::http::ServerResponseDeserializationException\n/qmv/auction\nstd::runtime_error\n");
}

}  // namespace
