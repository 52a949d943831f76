#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/core/http/engine_http_connection.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/http/http_connection_handlers.h"
#include "tests/sdk/core/http_test_fixture.h"

namespace {

using bfn::EngineHttpConnection;
using bfn::HttpConnectionExtensions;
using bfn::HttpMethod;
using bfn::HttpResponse;
using engine::LogLevel;
using http_test::ErrorData;
using http_test::ItemData;
using http_test::SearchRequest;
using lexiburst::test::ScriptedResponse;

struct Nested {
    int x = 0;
    static const engine::JsonFieldTable<Nested>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Nested>(engine::JsonField("x", &Nested::x));
        return table;
    }
};

struct EveryKindRequest {
    std::string name = "a&b c";
    bool flag = true;
    double ratio = 0.5;
    std::vector<int> list{1, 2};
    Nested nested{1};
    std::optional<std::string> nothing;
    std::string word = "héllo";

    static const engine::JsonFieldTable<EveryKindRequest>& JsonFields() {
        static const auto table = engine::MakeJsonFields<EveryKindRequest>(
            engine::JsonField("name", &EveryKindRequest::name), engine::JsonField("flag", &EveryKindRequest::flag),
            engine::JsonField("ratio", &EveryKindRequest::ratio), engine::JsonField("list", &EveryKindRequest::list),
            engine::JsonField("nested", &EveryKindRequest::nested),
            engine::JsonField("nothing", &EveryKindRequest::nothing), engine::JsonField("word", &EveryKindRequest::word));
        return table;
    }
};

struct EmptyRequest {
    static const engine::JsonFieldTable<EmptyRequest>& JsonFields() {
        static const auto table = engine::MakeJsonFields<EmptyRequest>();
        return table;
    }
};

// Another connection in front of the real one, as a monitoring proxy would be.
class ForwardingConnection : public bfn::IHttpConnection {
public:
    explicit ForwardingConnection(bfn::IHttpConnection& inner) : _inner(inner) {}
    engine::Task<HttpResponse<>> Send(std::string path, std::optional<std::string> data, HttpMethod httpMethod,
                                      engine::CancellationToken cancellationToken) override {
        ++forwarded;
        return _inner.Send(std::move(path), std::move(data), std::move(httpMethod), std::move(cancellationToken));
    }
    int forwarded = 0;

private:
    bfn::IHttpConnection& _inner;
};

class HttpCallsTest : public http_test::HttpTest {
protected:
    EngineHttpConnection connection{server.BaseUrl()};
};

TEST_F(HttpCallsTest, AGetRecordTravelsAsAQueryString) {
    auto task = HttpConnectionExtensions::Get<SearchRequest, ItemData, ErrorData>(connection, "/search",
                                                                                 SearchRequest{"a b", 3});
    ASSERT_TRUE(Finish(task));
    const auto recorded = LastRequest();
    EXPECT_EQ(recorded.method, "GET");
    EXPECT_EQ(recorded.path, "/search");
    EXPECT_EQ(recorded.query, "text=a+b&count=3");
    EXPECT_EQ(recorded.body, "");
}

TEST_F(HttpCallsTest, APathWithAQueryGetsASecondQuestionMark) {
    // The test server refuses such a target, so the address is read where it leaves.
    auto handler = std::make_shared<http_test::CountingHandler>();
    bfn::HttpConnectionHandlers::RegisterHandler(handler);
    auto task = HttpConnectionExtensions::Get<SearchRequest, ItemData, ErrorData>(connection, "/search?page=2",
                                                                                 SearchRequest{"w", 1});
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(handler->url, server.BaseUrl() + "/search?page=2?text=w&count=1");
}

TEST_F(HttpCallsTest, ARecordWithoutMembersLeavesABareQuestionMark) {
    auto handler = std::make_shared<http_test::CountingHandler>();
    bfn::HttpConnectionHandlers::RegisterHandler(handler);
    auto task = HttpConnectionExtensions::Get<EmptyRequest, ItemData, ErrorData>(connection, "/empty", EmptyRequest{});
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(handler->url, server.BaseUrl() + "/empty?");
}

