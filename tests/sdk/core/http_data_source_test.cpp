/*
 * Loads records from a loopback HTTP server through a data source and compares three views of the
 * outcome: the result of the asynchronous load, what the synchronous Load reports afterwards, and
 * what listeners receive. Tests that care about the answer script a route first, then start a load
 * and step frames until its task completes. The server, the connection and the list of updates are
 * fixture state, and the requests recorded by the server show what was really sent.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/core/data/action_result.h"
#include "sdk/core/http/engine_http_connection.h"
#include "sdk/core/http/http_data_source.h"
#include "engine/net/network_reachability.h"
#include "tests/sdk/core/http_test_fixture.h"

namespace {

using bfn::ErrorCode;
using bfn::HttpDataSource;
using bfn::HttpMethod;
using engine::LogLevel;
using http_test::ItemData;
using http_test::SearchRequest;
using lexiburst::test::ScriptedResponse;

using ItemSource = HttpDataSource<ItemData, SearchRequest>;

class HttpDataSourceTest : public http_test::HttpTest {
protected:
    void SetUp() override {
        http_test::HttpTest::SetUp();
        // The server is a member of the base fixture, so it already exists and its address can be
        // read here.
        connection = std::make_shared<bfn::EngineHttpConnection>(server.BaseUrl());
    }

    // Listens to the source and keeps every value it was given.
    void Listen(ItemSource& source) {
        // Null values are stored too, so the size of the list tells how often the event was
        // raised, not how many loads gave data.
        source.AddUpdatedHandler([this](std::shared_ptr<ItemData> value) { updates.push_back(std::move(value)); });
    }

    // Runs one load to its end by stepping frames. Result rethrows a failure of the request
    // getter, so the test that expects one handles its task itself.
    bfn::ActionResult<ItemData> LoadOnce(ItemSource& source) {
        auto task = source.LoadAsync();
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }

    std::shared_ptr<bfn::EngineHttpConnection> connection;
    std::vector<std::shared_ptr<ItemData>> updates;
};

TEST_F(HttpDataSourceTest, NothingLoadedYetIsEmpty) {
    ItemSource source(connection, "/item", HttpMethod::Get(), std::make_shared<SearchRequest>());
    const auto result = source.Load();
    EXPECT_FALSE(result.Result);
    EXPECT_EQ(result.ErrorCode, ErrorCode::DataSourceEmpty);
}

// The code of a load, the code Load reports later and the number of error lines can all differ.
// For status 200 with the body "not json" they are None, DataSourceEmpty and 1: an unreadable
// success leaves the source as if nothing had been loaded.
TEST_F(HttpDataSourceTest, AnAnswerIsKeptWithItsCode) {
    struct Case {
        ScriptedResponse response;
        std::int32_t code;
        bool value;
        std::int32_t codeOfLoad;  // what Load() then reports
        std::size_t failureLogs;
    };
    // The two 404 rows differ only in quotes: the bare word is not JSON and costs one error line,
    // while the quoted one parses and logs nothing. The 503 row carries a readable record, yet
    // gives no value because of its status.
    const Case cases[] = {
        {{200, R"({"name":"lamp","count":2})", "application/json"}, ErrorCode::None, true, ErrorCode::None, 0},
        {{503, R"({"name":"lamp"})"}, 503, false, 503, 0},
        {{404, "missing"}, 404, false, 404, 1},
        {{404, "\"missing\""}, 404, false, 404, 0},
        {{200, "not json"}, ErrorCode::None, false, ErrorCode::DataSourceEmpty, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.response.status) + " " + c.response.body);
        // The log and the updates outlive one pass of the loop, so without clearing them the
        // counts below would add up over the cases.
        log().Clear();
        updates.clear();
        // A new server for each case starts with no recorded requests, which is why exactly one is
        // expected below.
        lexiburst::test::LoopbackServer endpoint;
        endpoint.Route("GET", "/item", c.response);
        ItemSource source(std::make_shared<bfn::EngineHttpConnection>(endpoint.BaseUrl()), "/item", HttpMethod::Get(),
                          std::make_shared<SearchRequest>(SearchRequest{"lamp", 1}));
        Listen(source);

        const auto result = LoadOnce(source);
        EXPECT_EQ(result.ErrorCode, c.code);
        EXPECT_EQ(static_cast<bool>(result.Result), c.value);
        ASSERT_EQ(updates.size(), 1u) << "every completed request raises Updated, also without data";
        EXPECT_EQ(updates[0], result.Result);
        EXPECT_EQ(source.Load().ErrorCode, c.codeOfLoad);
        EXPECT_EQ(source.Load().Result, c.codeOfLoad == ErrorCode::DataSourceEmpty ? nullptr : result.Result);
        EXPECT_EQ(HttpLines(LogLevel::Error).size(), c.failureLogs);
        const auto sent = endpoint.Requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].query, "text=lamp&count=1") << "a GET sends its record as a query";
    }
}

TEST_F(HttpDataSourceTest, ASuccessGivesTheValueToLoadAndToListeners) {
    server.Route("GET", "/item", ScriptedResponse{200, R"({"name":"lamp","count":2})", "application/json"});
    ItemSource source(connection, "/item", HttpMethod::Get(), std::make_shared<SearchRequest>());
    Listen(source);

    const auto result = LoadOnce(source);
    ASSERT_TRUE(result.Result);
    EXPECT_EQ(result.ErrorCode, ErrorCode::None);
    EXPECT_EQ(result.Result->_name, "lamp");
    ASSERT_EQ(updates.size(), 1u);
    // These are pointer comparisons: the listener, the caller and Load must share one object, not
    // equal copies.
    EXPECT_EQ(updates[0], result.Result);
    EXPECT_EQ(source.Load().Result, result.Result);
}

TEST_F(HttpDataSourceTest, NoResponseIsANetworkError) {
    ItemSource source(
        std::make_shared<bfn::EngineHttpConnection>("http://127.0.0.1:" +
                                                    std::to_string(lexiburst::test::LoopbackServer::RefusedPort())),
        "/item", HttpMethod::Get(), std::make_shared<SearchRequest>());
    // With no HTTP status to pass on, the failed transfer gets a code of its own, and Load
    // remembers it.
    const auto result = LoadOnce(source);
    EXPECT_FALSE(result.Result);
    EXPECT_EQ(result.ErrorCode, ErrorCode::NetworkError);
    EXPECT_EQ(source.Load().ErrorCode, ErrorCode::NetworkError);
}

TEST_F(HttpDataSourceTest, OfflineSendsNothingAndKeepsWhatWasLoaded) {
    server.Route("GET", "/item", ScriptedResponse{200, R"({"name":"lamp"})", "application/json"});
    ItemSource source(connection, "/item", HttpMethod::Get(), std::make_shared<SearchRequest>());
    Listen(source);
    // This load has to finish while the network still counts as reachable, because its result is
    // what the offline attempt must leave alone.
    const auto kept = LoadOnce(source);
    ASSERT_TRUE(kept.Result);

    engine::PlatformReachability::SetSource([] { return engine::NetworkReachability::NotReachable; });
    auto offline = source.LoadAsync();
    ASSERT_TRUE(offline.IsCompleted()) << "answered at once";
    EXPECT_FALSE(offline.Result().Result);
    EXPECT_EQ(offline.Result().ErrorCode, ErrorCode::NetworkError);
    // A request sent by mistake gets a few frames to reach the server. The expected count of 1 is
    // the first load.
    StepFrames(3);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(updates.size(), 1u) << "Updated is not raised offline";
    EXPECT_EQ(source.Load().Result, kept.Result);
    EXPECT_EQ(source.Load().ErrorCode, ErrorCode::None);
}

TEST_F(HttpDataSourceTest, TheGetterIsAskedForEveryLoadAndOtherMethodsSendJson) {
    int asked = 0;
    HttpDataSource<ItemData, SearchRequest> source(
        connection, "/search", HttpMethod::Post(), [&asked]() -> engine::Task<std::shared_ptr<SearchRequest>> {
            // The counter goes into the record, so bodies with count 1 and then 2 prove that the
            // getter ran again and no earlier record was reused.
            ++asked;
            return engine::Task<std::shared_ptr<SearchRequest>>::FromResult(
                std::make_shared<SearchRequest>(SearchRequest{"page", asked}));
        });
    auto first = source.LoadAsync();
    ASSERT_TRUE(Finish(first));
    auto second = source.LoadAsync();
    ASSERT_TRUE(Finish(second));

    EXPECT_EQ(asked, 2);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, R"({"text":"page","count":1})");
    EXPECT_EQ(requests[1].body, R"({"text":"page","count":2})");
    EXPECT_EQ(requests[1].query, "");
}

// The exception surfaces from Result, not from LoadAsync. Since the getter fails before there is a
// record to send, the server sees no request and Load still reports an empty source.
TEST_F(HttpDataSourceTest, AFailingGetterReachesTheCallerAndKeepsTheResult) {
    ItemSource source(connection, "/item", HttpMethod::Get(), []() -> engine::Task<std::shared_ptr<SearchRequest>> {
        return engine::Task<std::shared_ptr<SearchRequest>>::FromException(
            std::make_exception_ptr(std::runtime_error("no request")));
    });
    auto task = source.LoadAsync();
    ASSERT_TRUE(Finish(task));
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_EQ(source.Load().ErrorCode, ErrorCode::DataSourceEmpty);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(HttpDataSourceTest, ASourceDroppedDuringALoadIsNoHarm) {
    ScriptedResponse slow{200, R"({"name":"late"})"};
    // The delay keeps the answer outstanding while the source is destroyed.
    slow.delay = std::chrono::milliseconds(50);
    server.Route("GET", "/item", slow);
    auto source = std::make_unique<ItemSource>(connection, "/item", HttpMethod::Get(), std::make_shared<SearchRequest>());
    auto task = source->LoadAsync();
    // Only the task is left now, so the load has to finish without the source object.
    source.reset();
    ASSERT_TRUE(Finish(task));
    ASSERT_TRUE(task.Result().Result);
    EXPECT_EQ(task.Result().Result->_name, "late");
}

}  // namespace
