/*
 * Checks what a live-ops request looks like on the wire and how its answers are read. The fixture
 * builds a request creator from fixed identity values, posts through a real engine connection to
 * the loopback server, and parses the body that arrived. Requests take their attributes from the
 * shared user when they are created, so a test sets attributes before it calls Create.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/platform/platform_requests.h"
#include "sdk/core/http/engine_http_connection.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/liveops/core/live_ops_request.h"
#include "sdk/liveops/core/live_ops_responses.h"
#include "sdk/liveops/core/live_ops_user.h"
#include "sdk/liveops/core/request_builder.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"

namespace {

using namespace bfn::liveops;
using bfn::HttpConnectionExtensions;
using lexiburst::test::LoopbackServer;
using lexiburst::test::ScriptedResponse;

class LiveOpsRequestTest : public liveops_test::LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // The application version and the device identifier are set outside the fixture object and
        // would carry over into later tests. TearDown therefore puts the old version back and
        // clears the identifier before the base class tears down.
        savedVersion = engine::Application::version;
        engine::Application::version = "5.2.1";
        engine::PlatformRequests::SetDeviceUniqueIdentifier("device-7");
        user = std::make_shared<LiveOpsUser>(loggerFactory, "install-1");
        // The builder holds the same user object as the fixture, so attributes a test sets on user
        // show up in the requests created afterwards.
        creator = std::make_shared<LiveOpsRequestCreator>(std::make_shared<LiveOpsRequestBuilder>(
            user, "lexiburst", "1.4.0", std::make_shared<DeviceUniqueIdentifier>(), "02:00:00",
            std::make_shared<LiveOpsPlatformProvider>()));
    }
    void TearDown() override {
        engine::Application::version = savedVersion;
        engine::PlatformRequests::SetDeviceUniqueIdentifier(std::nullopt);
        LiveOpsTest::TearDown();
    }

    // Posts the request to the init path and returns the body the server got.
    nlohmann::json SentBody(const LiveOpsRequest& request) {
        // The scripted answer is an empty object because the callers look at the request, not at
        // the response.
        server.Route("POST", RequestPaths::Init, ScriptedResponse(200, "{}", "application/json"));
        auto task = HttpConnectionExtensions::Post<LiveOpsRequest, LiveOpsResponse, ErrorResponse>(
            connection, RequestPaths::Init, request);
        EXPECT_TRUE(Finish(task));
        return nlohmann::json::parse(LastRequest().body);
    }

    std::string savedVersion;
    std::shared_ptr<LiveOpsUser> user;
    std::shared_ptr<LiveOpsRequestCreator> creator;
    // This initializer runs during construction, before SetUp, so the base fixture's server must
    // already know its URL by then.
    bfn::EngineHttpConnection connection{server.BaseUrl()};
};

TEST_F(LiveOpsRequestTest, TheEnvelopeCarriesWhoIsAskingFromWhere) {
    const auto body = SentBody(*creator->Create());

    EXPECT_EQ(body["app_id"], "lexiburst");
    EXPECT_EQ(body["install_id"], "install-1");
    EXPECT_EQ(body["app_version"], "5.2.1");
    EXPECT_EQ(body["platform"], "android");
    EXPECT_EQ(body["sdk_version"], "1.4.0");
    EXPECT_EQ(body["utc_offset"], "02:00:00");
    EXPECT_EQ(body["idfv"], "device-7");
    EXPECT_EQ(body["attributes"], nlohmann::json::array());
    // The key has to be present with a null value. The check also guards the next line, since
    // indexing a const JSON object with a missing key is undefined.
    ASSERT_TRUE(body.contains("triggers"));
    EXPECT_TRUE(body["triggers"].is_null());
    EXPECT_EQ(LastRequest().Header("Content-Type"), "application/json");
}

TEST_F(LiveOpsRequestTest, AttributesAreASnapshotWithNullValuesSent) {
    user->SetAttribute("gone", nullptr);
    user->SetAttribute("level", 12);
    const auto request = creator->Create();
    // Set after Create, so it must not appear in the body although the request has not been sent
    // yet. "gone" does appear: a null value is sent as null and not dropped.
    user->SetAttribute("later", 1);

    const auto body = SentBody(*request);

    EXPECT_EQ(body["attributes"], nlohmann::json::parse(R"([{"key":"gone","arguments":{"value":null}},
                                                             {"key":"level","arguments":{"value":12}}])"));
}

TEST_F(LiveOpsRequestTest, EachPlatformTravelsByName) {
    for (const auto& [platform, name] : {std::pair{Platform::Android, "android"}, std::pair{Platform::Ios, "ios"},
                                         std::pair{Platform::Other, "other"}}) {
        LiveOpsRequest request;
        request.Platform = platform;
        const auto json = nlohmann::json::parse(engine::ToJsonText(request, engine::JsonWriterProfile{true, false, -1}));
        EXPECT_EQ(json["platform"], name);
        // The name is read back into a fresh request, so writing and reading are checked against
        // each other for the three platforms.
        LiveOpsRequest back;
        engine::FromJson(json, back);
        EXPECT_EQ(back.Platform, platform);
    }
}

TEST_F(LiveOpsRequestTest, AnswersAreReadByStatusClass) {
    struct Case {
        int status;
        std::string body;
        bool data;
        bool errorData;
    };
    // The 404 and the 500 carry the same body, but only the 404 has it read as error data. The
    // unreadable 200 keeps its status and has neither kind of data, so a 200 alone does not mean
    // that Data can be used.
    for (const Case& c : {Case{200, R"({"catalog":{"id":5}})", true, false}, Case{404, R"({"error":"x"})", false, true},
                          Case{500, R"({"error":"x"})", false, false}, Case{200, "not json", false, false}}) {
        SCOPED_TRACE(c.status);
        server.Route("POST", RequestPaths::Catalog, ScriptedResponse(c.status, c.body, "application/json"));
        auto task = HttpConnectionExtensions::Post<LiveOpsRequest, LiveOpsResponse, ErrorResponse>(
            connection, RequestPaths::Catalog, *creator->Create());
        ASSERT_TRUE(Finish(task));
        const auto& response = task.Result();
        EXPECT_EQ(response.StatusCode(), c.status);
        EXPECT_EQ(response.Data() != nullptr, c.data);
        EXPECT_EQ(response.ErrorData() != nullptr, c.errorData);
        if (c.data) {
            // The "catalog" object of the answer arrives as Shop; it is checked for null before
            // its Id is read.
            ASSERT_NE(response.Data()->Shop, nullptr);
            EXPECT_EQ(response.Data()->Shop->Id, 5);
        }
    }
}

TEST_F(LiveOpsRequestTest, ARefusedPortAnswersStatusZero) {
    // Nothing answers on this port, so the post completes with status 0 and no data instead of
    // throwing.
    bfn::EngineHttpConnection refused{"http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort())};
    auto task = HttpConnectionExtensions::Post<LiveOpsRequest, LiveOpsResponse, ErrorResponse>(
        refused, RequestPaths::Init, *creator->Create());
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result().StatusCode(), 0);
    EXPECT_EQ(task.Result().Data(), nullptr);
}

}  // namespace