TEST_F(HttpCallsTest, APostRecordTravelsAsCompactJsonAndNoRecordMeansNoBody) {
    auto withRecord = HttpConnectionExtensions::Post<SearchRequest, ItemData, ErrorData>(connection, "/items",
                                                                                        SearchRequest{"a b", 3});
    ASSERT_TRUE(Finish(withRecord));
    EXPECT_EQ(LastRequest().body, R"({"text":"a b","count":3})");
    EXPECT_EQ(LastRequest().query, "");

    auto withoutRecord = HttpConnectionExtensions::Post<ItemData, ErrorData>(connection, "/items");
    ASSERT_TRUE(Finish(withoutRecord));
    EXPECT_EQ(LastRequest().method, "POST");
    EXPECT_EQ(LastRequest().body, "");

    auto absent = HttpConnectionExtensions::Post<std::shared_ptr<SearchRequest>, ItemData, ErrorData>(connection, "/items",
                                                                                                     nullptr);
    ASSERT_TRUE(Finish(absent));
    EXPECT_EQ(LastRequest().body, "") << "a null record is no record";
}

TEST_F(HttpCallsTest, ATypedAnswerComesBackOverTheWire) {
    server.Route("POST", "/items", ScriptedResponse{201, R"({"name":"lamp","count":2})", "application/json"});
    server.Route("GET", "/items", ScriptedResponse{422, R"({"message":"no such item"})", "application/json"});

    auto created = HttpConnectionExtensions::Post<SearchRequest, ItemData, ErrorData>(connection, "/items",
                                                                                     SearchRequest{"lamp", 2});
    ASSERT_TRUE(Finish(created));
    const auto& ok = created.Result();
    ASSERT_TRUE(ok.Data());
    EXPECT_EQ(ok.Data()->_name, "lamp");
    EXPECT_EQ(ok.Data()->_count, 2);
    EXPECT_TRUE(ok.IsSuccessful());

    auto refused = HttpConnectionExtensions::Get<ItemData, ErrorData>(connection, "/items");
    ASSERT_TRUE(Finish(refused));
    ASSERT_TRUE(refused.Result().ErrorData());
    EXPECT_EQ(refused.Result().ErrorData()->_message, "no such item");
    EXPECT_FALSE(refused.Result().IsSuccessful());
}

TEST_F(HttpCallsTest, AnUnreadableBodyIsLoggedNotThrown) {
    server.Route("GET", "/page", ScriptedResponse{404, "<html>gone</html>", "text/html"});
    auto task = HttpConnectionExtensions::Get<SearchRequest, ItemData, ErrorData>(connection, "/page",
                                                                                 SearchRequest{"x", 1});
    ASSERT_TRUE(Finish(task));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().StatusCode(), 404);
    EXPECT_FALSE(task.Result().ErrorData());
    const std::string message =
        "Failed to deserialize response (method: GET, status code: NotFound, uri: /page?text=x&count=1) as JSON: "
        "<html>gone</html>";
    EXPECT_EQ(HttpLines(LogLevel::Error), std::vector<std::string>{"[BFNSDK][Http] " + message});
    EXPECT_TRUE(log().Contains(LogLevel::Exception, message));
}

TEST_F(HttpCallsTest, ConnectionErrorsReachTheCaller) {
    engine::CancellationTokenSource source;
    source.Cancel();
    auto cancelled = HttpConnectionExtensions::Get<ItemData, ErrorData>(connection, "/a", source.Token());
    ASSERT_TRUE(Finish(cancelled));
    EXPECT_TRUE(cancelled.IsCancelled());

    auto unresolvable = HttpConnectionExtensions::Get<ItemData, ErrorData>(connection, std::string("/\x01"));
    ASSERT_TRUE(Finish(unresolvable));
    EXPECT_THROW(unresolvable.Result(), engine::UriFormatError);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpCallsTest, TypedCallsWorkOverAnyConnection) {
    server.Route("GET", "/item", ScriptedResponse{200, R"({"name":"lamp"})", "application/json"});
    ForwardingConnection proxy(connection);
    auto task = HttpConnectionExtensions::Get<ItemData, ErrorData>(proxy, "/item");
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(proxy.forwarded, 1);
    ASSERT_TRUE(task.Result().Data());
    EXPECT_EQ(task.Result().Data()->_name, "lamp");
}

TEST(HttpQueryTest, EachKindOfMemberHasItsPlainText) {
    EXPECT_EQ(HttpConnectionExtensions::GetQuery(EveryKindRequest{}),
              "name=a%26b+c&flag=true&ratio=0.5&list=%5B1%2C2%5D&nested=%7B%22x%22%3A1%7D&nothing=&word=h%C3%A9llo");
    EXPECT_EQ(HttpConnectionExtensions::GetQuery(EmptyRequest{}), "");
    EXPECT_EQ(HttpConnectionExtensions::GetQuery(std::make_shared<SearchRequest>(SearchRequest{"q", 0})), "text=q&count=0");
    EXPECT_THROW(HttpConnectionExtensions::GetQuery(42), std::invalid_argument) << "a query needs a record";
}

class HttpParseTest : public http_test::HttpTest {};

TEST_F(HttpParseTest, BodiesAreReadByStatusClass) {
    struct Case {
        int status;
        std::string body;
        bool data;
        bool errorData;
        bool successful;
        std::string failureLog;  // empty: nothing logged
    };
    const std::string prefix = "[BFNSDK][Http] Failed to deserialize response (method: GET, status code: ";
    const Case cases[] = {
        {200, R"({"name":"a","count":1})", true, false, true, ""},
        {201, R"({"name":"a"})", true, false, true, ""},
        {200, R"({"other":1})", true, false, true, ""},  // lenient: missing members keep their defaults
        {204, "", false, false, false, ""},
        {200, "null", false, false, false, ""},
        {422, R"({"message":"bad"})", false, true, false, ""},
        {404, "<html>no</html>", false, false, false, prefix + "NotFound, uri: /items?id=1) as JSON: <html>no</html>"},
        {200, "[1,2]", false, false, false, prefix + "OK, uri: /items?id=1) as JSON: [1,2]"},
        {299, "{", false, false, false, prefix + "299, uri: /items?id=1) as JSON: {"},
        {500, R"({"name":"a"})", false, false, false, ""},
        {302, R"({"name":"a"})", false, false, false, ""},
        {0, "", false, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        log().Clear();
        const auto parsed = HttpConnectionExtensions::ParseResponse<ItemData, ErrorData>(
            HttpResponse<>(c.status, c.body), "/items?id=1", HttpMethod::Get());
        EXPECT_EQ(parsed.StatusCode(), c.status);
        EXPECT_EQ(parsed.Content(), c.body);
        EXPECT_EQ(static_cast<bool>(parsed.Data()), c.data);
        EXPECT_EQ(static_cast<bool>(parsed.ErrorData()), c.errorData);
        EXPECT_EQ(parsed.IsSuccessful(), c.successful);
        const auto errors = HttpLines(LogLevel::Error);
        if (c.failureLog.empty()) {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
        } else {
            EXPECT_EQ(errors, std::vector<std::string>{c.failureLog});
            EXPECT_EQ(log().Count(LogLevel::Exception), 1u);
        }
    }
}

TEST_F(HttpParseTest, TheFailureLogMasksSecretsOfAnUnreadableBody) {
    HttpConnectionExtensions::ParseResponse<ItemData, ErrorData>(
        HttpResponse<>(200, R"({"name":5,"session_token":"s3cret"})"), "/login", HttpMethod::Post());
    const auto errors = HttpLines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "[BFNSDK][Http] Failed to deserialize response (method: POST, status code: OK, uri: /login) as JSON: "
              "{\"name\":5,\"session_token\":\"***\"}");
}

TEST_F(HttpParseTest, ATextErrorRecordReadsOnlyAJsonString) {
    const auto text = HttpConnectionExtensions::ParseResponse<ItemData, std::string>(HttpResponse<>(400, "\"denied\""),
                                                                                    "/x", HttpMethod::Get());
    EXPECT_EQ(text.ErrorData(), "denied");
    const auto object = HttpConnectionExtensions::ParseResponse<ItemData, std::string>(
        HttpResponse<>(400, R"({"message":"denied"})"), "/x", HttpMethod::Get());
    EXPECT_FALSE(object.ErrorData());
    EXPECT_EQ(HttpLines(LogLevel::Error).size(), 1u);
}

}  // namespace
